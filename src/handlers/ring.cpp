// RING: Mavis's brass cowbell.
#include "handlers/ring.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
#include "text/printer.h"
#include "world/objects.h"
#include "world/puzzles.h"

namespace kob::handlers {

void Ring() {
  if (world::Carried(object::Bell)) {
    text::PrintLine(msg::RingBell);
    game.PuzzleScore[puzzle::RingBell] = 50;
    if (game.CurrentRoom == game.MavisRoom) {
      text::PrintLine("\"Moo!\"");
      game.MavisWandering = static_cast<Byte>(1 - game.MavisWandering);
    }
  } else {
    text::RefuseAction(msg::RingStem);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
