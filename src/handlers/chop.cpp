// CHOP: the axe and the rotting wooden door of the troll's cave.
#include "handlers/chop.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
#include "text/printer.h"
#include "world/objects.h"
#include "world/puzzles.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

void ChopWithTheAxe() {
  int room = game.CurrentRoom;
  if (room == 36 && game.TrollGone == 0) {
    PrintLine(msg::ChopTrollStops);
  } else if (room == 36 && game.ExitNorth[room::TrollsCave] == 0) {
    game.PuzzleScore[puzzle::ChopTrollDoor] = 30;
    PrintLine(msg::ChopDoorBreaks);
    game.ExitNorth[room::TrollsCave] = room::LongTunnel;
  } else if (room == 36) {
    PrintLine(msg::ChopDoorAlreadyBroken);  // a second blow has nothing left to break
  }
  if (room == 4) PrintLine(msg::ChopInVain);  // the iron statue
  if (room != 4 && room != 36) text::RefuseAction(msg::ChopStem);
}

}  // namespace

void Chop() {
  if (world::Carried(object::Axe)) {
    ChopWithTheAxe();
  } else {
    PrintLine(msg::ChopNothingWith);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
