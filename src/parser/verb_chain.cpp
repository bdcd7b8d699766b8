// The verb chain. Its order is part of the game: a command runs through every entry, and
// the movement verbs rewrite the command half-way so that later entries see a direction.
// The numbers in the comments are the entries' places in the chain, with their tests;
// handlers that are not written yet slot in at their numbers.
#include "parser/verb_chain.h"

#include "characters/characters.h"
#include "characters/score.h"
#include "handlers/dig_pull.h"
#include "handlers/examine.h"
#include "handlers/swim.h"
#include "handlers/switch_light.h"
#include "kob/messages.h"
#include "kob/world_text.h"
#include "parser/directions.h"
#include "parser/word_tests.h"
#include "shell/quit_question.h"
#include "shell/session_clock.h"
#include "text/printer.h"
#include "world/describe.h"
#include "world/state.h"
#include "world/take_drop.h"

namespace kob::parser {
namespace {

// 54: beyond the troll's door while the troll still minds it.
void BeyondTheTroll() {
  if (game.CurrentRoom < 37 || game.CurrentRoom > 39 || game.TrollGone != 0) return;
  text::PrintLine(msg::BeyondTheTrollEnd);
  play.GameOver = true;
}

bool NamesACarriedObject() {
  return play.CommandObject >= 1 && play.CommandObject <= kObjectCount;
}

// 77: a carried object named in a command that nobody took.
void AskWhatToDoWithIt() {
  text::PrintText(msg::WhatToDoWithLeadIn);
  text::PrintText(worldtext::ObjectNoun[play.CommandObject]);
  text::PrintLine("?");
  play.Handled = 1;
}

}  // namespace

void DispatchVerb() {
  if (CommandStarts("GET ALL") || CommandStarts("PICK UP ALL") || CommandStarts("TAKE ALL")) {
    world::TakeDropAll(true);  // 1
  }
  if (CommandStarts("DROP ALL")) world::TakeDropAll(false);  // 2
  if (CommandStarts("REMOV") || (VerbKeyIs("TAKE") && CommandContains(" OFF"))) {
    world::RemoveObject();  // 3
  }
  if (CommandStarts("GET") || VerbKeyIs("TAKE") || VerbKeyIs("PICK")) world::GetObject();  // 4
  // 5 key SAVE: save the position.
  // 6 starts RESTORE, or key LOAD: restore a position.
  if (VerbKeyIs("DROP")) world::DropObject();  // 7
  // 8 key FEED.
  if (CommandStarts("INV") || CommandIs("LIST") || CommandIs("I")) world::Inventory();  // 9
  // 10 key MILK.
  if (VerbKeyIs("TURN") || VerbKeyIs("LIGH") || CommandStarts("EXTIN")) {
    handlers::TurnLight();  // 11
  }
  // 12 starts CUT.
  if (VerbKeyIs("WEAR") || CommandStarts("PUT ON")) world::Wear();  // 13
  if (CommandStarts("DIG")) handlers::Dig();                        // 14
  // 15 starts FLY.
  // 16 key PRES or PUSH: pressing.
  // 17 key FLUS: flushing.
  characters::IllnessDeath();  // 18: once the fruit's illness has run to 18
  // 19 key FUSE or SHOR.
  // 20 key CLOS or SHUT.
  // 21 key OPEN or UNLO.
  // 22 key SELL: selling.
  characters::BodySearch();  // 23: from the ninth tick after the postman's killing
  if (CommandStarts("VER")) shell::VersionReport();  // 24
  // 25 key CLIM.
  // 26 starts EAT, or key CHEW, MUNC or NIBB: eating.
  if (VerbKeyIs("PULL")) handlers::Pull();  // 27
  // 28 starts OIL.
  DirectionBlock();  // 29-36: movement verbs become directions; a missing way is refused
  // 37 starts BUY or PAY: buying.
  // 38 key SHOW, GIVE or OFFE: giving.
  // 39 key INSE.
  // 40 key CHOP.
  // 41 key WAVE.
  // 42 key RING: ringing.
  if ((VerbKeyIs("LOOK") && CommandContains(" AT ")) || CommandStarts("LOOK IN") ||
      VerbKeyIs("EXAM") || FirstWordIs("X") || FirstWordIs("EX") || VerbKeyIs("READ")) {
    handlers::Examine();  // 43
  }
  if (CommandIs("SCORE")) characters::ScoreReport();  // 44
  // 45 contains KNEEL.
  // 46 key TELL or TALK.
  // 47 starts STEAL or ROB.
  // 48 starts ASK: asking.
  // 49 starts POP, or key BURS.
  // 50 starts SIT, or key STAN.
  // 51 key HELP, is INFO, or key REGI: the help menu, then WrapColumn := 70.
  // 52 key MARR, starts HUG, or key KISS.
  // 53 key YELL or SHOU, starts SCREA, or key PANI.
  BeyondTheTroll();  // 54
  // 55 key MUTT, or starts WHISPER.
  // 56 starts CRY.
  // 57 starts HUM or WHIST, or key SING.
  // 58 key PRAY.
  // 59 key DRIN or SWAL: drinking.
  // 60 starts HOP, SMILE or LAUGH, or key JUMP or GRIN.
  MoveBlock();  // 61-62: the move, or the question which way
  // 63 starts HIT, ATTAC, STRAN or BREAK, or key PUNC, KICK, SMAS, BASH, DUFF or KILL:
  //    attacking.
  // 64 key WAIT.
  // 65 key OOPS.
  if (CommandIs("LOOK")) world::DescribeRoom();  // 66
  // 67 key LOOK, when nothing has taken the command yet.
  // 68 key SNOR, YAWN or SLEE.
  // 69 key BURP or BELC.
  // 70 key FART, PUKE or VOMI, or starts BE SICK.
  // 71 key MEND, or starts REPAIR or FIX.
  // 72 key SPIT.
  if (VerbKeyIs("SWIM") || VerbKeyIs("PADD")) handlers::Swim();  // 73
  if (CommandIs("QUIT") && !play.GameOver && game.PuzzleScore[40] != 20) {
    shell::QuitQuestion();  // 74: the winning move's QUIT needs no confirmation
  }
  // 75 key BURY.
  // 76 starts PLANT.
  if (play.Handled == 0 && !play.GameOver && NamesACarriedObject()) AskWhatToDoWithIt();  // 77
  if (play.CommandObject > 0) play.ItObject = static_cast<Byte>(play.CommandObject);      // 78
}

}  // namespace kob::parser
