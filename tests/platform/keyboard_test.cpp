// Keys on the headless front end and the console's own line input.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/console.h"
#include "platform/headless.h"

namespace kob::con {
namespace {

// What MorePrompt does before it waits: throws away every key already waiting.
int DiscardWaitingKeys() {
  // Each pass reads one waiting key and counts it, so the result is how many keys were waiting,
  // and 0 if none were.
  int discarded = 0;
  for (; KeyPressed(); ++discarded) ReadKey();
  return discarded;
}

// TypeAhead puts "x" and "y" in the queue as already waiting, but "z" is not, so only two keys are
// discarded and the blocking ReadKey still gets 'z'.
TEST(HeadlessKeys, OnlyKeysMarkedAsTypedAheadAreWaiting) {
  Headless console;
  console.TypeAhead("xy").Type("z");
  EXPECT_EQ(DiscardWaitingKeys(), 2);
  EXPECT_FALSE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'z');
}

TEST(HeadlessKeys, AnExtendedKeyArrivesAsZeroThenItsScanCode) {
  Headless console;
  console.Extended(scan::kF1).Type("a");
  EXPECT_EQ(ReadKey(), key::kExtended);
  // The zero and the scan code are queued together, so the scan code is waiting even though no
  // further key was typed.
  EXPECT_TRUE(KeyPressed());  // the scan code is already waiting
  EXPECT_EQ(ReadKey(), scan::kF1);
  EXPECT_FALSE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'a');
}

TEST(HeadlessKeys, TheRunEndsWhenTheKeysRunOut) {
  Headless console;
  console.Enter();
  EXPECT_EQ(ReadKey(), key::kEnter);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Once the script's keys are used up, a read throws instead of blocking forever.
  EXPECT_THROW(ReadKey(), ScriptEnded);
}

TEST(HeadlessKeys, ABusyWaitGetsTheNextKeyInTheEnd) {
  Headless console;
  console.Type("a");
  // The count starts at 1 because the poll that finally reports the key is one of the
  // kPollsBeforeKey polls.
  int polls = 1;
  while (!KeyPressed()) ++polls;
  EXPECT_EQ(polls, Headless::kPollsBeforeKey);
  EXPECT_EQ(ReadKey(), 'a');
  // A busy wait with no keys left also ends in ScriptEnded rather than looping forever.
  EXPECT_THROW(while (!KeyPressed()){}, ScriptEnded);
}

TEST(HeadlessKeys, TheScreenIsPresentedBeforeEveryBlockingRead) {
  Headless console;
  console.Extended(scan::kUp).Tab();
  ReadKey();
  ReadKey();  // the scan code was waiting: nothing to show first
  ReadKey();
  // Of the three reads, only the first and third have nothing waiting, so the screen is presented
  // twice.
  EXPECT_EQ(console.Presentations(), 2);
}

TEST(HeadlessKeys, TheTranscriptHoldsWhatWasWrittenWithPlainLineEnds) {
  Headless console;
  Write("Hello");
  WriteLine();
  // The number 42 is right-aligned in a width of 4, which puts two blanks before it in the
  // transcript.
  WriteNumber(42, 4);
  WriteChar('!');
  EXPECT_EQ(console.Transcript(), "Hello\n  42!");
  console.ClearTranscript();
  EXPECT_EQ(console.Transcript(), "");
}

TEST(HeadlessKeys, EachFrontEndStartsOnABlankScreen) {
  {
    Headless first;
    Window(5, 5, 10, 10);
    Write("left over");
  }
  Headless second;
  EXPECT_EQ(second.ScreenText(), std::string(24, '\n'));
  // The window is back at column 1, so the Window(5, 5, 10, 10) call under the first front end did
  // not carry over.
  EXPECT_EQ(ActiveScreen().WindowLeft(), 1);
}

TEST(HeadlessKeys, MonochromeIsTheFrontEndsAnswer) {
  Headless console;
  EXPECT_FALSE(IsMonochrome());
  console.SetMonochrome(true);
  EXPECT_TRUE(IsMonochrome());
}

