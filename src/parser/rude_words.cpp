// The retorts to rude words. The command still goes on to the rest of the parser and the
// verb chain afterwards.
#include "parser/rude_words.h"

#include "kob/messages.h"
#include "parser/word_tests.h"
#include "platform/console.h"
#include "platform/system.h"
#include "text/printer.h"
#include "text/scramble.h"
#include "world/state.h"

namespace kob::parser {
namespace {

// Retort 3 asks its question with one word picked out in the highlight colour.
void HighlightedRetort() {
  text::PrintText(msg::RetortThreeLeadIn);
  con::TextColor(run.HighlightColour);
  text::PrintText(msg::RetortThreeWord);
  text::NormalColours();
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
  switch (play.Handled) {
    case 1:
      text::PrintLine(msg::RetortOne);
      break;
    case 2:
      text::PrintLine(msg::RetortTwo);
      break;
    case 3:
      HighlightedRetort();
      break;
    case 4:
      text::PrintLine(msg::RetortFour);
      break;
    case 5:
      text::PrintLine(msg::RetortFive);
      break;
    case 6:
      text::PrintLine(msg::RetortSix);
      break;
    default:
      text::PrintLine(msg::RetortSeven);
      break;
  }
  bool asks = play.Handled == 3 || play.Handled == 7;
  if (asks) play.QuestionPending = true;
  return asks;
}

}  // namespace kob::parser
