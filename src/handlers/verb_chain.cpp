// The verb chain. Its order is part of the game: a command runs through every entry, and
// the movement verbs rewrite the command half-way so that later entries see a direction.
// The numbers in the comments are the entries' places in the chain.
#include "handlers/verb_chain.h"

#include "core/state.h"
#include "handlers/ask.h"
#include "handlers/attack.h"
#include "handlers/bury_plant.h"
#include "handlers/buy_sell.h"
#include "handlers/chop.h"
#include "handlers/climb.h"
#include "handlers/cut.h"
#include "handlers/dig_pull.h"
#include "handlers/directions.h"
#include "handlers/eat_drink_flush.h"
#include "handlers/examine.h"
#include "handlers/fuse.h"
#include "handlers/give.h"
#include "handlers/milk.h"
#include "handlers/oil_insert.h"
#include "handlers/open_close.h"
#include "handlers/other_words.h"
#include "handlers/pop.h"
#include "handlers/press.h"
#include "handlers/quit_question.h"
#include "handlers/replies_only.h"
#include "handlers/ring.h"
#include "handlers/say.h"
#include "handlers/score_report.h"
#include "handlers/sit.h"
#include "handlers/spit.h"
#include "handlers/swim.h"
#include "handlers/switch_light.h"
#include "handlers/take_drop.h"
#include "handlers/version_report.h"
#include "handlers/wave.h"
#include "help/help_menu.h"
#include "kob/msg/parser.h"
#include "kob/world_text.h"
#include "parser/parser.h"
#include "parser/word_tests.h"
#include "save/commands.h"
#include "story/characters.h"
#include "story/dead_end_notices.h"
#include "story/describe.h"
#include "story/score.h"
#include "text/printer.h"
#include "text/session_clock.h"
#include "world/puzzles.h"

