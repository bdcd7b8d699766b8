// SIT and STAND: Ernie's flimsy chair.
#include "handlers/sit.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/objects.h"
#include "world/puzzles.h"

namespace kob::handlers {

void Sit() {
  bool onTheChair = play.CommandObject == object::Chair ||
                    (world::LiesHere(object::Chair) && parser::CommandContains("CHAIR"));
  if (onTheChair) {
    text::PrintLine(msg::SitChairCollapses);
    game.PuzzleScore[puzzle::SitOnChair] = 40;
    game.ObjectRoom[object::Chair] = 0;
    game.ObjectHeld[object::Chair] = kNotHeld;
  } else {
    text::PrintLine(msg::SitSilly);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
