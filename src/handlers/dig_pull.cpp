// DIG and PULL: the two verbs that change the map.
#include "handlers/dig_pull.h"

#include "core/state.h"
#include "kob/msg/dig.h"
#include "kob/names.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/met.h"
#include "world/objects.h"
#include "world/puzzles.h"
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
         (room == 48 && game.ObjectRoom[object::Pig] < kBuriedShallow &&
          game.ObjectHeld[object::Body] != kBuried);
}

// Ernie guards his pitch; once he has gone the bomb of the Pudding War comes up.
void DigAtTheTent() {
  if (game.ErnieState < 2) {
    PrintLine(msg::DigUnderErniesEyes);
    world::NoteSight(Sight::ErnieMindsHisPitch);
  }
  if (game.BombDug == 0 && game.ErnieState > 1) {
    PrintLine(msg::DigFindsBomb);
    game.PuzzleScore[puzzle::DigUpBomb] = 50;
    game.ObjectRoom[object::Bomb] = room::DeckchairBeach;
    game.BombDug = 1;
  }
}

// The pirate's cellar gives up one layer per DIG: the pig rises from deep to just below the
// surface to the floor, and a buried body comes up.
void DigTheCellarFloor() {
  if (game.ObjectRoom[object::Pig] == kBuriedShallow) {
    PrintLine(msg::DigSecondLayer);
    game.ObjectRoom[object::Pig] = room::PiratesCellar;
  }
  if (game.ObjectRoom[object::Pig] == kBuriedDeep) {
    PrintLine(msg::DigFirstLayer);
    game.ObjectRoom[object::Pig] = kBuriedShallow;
  }
  if (game.ObjectHeld[object::Body] == kBuried) {
    PrintLine(msg::DigUpBody);
    game.ObjectHeld[object::Body] = kNotHeld;
    game.ObjectRoom[object::Body] = room::PiratesCellar;
  }
}

// The oiled lever of room 28 works once.
void PullTheLever() {
  if (game.OiledFlag == 0) PrintText(msg::LeverStuck);
  if (game.OiledFlag != 1 || game.ExitDown[room::LeverCave] != 0) return;
  PrintText(msg::LeverMechanism);
  game.ExitSouth[room::Rocks] = 0;
  game.ExitNorth[room::SandyCave] = 0;
  game.ExitDown[room::LeverCave] = room::LakeShore;
  game.GorillaStep = 1;
  for (int step = PostmanDetour.kFirst; step <= PostmanDetour.kLast; ++step)
    game.PostmanRoute[step] = PostmanDetour[step];
  game.PuzzleScore[puzzle::PullLever] = 80;
  if (game.TailorState == 1) game.TailorState = 0;
  game.TailorStage = 254;
}

}  // namespace

void Dig() {
  int room = game.CurrentRoom;
  if (!world::Carried(object::Spade)) {
    PrintLine(msg::DigNoSpade);
  } else {
    if (NothingMoreToDig()) PrintLine(msg::DigNothingMore);
    if (room == 21) DigAtTheTent();
    if (room == 48) DigTheCellarFloor();
    if (room == 23 && game.GorillaState == 0) {
      game.PuzzleScore[puzzle::DigUpHatch] = 50;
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
    if (!(room == 28 && game.ExitSouth[room::Rocks] != 0) && room != 42)
      PrintText(msg::PullNothingHappens);
    if (room == 28) PullTheLever();
    if (room == 42) {
      PrintText(msg::PullEscape);
      game.CurrentRoom = room::TownSquare;
      game.PuzzleScore[puzzle::LeaveStartRoom] = 10;
      story::DescribeRoomBody();
    }
    PrintLine("");
    if (room == 42) story::ListObjectsAndExits();  // the square, as a look about it ends
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
