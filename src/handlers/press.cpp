// PRESS and PUSH, room by room.
#include "handlers/press.h"

#include <string_view>

#include "core/state.h"
#include "core/table.h"
#include "kob/msg/press.h"
#include "kob/names.h"
#include "parser/word_tests.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/met.h"
#include "world/objects.h"
#include "world/puzzles.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

using text::PrintLine;
using text::PrintText;

bool WearingGloves() {
  return game.ObjectHeld[object::Gloves] == kWorn;
}

// The bell rings all the same when it starts nothing; what is missing is said: a boxer in
// his corner, the end of the round he is in, or a boxer at all.
std::string_view RoundsBellUnanswered() {
  if (game.BoxerState >= 2 && game.BoxerState <= 4) return msg::PressRoundsBellMidBout;
  if (game.BoxerState >= 6) return msg::PressRoundsBellRetired;
  return msg::PressRoundsBellNoCorner;
}

// The Rounds Bell of the Post Office starts the boxer's bout in the slide house once his
// corner stool stands there, and ends it when rung again after round three.
void RingTheRoundsBell() {
  if (!WearingGloves()) {
    PressEnding();
    return;
  }
  if (game.BoxerState == 1 && !world::Carried(object::Chair) &&
      game.ObjectRoom[object::Chair] == room::SlideHouse) {
    game.BoxerState = 2;
  } else if (game.BoxerState == 5) {
    game.BoxerState = 7;
    game.ObjectRoom[object::Earmuffs] = room::SlideHouse;
  } else {
    PrintLine(RoundsBellUnanswered());
    return;
  }
  PrintLine(msg::PressRoundsBell);
}

// Orve Tesk painted every room he wired in the colour of its button: button k takes object k
// away from that room and puts object k + 5 there, or the other way round.
constexpr Table<std::string_view, 1, 5> ColourWords = [] {
  Table<std::string_view, 1, 5> words{};
  words[1] = "PINK";
  words[2] = "RED";
  words[3] = "BLUE";
  words[4] = "YELL";
  words[5] = "GREE";
  return words;
}();
constexpr Table<int, 1, 5> ColourRooms = [] {
  Table<int, 1, 5> rooms{};
  rooms[1] = 10;  // the Pink Parlour
  rooms[2] = 6;   // the red Club Lobby
  rooms[3] = 26;  // the Blue Cave
  rooms[4] = 18;  // the yellow loo
  rooms[5] = 19;  // the green slide house
  return rooms;
}();

// An object that lies in no room and that the player neither carries nor wears: only such
// an object may be put into a room by a button, or the same thing would be in two places.
bool Nowhere(int object) {
  return game.ObjectRoom[object] == 0 && !world::WithPlayer(object);
}

bool LiesIn(int object, int room) {
  return game.ObjectRoom[object] == room && !world::WithPlayer(object);
}

// The one coloured button the command names; a later colour in the list wins.
int ChosenButton() {
  int button = 0;
  for (int k = ColourWords.kFirst; k <= ColourWords.kLast; ++k) {
    if (parser::CommandContains(ColourWords[k])) button = k;
  }
  return button;
}

bool SwapPair(int button) {
  const int room = ColourRooms[button];
  const int taken = button, given = button + 5;
  if (Nowhere(given) && LiesIn(taken, room)) {
    game.ObjectRoom[given] = static_cast<Byte>(room);
    game.ObjectRoom[taken] = 0;
    return true;
  }
  if (Nowhere(taken) && LiesIn(given, room)) {
    game.ObjectRoom[given] = 0;
    game.ObjectRoom[taken] = static_cast<Byte>(room);
    return true;
  }
  return false;
}

// The swap happens whatever the player wears; the gloves only decide whether he lives to
// hear it.
bool PressAColouredButton() {
  const int button = ChosenButton();
  if (button == 0) {
    PrintLine(msg::PressWhichButton);
    return false;
  }
  const bool swapped = SwapPair(button);
  if (!WearingGloves()) {
    PressEnding();
  } else {
    PrintLine(swapped ? "Beep" : "Buzz");
    PrintLine(swapped ? msg::PressBeepHeard : msg::PressBuzzHeard);  // how the two differ
  }
  return swapped;
}

// The Pneumatic Tube between the square and the station by the lake; Grog sitting in the
// cubicle of the square stops it there.
void RideTheTube() {
  if (game.GorillaStep == 1 && world::PlayerIn(room::TownSquare)) {
    PrintLine(msg::PressTubeGorilla);
    return;
  }
  PrintText(msg::PressTubeRide);
  game.CurrentRoom = world::PlayerIn(room::TownSquare) ? 31 : 1;
  if (game.MavisWandering == 1 && game.MilkState == 1) game.MilkState = 3;  // churned
  if (game.MavisWandering == 1) PrintText(msg::PressTubeCowsToo);
  PrintText(msg::PressTubeArrives);
  game.PreviousRoom = game.CurrentRoom;
  story::DescribeRoomBody();
  PrintLine("");
  story::ListObjectsAndExits();
}

// The craft's one button: Alan sits on it if he is here; with Alan asleep at home the craft
// leaves, and the QUIT left in the command ends the game without asking.
void PressTheHomeButton() {
  if (game.AlanState == 1) {
    PrintLine(msg::PressAlanSitsOnButton);
    return;
  }
  if (game.AlanState != 0) return;
  text::Print3L(msg::PressWinHatch, msg::PressWinRises, msg::PressWinAway);
  game.PuzzleScore[puzzle::Win] = 20;
  PrintLine(msg::PressWinTownBelow);
  PrintLine("");
  PrintLine(msg::PressWinNote);
  game.AlanState = 1;  // he has the last word: he rates the player when he finds the note
  play.CommandLine = "QUIT";
}

}  // namespace

void PressEnding() {
  PrintLine(msg::PressBareHands);
  play.GameOver = true;
}

void Press() {
  if (world::PlayerIn(room::PostOffice)) RingTheRoundsBell();
  if (world::PlayerIn(room::ButtonRoom)) PressAColouredButton();
  const bool tubeRoom = world::PlayerIn(room::TownSquare) || world::PlayerIn(room::TubeStation);
  if (game.CardInserted == 0 && tubeRoom) {
    world::NoteSight(Sight::TubeWithoutPower);
    PrintLine(msg::PressNothingHappens);
  }
  if (!world::PlayerIn(room::InsideTheCraft) && !world::PlayerIn(room::ButtonRoom) && !tubeRoom &&
      !world::PlayerIn(room::PostOffice))
    PrintLine(msg::PressNothingToPress);
  if (game.CardInserted == 1 && tubeRoom) RideTheTube();
  if (world::PlayerIn(room::InsideTheCraft)) PressTheHomeButton();
  play.Handled = 1;
}

}  // namespace kob::handlers
