// The verb chain. Its order is part of the game: a command runs through every entry, and
// the movement verbs rewrite the command half-way so that later entries see a direction.
// The numbers in the comments are the entries' places in the chain; handlers that are not
// written yet slot in at their numbers.
#include "parser/verb_chain.h"

#include "characters/characters.h"
#include "characters/score.h"
#include "handlers/dig_pull.h"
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
  // 5 SAVE, 6 RESTORE or LOAD.
  if (VerbKeyIs("DROP")) world::DropObject();  // 7
  // 8 FEED.
  if (CommandStarts("INV") || CommandIs("LIST") || CommandIs("I")) world::Inventory();  // 9
  // 10 MILK.
  if (VerbKeyIs("TURN") || VerbKeyIs("LIGH") || CommandStarts("EXTIN")) {
    handlers::TurnLight();  // 11
  }
  // 12 CUT.
  if (VerbKeyIs("WEAR") || CommandStarts("PUT ON")) world::Wear();  // 13
  if (CommandStarts("DIG")) handlers::Dig();                        // 14
  // 15 FLY; 16 pressing; 17 flushing.
  characters::IllnessDeath();  // 18: once the fruit's illness has run to 18
  // 19 FUSE, SHORT; 20 CLOSE, SHUT; 21 OPEN, UNLOCK; 22 selling.
  characters::BodySearch();  // 23: from the ninth tick after the postman's killing
  if (CommandStarts("VER")) shell::VersionReport();  // 24
  // 25 CLIMB; 26 eating.
  if (VerbKeyIs("PULL")) handlers::Pull();  // 27
  // 28 OIL.
  DirectionBlock();  // 29-36: movement verbs become directions; a missing way is refused
  // 37 buying; 38 giving; 39 INSERT; 40 CHOP; 41 WAVE; 42 ringing; 43 examining.
  if (CommandIs("SCORE")) characters::ScoreReport();  // 44
  // 45 KNEEL; 46 TELL; 47 STEAL; 48 asking; 49 POP; 50 SIT; 51 help; 52 MARRY; 53 YELL.
  BeyondTheTroll();  // 54
  // 55 MUTTER; 56 CRY; 57 HUM; 58 PRAY; 59 drinking; 60 HOP.
  MoveBlock();  // 61-62: the move, or the question which way
  // 63 attacking; 64 WAIT; 65 OOPS.
  if (CommandIs("LOOK")) world::DescribeRoom();  // 66
  // 67 LOOK at anything else; 68 SLEEP; 69 BURP; 70 FART; 71 MEND; 72 SPIT.
  if (VerbKeyIs("SWIM") || VerbKeyIs("PADD")) handlers::Swim();  // 73
  if (CommandIs("QUIT") && !play.GameOver && game.PuzzleScore[40] != 20) {
    shell::QuitQuestion();  // 74: the winning move's QUIT needs no confirmation
  }
  // 75 BURY; 76 PLANT.
  if (play.Handled == 0 && !play.GameOver && NamesACarriedObject()) AskWhatToDoWithIt();  // 77
  if (play.CommandObject > 0) play.ItObject = static_cast<Byte>(play.CommandObject);      // 78
}

}  // namespace kob::parser
