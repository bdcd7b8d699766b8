// SAY: the words that do something, tried in a fixed order, and the shrug for the rest.
#include "handlers/say.h"

#include <array>
#include <string>
#include <string_view>

#include "core/state.h"
#include "handlers/character_words.h"
#include "kob/msg/clues.h"
#include "kob/msg/say.h"
#include "kob/names.h"
#include "parser/normalise.h"
#include "parser/word_tests.h"
#include "platform/system.h"
#include "story/describe.h"
#include "text/printer.h"
#include "text/scramble.h"
#include "world/map.h"
#include "world/puzzles.h"

namespace kob::handlers {
namespace {

using parser::CommandContains;
using text::PrintLine;
using text::PrintText;

// An empty word is contained in every command; a word that has not been made yet (or came
// back empty from a save file) must open nothing.
bool CommandSays(std::string_view word) {
  return !word.empty() && CommandContains(word);
}

// Alan's homing spell takes the one who says it to his padded cell, but not from under the
// ground, nor through the Mayor's guardroom and stairwell.
void SayTheMagicWord() {
  const int room = game.CurrentRoom;
  if (room == 40) {
    PrintText(msg::SayInvoicesInTheCell);
    PrintText(msg::SayInvoicesNoWayOut);
  } else if (RoomKind[room] == kUnderground || room == 32 || room == 33) {
    PrintText(msg::SayInvoicesNoEffect);
  } else {
    game.CurrentRoom = room::PaddedCell;
    PrintText(msg::SayInvoicesJourney);
    if (game.AlanState == 1) game.AlanState = 3;  // he walks home and turns up in the morning
    PrintText(msg::SayInvoicesArrival);
    if (game.AlanState == 0) {  // asleep in his cell already
      PrintText(msg::SayInvoicesAlanWakes);
      game.AlanState = 1;
    }
  }
  PrintLine("");
}

// The word Yitshak paid out opens the painted door; "00" means none has been bought yet.
bool SayTheDoorWord() {
  if (game.CurrentRoom != room::PaintedCave || game.DoorWord == "00" ||
      game.ExitSouth[room::PaintedCave] != 0)
    return false;
  if (!CommandSays(game.DoorWord)) return false;
  game.ExitSouth[room::PaintedCave] = room::LeverCave;
  PrintLine(msg::SayDoorOpens);
  game.PuzzleScore[puzzle::SayDoorWord] = 75;
  return true;
}

// The guard lets up only the postman: his name, said as a command is typed, in any case.
bool SayTheNameToTheGuard() {
  if (game.CurrentRoom != room::Guardroom || game.ExitUp[room::Guardroom] != 0) return false;
  PString<255> name = game.PostmanName;
  parser::NormaliseCommand(name);
  if (!CommandSays(name) || game.PostmanDead == 0) {
    PrintLine(msg::SayGuardThrowsOut);
    game.CurrentRoom = room::LakeShore;
    story::DescribeRoom();
    return true;
  }
  PrintLine(msg::SayGuardWavesYouUp);
  PrintLine(msg::GuardGoesSearching);
  game.ExitUp[room::Guardroom] = room::PaintedStairwell;
  game.GuardStep = 19;  // the first step of his patrol
  game.GuardRoom = room::LakeShore;
  game.PuzzleScore[puzzle::SayPostmanName] = 100;
  return true;
}

// The troll hears the password, or a name, or something that is neither. Once he has gone
// nothing more is said for him this turn.
bool SayThePasswordToTheTroll() {
  if (game.CurrentRoom != room::TrollsCave || game.TrollGone != 0) return false;
  if (CommandSays(ReverseShiftDown(run.TrollPassword))) {
    PrintLine(msg::SayTrollAccepts);
    game.TrollGone = 1;
  }
  const int character = FindCharacter();
  if (character > 0 && game.TrollGone == 0) PrintLine(msg::SayTrollWantsNoNames);
  if (character == 0 && game.TrollGone == 0) PrintLine(msg::SayTrollRefuses);
  return true;
}

constexpr std::array<std::string_view, 3> kNothingHappens = {
    msg::SayNothingHappens1, msg::SayNothingHappens2, msg::SayNothingHappens3};

}  // namespace

void Say() {
  play.Handled = 1;
  if (game.ThiefState == 3 && game.CurrentRoom != room::TopOfTheRock) {
    PrintLine(msg::SayToTheThief);
    return;
  }
  bool finished = false;
  if (CommandContains("INVOICES")) {
    SayTheMagicWord();
    finished = true;
  }
  if (SayTheDoorWord()) finished = true;
  if (SayTheNameToTheGuard()) finished = true;
  if (SayThePasswordToTheTroll()) finished = true;
  if (!finished) PrintLine(kNothingHappens[sys::Random(3)]);
}

}  // namespace kob::handlers
