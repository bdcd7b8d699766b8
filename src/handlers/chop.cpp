// CHOP: the axe and the rotting wooden door of the troll's cave.
#include "handlers/chop.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "text/printer.h"
#include "world/objects.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

void ChopWithTheAxe() {
  int room = game.CurrentRoom;
  if (room == 36 && game.TrollGone == 0) {
    PrintLine(msg::ChopTrollStops);
  } else if (room == 36 && game.ExitNorth[36] == 0) {
    game.PuzzleScore[25] = 30;
    PrintLine(msg::ChopDoorBreaks);
    game.ExitNorth[36] = 37;
  } else if (room == 36) {
    PrintLine(msg::ChopDoorAlreadyBroken);  // a second blow has nothing left to break
  }
  if (room == 4) PrintLine(msg::ChopInVain);  // the iron statue
  if (room != 4 && room != 36) text::RefuseAction(msg::ChopStem);
}

}  // namespace

void Chop() {
  if (world::Carried(9)) {
    ChopWithTheAxe();
  } else {
    PrintLine(msg::ChopNothingWith);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
