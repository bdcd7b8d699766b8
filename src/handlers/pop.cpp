// POP and BURST: the balloon, the needle, and the termite of the cliff top.
#include "handlers/pop.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "text/printer.h"
#include "world/puzzles.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

void Burst() {
  text::PrintText(msg::PopBang);
  text::Print3L(worldtext::ObjectNoun[object::Balloon], msg::PopMeets,
                worldtext::ObjectNoun[object::Needle]);
  if (game.CurrentRoom == room::CliffTop) {
    PrintLine(msg::PopTermiteFlees);
    game.ExitNorth[room::CliffTop] = room::Headland;
    game.PuzzleScore[puzzle::BurstBalloon] = 100;
  }
  game.BallBurst = 1;
  static_assert(msg::PopBurstBalloonText.size() <= decltype(game.BalloonText)::kCapacity,
                "the burst balloon's text fits");
  game.BalloonText = msg::PopBurstBalloonText;
}

}  // namespace

void Pop() {
  Byte balloon = game.ObjectHeld[object::Balloon];
  Byte needle = game.ObjectHeld[object::Needle];
  if (balloon == kCarried && game.BallBurst != 0) PrintLine(msg::PopAlreadyBurst);
  if (balloon == kCarried && needle == kCarried && game.BallBurst == 0) Burst();
  if (balloon == kCarried && needle == kNotHeld && game.BallBurst == 0) {
    PrintLine(msg::PopNothingWith);
  }
  if (balloon == kNotHeld) text::RefuseAction(msg::PopStem);
  play.Handled = 1;
}

}  // namespace kob::handlers
