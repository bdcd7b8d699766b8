// The prompt's own words read alike however they are typed, at the prompt and at the
// play-again question.
#include "text/typed_word.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "kob/msg/turn.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "support/transcript.h"
#include "text/ask_yes_no.h"

namespace kob::text {
namespace {

TEST(TypedWord, TheFirstWordInCapitalsWithoutItsClosingMark) {
  struct Case {
    const char* line;
    const char* word;
    bool more;
  } cases[] = {
      {"undo", "UNDO", false},
      {" Undo. ", "UNDO", false},
      {"UNDO!", "UNDO", false},
      {"undo !", "UNDO", false},
      {"undo twice", "UNDO", true},
      {"undo. it", "UNDO", true},
      {"g!", "G", false},
      {"hint.", "HINT", false},
      {"HINTS!", "HINTS", false},
      {"take the torch", "TAKE", true},
      {"u.s.a.", "U.S.A", false},
      {"", "", false},
      {"  ", "", false},
      {"!", "", false},
      {"...", "", false},
  };
  for (const Case& c : cases) {
    const TypedWord typed = FirstTypedWord(c.line);
    EXPECT_EQ(typed.word, c.word) << c.line;
    EXPECT_EQ(typed.more, c.more) << c.line;
  }
  EXPECT_TRUE(IsTypedAlone("Again.", "AGAIN"));
  EXPECT_FALSE(IsTypedAlone("again north", "AGAIN"));
  EXPECT_FALSE(IsTypedAlone("against", "AGAIN"));
}

// U and UNDO at the play-again question are read as the prompt reads them; anything else that
// is not Y or N gets the reminder.
TEST(TypedWord, ThePlayAgainQuestionTakesUndoHoweverTyped) {
  struct Case {
    const char* answer;
    const char* taken;  // what the question returns; with a reminder first, after "n"
    bool reminded;
  } cases[] = {
      {"UNDO!", "U", false}, {"undo.", "U", false}, {"u", "U", false},      {"U!", "U", false},
      {"y", "Y", false},     {"No.", "N", false},   {"undo it", "N", true}, {"unto", "N", true},
  };
  for (const Case& c : cases) {
    run = RunState{};
    con::Headless console;
    console.TypeLine(c.answer).TypeLine("n");
    EXPECT_EQ(AskYesNoOrUndo("Again?"), c.taken) << c.answer;
    EXPECT_EQ(testing::Shows(console.Transcript(), testing::Plain(msg::AnswerYesNoOrUndo)),
              c.reminded)
        << c.answer;
  }
}

}  // namespace
}  // namespace kob::text
