// QUIT's question, asked on the command row.
#include "shell/quit_question.h"

#include "kob/messages.h"
#include "shell/ask_yes_no.h"
#include "text/printer.h"
#include "world/state.h"

namespace kob::shell {

void QuitQuestion() {
  if (AskYesNo(msg::QuitQuestion) == "N") {
    text::PrintLine(msg::QuitDeclined);
    play.CommandLine.Clear();
  }
  play.Handled = 1;
}

}  // namespace kob::shell
