// FUSE and SHORT: the forcefield of room 26, blown with the spoon.
#include "handlers/fuse.h"

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"
#include "parser/word_tests.h"
#include "text/printer.h"

namespace kob::handlers {

void Fuse() {
  // The forcefield's way south leads to room 50 (and a swim) until it is fused.
  if (game.CurrentRoom != 26 || game.ExitSouth[26] == 27) {
    text::RefuseAction("fus");
  } else {
    int with = play.CommandObject;
    if (with == 0) parser::AskWhichObject();
    if (with > 0 && with != 7) {
      text::Print3L(msg::FuseCannotOpen, worldtext::ObjectNoun[with], "!");
    }
    if (with == 7) {
      game.PuzzleScore[16] = 75;
      game.ExitSouth[26] = 27;
      text::Print3L(msg::FuseDoneOpen, worldtext::ObjectNoun[7], ".");
    }
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