struct LineCase {
  const char* name;
  std::function<void(Headless&)> keys;
  // ReadLine accepts only this many characters and refuses any further printable keys.
  int maxLength;
  std::string answer;
  std::string row;  // screen row 1 afterwards: the prompt and the echo
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class ReadLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLineTest, EchoesAndReturnsTheLine) {
  const LineCase& c = GetParam();
  Headless console;
  Write("> ");
  c.keys(console);
  EXPECT_EQ(ReadLine(c.maxLength), c.answer);
  EXPECT_EQ(console.RowText(1), c.row);
  EXPECT_EQ(WhereX(), 1);  // Enter moved the cursor to the next row
  EXPECT_EQ(WhereY(), 2);
  // The echo and Enter's line end appear in the transcript once, right after the prompt.
  EXPECT_EQ(console.Transcript(), "> " + c.answer + "\n");
}

// In RoomMadeByBackspace, "abc" becomes "ab" after the backspace, "x" fits as the third character
// and "y" is refused. The EmptyAnswer row shows that RowText drops the prompt's trailing blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLineTest,
    ::testing::Values(
        LineCase{"Echo", [](Headless& k) { k.TypeLine("yes please"); }, 255, "yes please",
                 "> yes please"},
        LineCase{"EmptyAnswer", [](Headless& k) { k.Enter(); }, 255, "", ">"},
        LineCase{"BackspaceTakesBackTheLastKey",
                 [](Headless& k) { k.Type("nox").Backspace().Backspace().TypeLine("o"); }, 255,
                 "no", "> no"},
        LineCase{"BackspaceNeverEatsThePrompt",
                 [](Headless& k) { k.Backspace().Backspace().TypeLine("a"); }, 255, "a", "> a"},
        LineCase{"MaxLengthRefusesFurtherKeys", [](Headless& k) { k.TypeLine("abcdef"); }, 3, "abc",
                 "> abc"},
        LineCase{"RoomMadeByBackspace",
                 [](Headless& k) { k.Type("abc").Backspace().TypeLine("xy"); }, 3, "abx", "> abx"},
        LineCase{"ExtendedAndControlKeysAreIgnored",
                 [](Headless& k) {
                   // Both bytes of each extended key, Tab and Escape are all dropped, leaving only
                   // "a" and "b".
                   k.Extended(scan::kLeft).Type("a").Tab().Escape().Extended(scan::kDelete);
                   k.TypeLine("b");
                 },
                 255, "ab", "> ab"},
        LineCase{"LettersAbove127AreKept", [](Headless& k) { k.TypeLine("caf\x82"); }, 255,
                 "caf\x82", "> caf\x82"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(ReadLine, EnterOnTheLastRowScrollsTheWindow) {
  Headless console;
  Window(1, 20, 80, 25);
  // Window row 6 is screen row 25, the window's last row, so Enter scrolls the line up to row 24
  // while the cursor stays on window row 6.
  GotoXY(1, 6);
  Write("File name: ");
  console.TypeLine("kob.dat");
  EXPECT_EQ(ReadLine(), "kob.dat");
  EXPECT_EQ(console.RowText(24), "File name: kob.dat");
  EXPECT_EQ(console.RowText(25), "");
  EXPECT_EQ(WhereY(), 6);
}

TEST(ReadLine, BackspaceReachesBackAcrossAWrappedRow) {
  Headless console;
  Window(1, 1, 10, 5);
  Write("Name: ");
  // In this 10-column window, "Name: " takes 6 columns, so "ef" wraps to row 2. Three backspaces
  // remove "f", "e" and "d" across the wrap, leaving "abc" before "Z".
  console.Type("abcdef").Backspace().Backspace().Backspace().TypeLine("Z");
  EXPECT_EQ(ReadLine(), "abcZ");
  EXPECT_EQ(console.RowText(1), "Name: abcZ");
  EXPECT_EQ(console.RowText(2), "");
}

}  // namespace
}  // namespace kob::con
