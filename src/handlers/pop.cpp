// POP and BURST: the balloon, the needle, and the termite of the cliff top.
#include "handlers/pop.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"
#include "text/printer.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

// Prints the bang and the balloon meeting the needle; only on the cliff top (room 34) does it also
// open the north exit to 35 and score slot 24. Setting BallBurst sends every later POP to the
// already-burst reply.
void Burst() {
  text::PrintText(msg::PopBang);
  text::Print3L(worldtext::ObjectNoun[4], msg::PopMeets, worldtext::ObjectNoun[34]);
  if (game.CurrentRoom == 34) {
    PrintLine(msg::PopTermiteFlees);
    game.ExitNorth[34] = 35;
    game.PuzzleScore[24] = 100;
  }
  game.BallBurst = 1;
  static_assert(msg::PopBurstBalloonText.size() <= decltype(game.BalloonText)::kCapacity,
                "the burst balloon's text fits");
  game.BalloonText = msg::PopBurstBalloonText;
}

}  // namespace

void Pop() {
  Byte balloon = game.ObjectHeld[4];
  Byte needle = game.ObjectHeld[34];
  // This test comes before Burst sets BallBurst, so a first burst does not also print the
  // already-burst line.
  if (balloon == kCarried && game.BallBurst != 0) PrintLine(msg::PopAlreadyBurst);
  if (balloon == kCarried && needle == kCarried && game.BallBurst == 0) Burst();
  if (balloon == kCarried && needle == kNotHeld && game.BallBurst == 0) {
    PrintLine(msg::PopNothingWith);
  }
  if (balloon == kNotHeld) text::RefuseAction(msg::PopStem);
  play.Handled = 1;
}

}  // namespace kob::handlers
