// The retorts to rude words. The command still goes on to the rest of the parser and the
// verb chain afterwards.
#include "parser/rude_words.h"

#include "core/state.h"
#include "kob/msg/parser.h"
#include "parser/word_tests.h"
#include "platform/system.h"
#include "text/printer.h"
#include "text/scramble.h"

namespace kob::parser {
namespace {

// Retort 3 asks its question with one word picked out in the highlight colour.
void HighlightedRetort() {
  text::PrintText(msg::RetortThreeLeadIn);
  text::PrintHighlighted(msg::RetortThreeWord);
  text::PrintLine(msg::RetortThreeRest);
}

}  // namespace

std::string AbuseWordText(const AbuseWord& word) {
  return word.scrambled ? ReverseShiftDown(word.stored) : std::string(word.stored);
}

bool ContainsRudeWord() {
  for (const AbuseWord& word : AbuseWords) {
    if (CommandContains(AbuseWordText(word))) return true;
  }
  return false;
}

bool Retort() {
  play.Handled = static_cast<Byte>(sys::Random(7) + 1);
  // Retort 3 is the only one printed in pieces, around its highlighted word.
  constexpr std::array<std::string_view, 7> kRetorts{
      msg::RetortOne, msg::RetortTwo,  {}, msg::RetortFour, msg::RetortFive,
      msg::RetortSix, msg::RetortSeven};
  if (play.Handled == 3) {
    HighlightedRetort();
  } else {
    text::PrintLine(kRetorts[play.Handled - 1]);
  }
  bool asks = play.Handled == 3 || play.Handled == 7;
  if (asks) play.QuestionPending = true;
  return asks;
}

}  // namespace kob::parser
