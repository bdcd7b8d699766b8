// DIG and PULL: the two verbs that change the map.
#include "handlers/dig_pull.h"

#include "core/state.h"
#include "kob/msg/dig.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

using text::PrintLine;
using text::PrintText;

// Object 39, the piggy bank, rises one layer per DIG in room 48: 52 deep, 51 just below.
constexpr Byte kBuriedDeep = 52, kBuriedShallow = 51;

bool NothingMoreToDig() {
  int room = game.CurrentRoom;
  return (room == 21 && game.ErnieState > 1 && game.BombDug == 1) ||
         (room == 23 && game.GorillaState != 0) ||
         (room == 48 && game.ObjectRoom[39] < kBuriedShallow && game.ObjectHeld[25] != kBuried);
}

// Ernie guards his pitch; once he has gone the bomb of the Pudding War comes up.
void DigAtTheTent() {
  if (game.ErnieState < 2) PrintLine(msg::DigUnderErniesEyes);
  if (game.BombDug == 0 && game.ErnieState > 1) {
    PrintLine(msg::DigFindsBomb);
    game.PuzzleScore[7] = 50;
    game.ObjectRoom[21] = 21;
    game.BombDug = 1;
  }
}

// The pirate's cellar gives up one layer per DIG: the pig rises from deep to just below the
// surface to the floor, and a buried body comes up.
void DigTheCellarFloor() {
  if (game.ObjectRoom[39] == kBuriedShallow) {
    PrintLine(msg::DigSecondLayer);
    game.ObjectRoom[39] = 48;
  }
  if (game.ObjectRoom[39] == kBuriedDeep) {
    PrintLine(msg::DigFirstLayer);
    game.ObjectRoom[39] = kBuriedShallow;
  }
  if (game.ObjectHeld[25] == kBuried) {
    PrintLine(msg::DigUpBody);
    game.ObjectHeld[25] = kNotHeld;
    game.ObjectRoom[25] = 48;
  }
}

// The oiled lever of room 28 works once.
void PullTheLever() {
  if (game.OiledFlag == 0) PrintText(msg::LeverStuck);
  if (game.OiledFlag != 1 || game.ExitDown[28] != 0) return;
  PrintText(msg::LeverMechanism);
  game.ExitSouth[22] = 0;
  game.ExitNorth[23] = 0;
  game.ExitDown[28] = 30;
  game.GorillaStep = 1;
  for (int step = PostmanDetour.kFirst; step <= PostmanDetour.kLast; ++step)
    game.PostmanRoute[step] = PostmanDetour[step];
  game.PuzzleScore[13] = 80;
  if (game.TailorState == 1) game.TailorState = 0;
  game.TailorStage = 254;
}

}  // namespace

void Dig() {
  int room = game.CurrentRoom;
  if (!world::Carried(23)) {
    PrintLine(msg::DigNoSpade);
  } else {
    if (NothingMoreToDig()) PrintLine(msg::DigNothingMore);
    if (room == 21) DigAtTheTent();
    if (room == 48) DigTheCellarFloor();
    if (room == 23 && game.GorillaState == 0) {
      game.PuzzleScore[8] = 50;
      PrintLine(msg::DigFindsHatch);
      game.GorillaState = 1;
    }
    if (room == 20 || room == 22 || room == 24 || room == 34) PrintLine(msg::DigNothingHere);
    if ((room < 20 || room > 24) && room != 34 && room != 48) PrintLine(msg::DigGroundTooHard);
  }
  play.Handled = 1;
}

void Pull() {
  if (world::IsDark()) {
    PrintLine(msg::PullTooDark);
  } else {
    int room = game.CurrentRoom;
    if (!(room == 28 && game.ExitSouth[22] != 0) && room != 42) PrintText(msg::PullNothingHappens);
    if (room == 28) PullTheLever();
    if (room == 42) {
      PrintText(msg::PullEscape);
      game.CurrentRoom = 1;
      game.PuzzleScore[1] = 10;
      story::DescribeRoomBody();
    }
    PrintLine("");
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