namespace kob::handlers {
namespace {

using parser::CommandContains;
using parser::CommandIs;
using parser::CommandStarts;
using parser::FirstWordIs;
using parser::VerbKeyIs;

// 54: beyond the troll's door while the troll still minds it.
void BeyondTheTroll() {
  // Checked on every command whatever the verb: in rooms 37 to 39 with TrollGone still 0 the game
  // ends, e.g. room 38 and TrollGone 0 prints the ending and sets GameOver. Handled is left alone,
  // but GameOver keeps entries 74 and 77 from firing afterwards.
  if (game.CurrentRoom < 37 || game.CurrentRoom > 39 || game.TrollGone != 0) return;
  text::PrintLine(msg::BeyondTheTrollEnd);
  play.GameOver = true;
}

// Only a number from 1 to kObjectCount counts as a carried object; 0 (nothing named) and anything
// past the last object are left out, so entry 77 never indexes ObjectNoun out of range.
bool NamesACarriedObject() {
  return play.CommandObject >= 1 && play.CommandObject <= kObjectCount;
}

// 77: a carried object named in a command that nobody took.
void AskWhatToDoWithIt() {
  // Handled is set so that the command counts as answered. Only entry 78 runs after this one.
  text::Print3L(msg::WhatToDoWithLeadIn, worldtext::ObjectNoun[play.CommandObject], "?");
  play.Handled = 1;
}

}  // namespace

// No entry returns early. Each test reads play.CommandLine and VerbKey afresh, so what an earlier
// entry writes into them decides which later entries still match. Moving an entry can therefore
// change what a command does.
void DispatchVerb() {
  handlers::ReadOtherWords();  // 0: PUT, THROW, LISTEN and the rest, read as commands or answered
  // "GET ALL" would also pass entry 4's CommandStarts("GET"). Entry 4 does not fire again only
  // because TakeDropAll empties CommandLine and VerbKey.
  if (CommandStarts("GET ALL") || CommandStarts("PICK UP ALL") || CommandStarts("TAKE ALL")) {
    handlers::TakeDropAll(true);  // 1
  }
  if (CommandStarts("DROP ALL")) handlers::TakeDropAll(false);  // 2
  // "TAKE HAT OFF" also has VerbKey TAKE, so without RemoveObject's VerbKey "REMO" entry 4 would
  // try to take the hat as well.
  if (CommandStarts("REMOV") || (VerbKeyIs("TAKE") && CommandContains(" OFF"))) {
    handlers::RemoveObject();  // 3
  }
  // GET is tested on the command line and TAKE and PICK on the verb key, so this entry must stay
  // after entries 1 to 3, which clear or change those keys.
  if (CommandStarts("GET") || VerbKeyIs("TAKE") || VerbKeyIs("PICK")) handlers::GetObject();  // 4
  if (VerbKeyIs("SAVE")) {
    save::SaveGame();  // 5
  }
  if (CommandStarts("RESTORE") || VerbKeyIs("LOAD")) {
    // A successful restore goes on to say whether the restored position is already lost. A restore
    // that returns false adds nothing here.
    if (save::RestoreGame()) story::SayIfTheGameIsLost();  // 6
  }
  if (VerbKeyIs("DROP")) handlers::DropObject();  // 7
  if (VerbKeyIs("FEED")) {
    handlers::Feed();  // 8
  }
  if (CommandStarts("INV") || CommandIs("LIST") || CommandIs("I")) handlers::Inventory();  // 9
  if (VerbKeyIs("MILK")) handlers::Milk();                                              // 10
  if (VerbKeyIs("TURN") || VerbKeyIs("LIGH") || CommandStarts("EXTIN")) {
    handlers::TurnLight();  // 11
  }
  if (CommandStarts("CUT")) handlers::Cut();                        // 12
  if (VerbKeyIs("WEAR") || CommandStarts("PUT ON")) handlers::Wear();  // 13
  if (CommandStarts("DIG")) handlers::Dig();                        // 14
  if (CommandStarts("FLY")) handlers::ReplyOnly(ReplyVerb::kFly);   // 15
  if (VerbKeyIs("PRES") || VerbKeyIs("PUSH")) handlers::Press();    // 16
  if (VerbKeyIs("FLUS")) {
    handlers::Flush();  // 17
  }
  // Runs on every command, not only for one verb. Whatever it prints comes after the replies of
  // entries 0 to 17 and before those of the later entries in the same turn.
  story::IllnessDeath();  // 18: once the fruit's illness has run to 18
  if (VerbKeyIs("FUSE") || VerbKeyIs("SHOR")) handlers::Fuse();   // 19
  if (VerbKeyIs("CLOS") || VerbKeyIs("SHUT")) handlers::Close();  // 20
  if (VerbKeyIs("OPEN") || VerbKeyIs("UNLO")) handlers::Open();   // 21
  if (VerbKeyIs("SELL")) {
    handlers::Sell();  // 22
  }
  // Also unconditional: it is reached each turn whatever the command, so the body search can come
  // in the middle of another verb's reply.
  story::BodySearch();  // 23: from the ninth tick after the postman's killing
  if (CommandStarts("VER")) handlers::VersionReport();  // 24
  if (VerbKeyIs("CLIM")) handlers::Climb();          // 25
  if (CommandStarts("EAT") || VerbKeyIs("CHEW") || VerbKeyIs("MUNC") || VerbKeyIs("NIBB")) {
    handlers::Eat();  // 26
  }
  if (VerbKeyIs("PULL")) handlers::Pull();  // 27
  if (CommandStarts("OIL")) {
    handlers::Oil();  // 28
  }
  // Entries before this see the command as typed. Entries after it, including MoveBlock at 61-62,
  // see the direction the movement verbs wrote.
  DirectionBlock();  // 29-36: movement verbs become directions; a missing way is refused
  if (CommandStarts("BUY") || CommandStarts("PAY")) handlers::Buy();                  // 37
  if (VerbKeyIs("SHOW") || VerbKeyIs("GIVE") || VerbKeyIs("OFFE")) handlers::Give();  // 38
  if (VerbKeyIs("INSE")) handlers::Insert();                                          // 39
  if (VerbKeyIs("CHOP")) handlers::Chop();                                            // 40
  if (VerbKeyIs("WAVE")) handlers::Wave();                                            // 41
  if (VerbKeyIs("RING")) handlers::Ring();                                            // 42
  // " AT " needs blanks on both sides, so a bare "LOOK" does not come here; it is left to entries
  // 66 and 67.
  if ((VerbKeyIs("LOOK") && CommandContains(" AT ")) || CommandStarts("LOOK IN") ||
      VerbKeyIs("EXAM") || FirstWordIs("X") || FirstWordIs("EX") || VerbKeyIs("READ")) {
    handlers::Examine();  // 43
  }
  if (CommandIs("SCORE")) handlers::ScoreReport();  // 44
  if (CommandContains("KNEEL")) {
    handlers::ReplyOnly(ReplyVerb::kKneel);  // 45
  }
  if (VerbKeyIs("TELL") || VerbKeyIs("TALK")) handlers::ReplyOnly(ReplyVerb::kTell);  // 46
  if (CommandStarts("STEAL") || CommandStarts("ROB")) {
    handlers::ReplyOnly(ReplyVerb::kSteal);  // 47
  }
  if (CommandStarts("ASK")) handlers::Ask();                                          // 48
  if (CommandStarts("POP") || VerbKeyIs("BURS")) handlers::Pop();                     // 49
  if (CommandStarts("SIT") || VerbKeyIs("STAN")) handlers::Sit();                     // 50
  if (VerbKeyIs("HELP") || CommandIs("INFO") || VerbKeyIs("REGI")) help::HelpMenu();  // 51
  if (VerbKeyIs("MARR") || CommandStarts("HUG") || VerbKeyIs("KISS")) {
    handlers::ReplyOnly(ReplyVerb::kMarry);  // 52
  }
  if (VerbKeyIs("YELL") || VerbKeyIs("SHOU") || CommandStarts("SCREA") || VerbKeyIs("PANI")) {
    handlers::ReplyOnly(ReplyVerb::kYell);  // 53
  }
  BeyondTheTroll();  // 54
  if (VerbKeyIs("MUTT") || CommandStarts("WHISPER")) {
    handlers::ReplyOnly(ReplyVerb::kMutter);  // 55
  }
  if (CommandStarts("CRY")) handlers::ReplyOnly(ReplyVerb::kCry);  // 56
  if (CommandStarts("HUM") || CommandStarts("WHIST") || VerbKeyIs("SING")) {
    handlers::ReplyOnly(ReplyVerb::kHum);  // 57
  }
  if (VerbKeyIs("PRAY")) handlers::ReplyOnly(ReplyVerb::kPray);   // 58
  if (VerbKeyIs("DRIN") || VerbKeyIs("SWAL")) handlers::Drink();  // 59
  if (CommandStarts("HOP") || VerbKeyIs("JUMP") || CommandStarts("SMILE") ||
      CommandStarts("LAUGH") || VerbKeyIs("GRIN")) {
    handlers::ReplyOnly(ReplyVerb::kHop);  // 60
  }
  MoveBlock();  // 61-62: the move, or the question which way
  if (CommandStarts("HIT") || VerbKeyIs("PUNC") || VerbKeyIs("KICK") || CommandStarts("ATTAC") ||
      VerbKeyIs("SMAS") || VerbKeyIs("BASH") || VerbKeyIs("DUFF") || CommandStarts("STRAN") ||
      VerbKeyIs("KILL") || CommandStarts("BREAK")) {
    handlers::Attack();  // 63
  }
  if (VerbKeyIs("WAIT")) {
    handlers::ReplyOnly(ReplyVerb::kWait);  // 64: the turn loop adds the ticks
  }
  if (VerbKeyIs("OOPS")) {
    handlers::ReplyOnly(ReplyVerb::kOops);  // 65
  }
  // Only the exact word LOOK describes the room. "LOOK AT ..." and "LOOK IN ..." were taken by
  // entry 43.
  if (CommandIs("LOOK")) story::DescribeRoom();  // 66
  // Catches any LOOK form that no earlier entry marked as handled.
  if (VerbKeyIs("LOOK") && play.Handled == 0) {
    handlers::ReplyOnly(ReplyVerb::kLookWhere);  // 67
  }
  if (VerbKeyIs("SNOR") || VerbKeyIs("YAWN") || VerbKeyIs("SLEE")) {
    handlers::ReplyOnly(ReplyVerb::kSleep);  // 68
  }
  if (VerbKeyIs("BURP") || VerbKeyIs("BELC")) handlers::ReplyOnly(ReplyVerb::kBurp);  // 69
  if (VerbKeyIs("FART") || VerbKeyIs("PUKE") || VerbKeyIs("VOMI") || CommandStarts("BE SICK")) {
    handlers::ReplyOnly(ReplyVerb::kFart);  // 70
  }
  if (VerbKeyIs("MEND") || CommandStarts("REPAIR") || CommandStarts("FIX")) {
    handlers::ReplyOnly(ReplyVerb::kMend);  // 71
  }
  if (VerbKeyIs("SPIT")) handlers::Spit();                       // 72
  if (VerbKeyIs("SWIM") || VerbKeyIs("PADD")) handlers::Swim();  // 73
  // Once the winning slot holds 20, or the game is over, QUIT skips the confirmation question.
  if (CommandIs("QUIT") && !play.GameOver && game.PuzzleScore[puzzle::Win] != 20) {
    handlers::QuitQuestion();  // 74: the winning move's QUIT needs no confirmation
  }
  if (VerbKeyIs("BURY")) handlers::Bury();        // 75: BURY SEED becomes PLANT for entry 76
  // Must stay after entry 75, whose rewrite of BURY SEED is what this test sees.
  if (CommandStarts("PLANT")) handlers::Plant();  // 76
  // The fallback needs all three: nothing reacted, the game is still running, and the command
  // named an object in the carried range.
  if (play.Handled == 0 && !play.GameOver && NamesACarriedObject()) AskWhatToDoWithIt();  // 77
  // Only a positive CommandObject replaces ItObject. A command that names nothing leaves the
  // earlier object for IT.
  if (play.CommandObject > 0) play.ItObject = static_cast<Byte>(play.CommandObject);      // 78
}

bool ParseCommand() {
  parser::HeardCommand heard = parser::ParseFirstWords();
  // A SAY that no rule of the parser answered (SAY NOTHING, SAY XYZZY) is the SAY verb's,
  // at this point of the parse: before L, IT and THEM and YES and NO.
  if (heard.sayFollows) Say();
  // A false result ends the turn without the verb chain.
  return parser::ParseRestOfCommand(heard);
}

void UnderstandCommand() {
  // DispatchVerb runs only on a parse that returned true.
  if (ParseCommand()) DispatchVerb();
}

}  // namespace kob::handlers
