// SIT and STAND: Ernie's flimsy chair.
#include "handlers/sit.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/objects.h"

namespace kob::handlers {

void Sit() {
  // CommandObject 40 is enough on its own; the word CHAIR counts only while LiesHere(40) holds.
  bool onTheChair =
      play.CommandObject == 40 || (world::LiesHere(40) && parser::CommandContains("CHAIR"));
  if (onTheChair) {
    text::PrintLine(msg::SitChairCollapses);
    game.PuzzleScore[19] = 40;
    // Clearing both its room and its holding takes the chair out of the game.
    game.ObjectRoom[40] = 0;
    game.ObjectHeld[40] = kNotHeld;
  } else {
    text::PrintLine(msg::SitSilly);
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
