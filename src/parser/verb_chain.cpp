// The verb chain. Its order is part of the game: a command runs through every entry, and
// the movement verbs rewrite the command half-way so that later entries see a direction.
// The numbers in the comments are the entries' places in the chain, with their tests;
// handlers that are not written yet slot in at their numbers.
#include "parser/verb_chain.h"

#include "characters/characters.h"
#include "characters/score.h"
#include "handlers/ask.h"
#include "handlers/attack.h"
#include "handlers/buy_sell.h"
#include "handlers/dig_pull.h"
#include "handlers/eat_drink_flush.h"
#include "handlers/give.h"
#include "handlers/press.h"
#include "handlers/swim.h"
#include "handlers/switch_light.h"
#include "help/help_menu.h"
#include "kob/messages.h"
#include "kob/world_text.h"
#include "parser/directions.h"
#include "parser/word_tests.h"
#include "save/commands.h"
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
  text::Print3L(msg::WhatToDoWithLeadIn, worldtext::ObjectNoun[play.CommandObject], "?");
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
  if (VerbKeyIs("SAVE")) {
    save::SaveGame();  // 5
  }
  if (CommandStarts("RESTORE") || VerbKeyIs("LOAD")) {
    save::RestoreGame();  // 6
  }
  if (VerbKeyIs("DROP")) world::DropObject();  // 7
  if (VerbKeyIs("FEED")) {
    handlers::Feed();  // 8
  }
  if (CommandStarts("INV") || CommandIs("LIST") || CommandIs("I")) world::Inventory();  // 9
  // 10 key MILK.
  if (VerbKeyIs("TURN") || VerbKeyIs("LIGH") || CommandStarts("EXTIN")) {
    handlers::TurnLight();  // 11
  }
  // 12 starts CUT.
  if (VerbKeyIs("WEAR") || CommandStarts("PUT ON")) world::Wear();  // 13
  if (CommandStarts("DIG")) handlers::Dig();                        // 14
  // 15 starts FLY.
  if (VerbKeyIs("PRES") || VerbKeyIs("PUSH")) handlers::Press();  // 16
  if (VerbKeyIs("FLUS")) {
    handlers::Flush();  // 17
  }
  characters::IllnessDeath();  // 18: once the fruit's illness has run to 18
  // 19 key FUSE or SHOR.
  // 20 key CLOS or SHUT.
  // 21 key OPEN or UNLO.
  if (VerbKeyIs("SELL")) {
    handlers::Sell();  // 22
  }
  characters::BodySearch();  // 23: from the ninth tick after the postman's killing
  if (CommandStarts("VER")) shell::VersionReport();  // 24
  // 25 key CLIM.
  if (CommandStarts("EAT") || VerbKeyIs("CHEW") || VerbKeyIs("MUNC") || VerbKeyIs("NIBB")) {
    handlers::Eat();  // 26
  }
  if (VerbKeyIs("PULL")) handlers::Pull();  // 27
  // 28 starts OIL.
  DirectionBlock();  // 29-36: movement verbs become directions; a missing way is refused
  if (CommandStarts("BUY") || CommandStarts("PAY")) handlers::Buy();                  // 37
  if (VerbKeyIs("SHOW") || VerbKeyIs("GIVE") || VerbKeyIs("OFFE")) handlers::Give();  // 38
  // 39 key INSE.
  // 40 key CHOP.
  // 41 key WAVE.
  // 42 key RING: ringing.
  // 43 key LOOK and contains " AT ", starts LOOK IN, key EXAM, first word X or EX, key READ:
  //    examining.
  if (CommandIs("SCORE")) characters::ScoreReport();  // 44
  // 45 contains KNEEL.
  // 46 key TELL or TALK.
  // 47 starts STEAL or ROB.
  if (CommandStarts("ASK")) handlers::Ask();  // 48
  // 49 starts POP, or key BURS.
  // 50 starts SIT, or key STAN.
  if (VerbKeyIs("HELP") || CommandIs("INFO") || VerbKeyIs("REGI")) help::HelpMenu();  // 51
  // 52 key MARR, starts HUG, or key KISS.
  // 53 key YELL or SHOU, starts SCREA, or key PANI.
  BeyondTheTroll();  // 54
  // 55 key MUTT, or starts WHISPER.
  // 56 starts CRY.
  // 57 starts HUM or WHIST, or key SING.
  // 58 key PRAY.
  if (VerbKeyIs("DRIN") || VerbKeyIs("SWAL")) handlers::Drink();  // 59
  // 60 starts HOP, SMILE or LAUGH, or key JUMP or GRIN.
  MoveBlock();  // 61-62: the move, or the question which way
  if (CommandStarts("HIT") || VerbKeyIs("PUNC") || VerbKeyIs("KICK") || CommandStarts("ATTAC") ||
      VerbKeyIs("SMAS") || VerbKeyIs("BASH") || VerbKeyIs("DUFF") || CommandStarts("STRAN") ||
      VerbKeyIs("KILL") || CommandStarts("BREAK")) {
    handlers::Attack();  // 63
  }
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
