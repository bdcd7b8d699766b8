// CUT: nothing in the game is cut; the axe, the spade and the needle say what they are for.
#include "handlers/cut.h"

#include <string_view>

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "parser/word_tests.h"
#include "text/printer.h"

namespace kob::handlers {
namespace {

// The tools that point the player to their proper use.
void ToolReply(int object, std::string_view reply) {
  if (play.CommandObject != object) return;
  text::PrintLine(reply);
  play.CommandObject = -1;
}

}  // namespace

void Cut() {
  if (play.CommandObject == 0) parser::AskWhichObject();
  ToolReply(9, msg::CutWithAxe);
  ToolReply(23, msg::CutWithSpade);
  ToolReply(34, msg::CutWithNeedle);
  if (play.CommandObject > 0) {
    text::Print3L(msg::CutCannotOpen, play.ObjectName[play.CommandObject], "!");
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
