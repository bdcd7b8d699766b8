// The yes-or-no question: asked on the command row until the player says yes or no.
#include "text/ask_yes_no.h"

#include "core/state.h"
#include "kob/msg/turn.h"
#include "platform/console.h"
#include "text/printer.h"
#include "text/typed_word.h"

namespace kob::text {

namespace {

constexpr int kCommandRow = 24;

// The first character after the leading blanks, upper-cased; empty for a blank answer.
std::string FirstLetter(const std::string& answer) {
  const std::size_t start = answer.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  char c = answer[start];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return std::string(1, c);
}

// U or UNDO as the whole answer, read as the prompt reads them ("undo.", "UNDO!").
bool IsUndo(std::string_view answer) {
  return IsTypedAlone(answer, "U") || IsTypedAlone(answer, "UNDO");
}

std::string Ask(std::string_view question, std::string_view choices, bool undoToo) {
  con::SetCursorShape(con::CursorShape::kNormal);
  // Keys typed before the question is on the screen were meant for something else (an "n"
  // typed ahead as a move must not end the program at the play-again question). In plain
  // text nothing is waiting between two lines, so piped answers are read as before.
  while (con::KeyPressed()) con::ReadKey();
  std::string answer;
  // The question goes on the command row; asked again, it goes below the reminder, which
  // stays in view even where the window reaches below the command row (the notice screen).
  con::GotoXY(1, kCommandRow);
  for (;;) {
    con::GotoXY(1, con::WhereY());
    text::PrintText(question);
    text::PrintText(choices);
    con::ClrEol();
    run.LineCount = 0;
    const std::string line = con::ReadLine();
    if (undoToo && IsUndo(line)) {
      answer.assign(1, 'U');
      break;
    }
    answer = FirstLetter(line);
    if (answer == "Y" || answer == "N") break;
    text::PrintLine(undoToo ? msg::AnswerYesNoOrUndo : msg::AnswerYesOrNo);
  }
  con::SetCursorShape(con::CursorShape::kHidden);
  return answer;
}

}  // namespace

std::string AskYesNo(std::string_view question) {
  return Ask(question, " (Y/N) ", false);
}

std::string AskYesNoOrUndo(std::string_view question) {
  return Ask(question, msg::PlayAgainOrUndo, true);
}

}  // namespace kob::text
