// The command of a turn, until the verb chain arrives: the parser's first steps, and the
// QUIT question.
#include "shell/command.h"

#include "kob/messages.h"
#include "parser/normalise.h"
#include "parser/word_tests.h"
#include "shell/ask_yes_no.h"
#include "text/printer.h"
#include "world/state.h"

namespace kob::shell {

namespace {

// The winning move puts QUIT there itself and needs no confirmation.
bool GameIsWon() {
  return game.PuzzleScore[40] == 20;
}

}  // namespace

void QuitQuestion() {
  if (AskYesNo(msg::QuitQuestion) == "N") {
    text::PrintLine(msg::QuitDeclined);
    play.CommandLine.Clear();
  }
  play.Handled = 1;
}

void RunCommand() {
  parser::TakeFirstWord();
  parser::NormaliseCommand(play.CommandLine);
  play.Handled = 0;
  play.VerbKey = play.CommandLine.View().substr(0, 4);
  if (parser::CommandIs("QUIT") && !play.GameOver && !GameIsWon()) QuitQuestion();
}

}  // namespace kob::shell
