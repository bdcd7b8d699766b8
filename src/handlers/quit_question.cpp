// QUIT's question, asked on the command row.
#include "handlers/quit_question.h"

#include "core/state.h"
#include "kob/msg/parser.h"
#include "text/ask_yes_no.h"
#include "text/printer.h"

namespace kob::handlers {

void QuitQuestion() {
  if (text::AskYesNo(msg::QuitQuestion) == "N") {
    text::PrintLine(msg::QuitDeclined);
    play.CommandLine.Clear();
  }
  play.Handled = 1;
}

}  // namespace kob::handlers
