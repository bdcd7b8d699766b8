// RING: Mavis's brass cowbell.
#include "handlers/ring.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "text/printer.h"
#include "world/objects.h"

namespace kob::handlers {

void Ring() {
  if (world::Carried(31)) {
    text::PrintLine(msg::RingBell);
    // Set on every ring, to the same value each time.
    game.PuzzleScore[30] = 50;
    if (game.CurrentRoom == game.MavisRoom) {
      text::PrintLine("\"Moo!\"");
      // 1 - MavisWandering flips 0 to 1 and 1 to 0, so each ring in her room starts or stops her
      // following.
      game.MavisWandering = static_cast<Byte>(1 - game.MavisWandering);
    }
  } else {
    text::RefuseAction(msg::RingStem);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
