// The command of a turn, until the parser and the verb chain arrive: the first word for the
// not-understood reply, and the QUIT question.
#include "shell/command.h"

#include <string>

#include "kob/messages.h"
#include "shell/ask_yes_no.h"
#include "text/printer.h"
#include "world/state.h"

namespace kob::shell {

namespace {

char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The winning move puts QUIT there itself and needs no confirmation.
bool GameIsWon() {
  return game.PuzzleScore[40] == 20;
}

}  // namespace

void TakeFirstWord(std::string_view typed) {
  play.FirstWord.Clear();
  play.EchoWord.Clear();
  for (char c : typed) {
    if (c == ' ' || play.FirstWord.size() == play.FirstWord.kCapacity) break;
    play.FirstWord += ToUpper(c);
    play.EchoWord += ToLower(c);
  }
}

void QuitQuestion() {
  if (AskYesNo(msg::QuitQuestion) == "N") {
    text::PrintLine(msg::QuitDeclined);
    play.CommandLine.Clear();
  }
  play.Handled = 1;
}

void RunCommand() {
  TakeFirstWord(play.CommandLine);
  std::string line = play.CommandLine.Str();
  for (char& c : line) c = ToUpper(c);
  play.CommandLine = line;
  play.VerbKey = play.CommandLine.View().substr(0, 4);
  play.Handled = 0;
  if (play.CommandLine.View() == "QUIT" && !play.GameOver && !GameIsWon()) QuitQuestion();
}

}  // namespace kob::shell
