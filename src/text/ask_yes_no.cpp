// The yes-or-no question: asked on the command row until the player says yes or no.
#include "text/ask_yes_no.h"

#include "core/state.h"
#include "kob/msg/turn.h"
#include "platform/console.h"
#include "text/printer.h"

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

}  // namespace

std::string AskYesNo(std::string_view question) {
  con::SetCursorShape(con::CursorShape::kNormal);
  std::string answer;
  for (;;) {
    con::GotoXY(1, kCommandRow);
    text::PrintText(question);
    text::PrintText(" (Y/N) ");
    con::ClrEol();
    run.LineCount = 0;
    answer = FirstLetter(con::ReadLine());
    if (answer == "Y" || answer == "N") break;
    text::PrintLine(msg::AnswerYesOrNo);
  }
  con::SetCursorShape(con::CursorShape::kHidden);
  return answer;
}

}  // namespace kob::text
