// The printer on the headless console: word wrap at WrapColumn, line counting, the <MORE>
// pause and its keys, the multi-piece forms and the refusal.
#include "text/printer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "kob/msg/objects.h"
#include "kob/msg/printer.h"
#include "platform/console.h"
#include "platform/headless.h"

namespace kob::text {
namespace {

constexpr int kTop = 2;  // the text window is screen rows 2..25, as in play

// A fresh printer state on a blank screen with the play window and the play wrap column.
class PrinterTest : public ::testing::Test {
 protected:
  PrinterTest() {
    run = RunState{};
    run.WrapColumn = 70;
    con::Window(1, kTop, 80, 25);
  }
  // The text of window line y.
  std::string Line(int y) const { return console.RowText(kTop + y - 1); }

  con::Headless console;
};

struct WrapCase {
  const char* name;
  int column;  // where the cursor stands before the word
  std::string_view text;
  bool wraps;
};

TEST_F(PrinterTest, KeepsAWordOnlyIfItEndsBeforeTheWrapColumn) {
  const WrapCase cases[] = {
      {"ends at 69 with its blank", 64, "abcde ", false},
      {"would end at 70 with its blank", 65, "abcde ", true},
      {"last word without a blank ends at 69", 65, "abcde", false},
      {"last word without a blank would end at 70", 66, "abcde", true},
      {"hyphen counts like a blank", 65, "abcd-", false},
      {"short word at column 69", 69, "a", false},
  };
  for (const WrapCase& c : cases) {
    con::ClrScr();
    run.LineCount = 0;
    con::GotoXY(c.column, 1);
    PrintText(c.text);
    int line = c.wraps ? 2 : 1;
    int start = c.wraps ? 1 : c.column;
    EXPECT_EQ(Line(line).substr(start - 1), std::string(c.text.substr(0, 5))) << c.name;
    EXPECT_EQ(con::WhereY(), line) << c.name;
    EXPECT_EQ(con::WhereX(), start + static_cast<int>(c.text.size())) << c.name;
    EXPECT_EQ(run.LineCount, c.wraps ? 1 : 0) << c.name << ": the wrap is a counted line";
  }
}

TEST_F(PrinterTest, WrapColumn80OnTheTitleScreens) {
  run.WrapColumn = 80;
  con::GotoXY(75, 1);
  PrintText("abcd and");
  EXPECT_EQ(Line(1).substr(74), "abcd");
  EXPECT_EQ(Line(2), "and");
}

TEST_F(PrinterTest, BreaksAfterAHyphen) {
  con::GotoXY(60, 1);
  PrintText("a well-known fact");
  EXPECT_EQ(Line(1).substr(59), "a well-");
  EXPECT_EQ(Line(2), "known fact");
}

TEST_F(PrinterTest, WrapsBetweenWordsAndKeepsTheBlankAtTheLineEnd) {
  PrintText(std::string(60, 'x') + " ten chars two");
  EXPECT_EQ(con::ActiveScreen().At(61, kTop).byte, ' ');
  EXPECT_EQ(Line(1), std::string(60, 'x') + " ten");
  EXPECT_EQ(Line(2), "chars two");
}

TEST_F(PrinterTest, ExtraBlanksAreWordsOfTheirOwn) {
  con::GotoXY(68, 1);
  PrintText("a  b");  // "a " ends at 69; the second blank would end at 70
  EXPECT_EQ(Line(1).substr(67), "a");
  EXPECT_EQ(Line(2), " b");
}

TEST_F(PrinterTest, ATooLongWordGetsALineEndEvenAtTheStartOfALine) {
  const std::string word(75, 'w');
  PrintText(word);
  EXPECT_EQ(Line(1), "");
  EXPECT_EQ(Line(2), word);  // written whole, past the wrap column
  EXPECT_EQ(run.LineCount, 1);
}

// After a word that the console wrapped at the window's edge, or one holding a carriage
// return, the next word is wrapped from where the cursor really is.
TEST_F(PrinterTest, TheWordAfterAWrappedOrReturningWordWrapsFromTheRealCursor) {
  struct Case {
    const char* name;
    int column;
    std::string text;
    int line;
    std::string shown;  // the start of window line `line`
  };
  const Case cases[] = {
      {"past the window's edge", 1, std::string(85, 'w') + " ab", 3, "wwwww ab"},
      {"a carriage return", 60, "ab\rcd tenletters", 1, "cd tenletters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    con::ClrScr();
    con::GotoXY(c.column, 1);
    run.LineCount = 0;
    PrintText(c.text);
    EXPECT_EQ(Line(c.line).substr(0, c.shown.size()), c.shown);
    EXPECT_EQ(Line(c.line + 1), "");
  }
}

TEST_F(PrinterTest, PiecesWrapExactlyLikeOneString) {
  const std::string opening = std::string(52, 'o') + " You take the ";
  const std::string name = "crumpled-looking envelope";
  con::GotoXY(3, 1);
  Print3L(opening, name, ".");
  const std::string pieces = Line(1) + "|" + Line(2) + "|" + Line(3);
  const Byte piecesCount = run.LineCount;

  con::ClrScr();
  run.LineCount = 0;
  con::GotoXY(3, 1);
  PrintLine(opening + name + ".");
  EXPECT_EQ(Line(1) + "|" + Line(2) + "|" + Line(3), pieces);
  EXPECT_EQ(run.LineCount, piecesCount);
  EXPECT_EQ(Line(2), "crumpled-looking envelope.") << "the name itself went to the next line";
}

TEST_F(PrinterTest, MultiPieceFormsPrintInOrderAndOnlyTheLFormsEndTheLine) {
  Print2("one ", "two ");
  Print3("three ", "four ", "five ");
  EXPECT_EQ(con::WhereY(), 1);
  Print2L("six ", "seven");
  EXPECT_EQ(Line(1), "one two three four five six seven");
  Print3L("eight ", "nine ", "ten");
  EXPECT_EQ(Line(2), "eight nine ten");
  EXPECT_EQ(con::WhereY(), 3);
  EXPECT_EQ(con::WhereX(), 1);
  EXPECT_EQ(run.LineCount, 2);
}

TEST_F(PrinterTest, EmptyLineIsABlankLineOnlyAfterALineEnd) {
  struct Case {
    const char* what;
    void (*before)(std::string_view);
    const char* line2;
    int nextLine, lineCount;
  } cases[] = {
      {"after a line end: a blank line", PrintLine, "", 3, 2},
      {"in the middle of a line: it only ends it", PrintText, "Next", 2, 1},
  };
  for (const Case& c : cases) {
    con::ClrScr();
    run.LineCount = 0;
    c.before("Hello.");
    EmptyLine();
    PrintText("Next");
    EXPECT_EQ(Line(1), "Hello.") << c.what;
    EXPECT_EQ(Line(2), c.line2) << c.what;
    EXPECT_EQ(Line(c.nextLine), "Next") << c.what;
    EXPECT_EQ(run.LineCount, c.lineCount) << c.what;
  }
}

TEST_F(PrinterTest, EmptyTextPrintsNothing) {
  console.ClearTranscript();
  PrintText("");
  Print3("", "", "");
  EXPECT_EQ(console.Transcript(), "");
  EXPECT_EQ(con::WhereX(), 1);
}

// Prints n counted lines "line 1", "line 2", ...
void PrintLines(int n) {
  for (int i = 1; i <= n; ++i) PrintLine("line " + std::to_string(i));
}

TEST_F(PrinterTest, TheTwentyThirdLinePausesWithMore) {
  console.Enter();
  PrintLines(22);
  EXPECT_EQ(run.LineCount, 22);
  EXPECT_EQ(console.KeysLeft(), 1u) << "no pause yet";
  PrintLine("line 23");
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_NE(console.Transcript().find("line 23\n<MORE>"), std::string::npos);
  EXPECT_EQ(run.LineCount, 0);
  EXPECT_EQ(con::WhereX(), 1);
  EXPECT_EQ(con::WhereY(), 24);
  EXPECT_EQ(Line(24), "") << "the <MORE> line is cleared for the next text";
  EXPECT_EQ(Line(23), "line 23");
}

// A headless console that remembers the screen each time a key is read.
class ScreenAtEachKey : public con::Headless {
 public:
  con::Key ReadKey() override {
    screens.push_back(ScreenText());
    return Headless::ReadKey();
  }
  std::vector<std::string> screens;
};

// The 23rd line since the prompt is ended by the wrap inside a long reply, not by a line end:
// the pause comes there, and after the key the rest of the sentence carries on at column 1
// of the bottom line, nothing lost and nothing written twice.
TEST(PrinterPauseTest, AWrapThatEndsTheTwentyThirdLinePausesInsideTheSentence) {
  ScreenAtEachKey console;
  run = RunState{};
  run.WrapColumn = 70;
  con::Window(1, kTop, 80, 25);
  const std::string reply = ExpandUncut(msg::BoxerSlipsOnMilk, GameDictionaries());
  ASSERT_GT(reply.size(), 70u) << "the reply must need the wrap";
  console.Enter();
  PrintLines(22);
  PrintLine(msg::BoxerSlipsOnMilk);

  ASSERT_EQ(console.screens.size(), 1u);
  std::vector<std::string> rows;
  std::istringstream atPause(console.screens[0]);
  for (std::string row; std::getline(atPause, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[24], "<MORE>");
  const std::string first = rows[23];  // the reply's first line, ended by the wrap
  ASSERT_TRUE(reply.starts_with(first)) << first;
  EXPECT_EQ(rows[22], "line 22");

  // After the key the sentence goes on at column 1 of the bottom line, and the window scrolls
  // on under it: the reply's rows, read back with the wrap's blanks, are the reply.
  int top = 25;
  while (top > 1 && console.RowText(top) != first) --top;
  ASSERT_GT(top, 1) << console.ScreenText();
  std::string shown = first, written = first + " \n<MORE>";
  for (int row = top + 1; row <= 25 && !console.RowText(row).empty(); ++row) {
    EXPECT_NE(console.RowText(row).front(), ' ');
    shown += " " + console.RowText(row);
    bool wrapped = row < 25 && !console.RowText(row + 1).empty();  // ends in the wrap's blank
    written += console.RowText(row) + (wrapped ? " \n" : "\n");
  }
  EXPECT_EQ(shown, reply);
  EXPECT_EQ(console.RowText(top - 1), "line 22");
  const std::string& transcript = console.Transcript();
  EXPECT_EQ(transcript.substr(transcript.find("line 22\n") + 8), written);
}

TEST_F(PrinterTest, LineCountAsSetByItsOwners) {
  run.LineCount = 21;  // the title sequence's last pause comes after two more lines
  console.Tab();
  PrintLines(1);
  EXPECT_EQ(console.KeysLeft(), 1u);
  PrintLines(1);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(PrinterTest, OnlyTabEnterOrSpaceAnswersMore) {
  struct {
    const char* name;
    con::Key answer;
  } answers[] = {{"Tab", {9, 0}},
                 {"Enter", {13, 0}},
                 {"Space", {32, 0}},
                 {"a scan code 13 judged by itself", {0, 13}}};
  for (const auto& a : answers) {
    run.LineCount = 0;
    console.Type("qx").Extended(con::scan::kF1).Escape().Press(a.answer).Type("z");
    PrintLines(23);
    EXPECT_EQ(run.LineCount, 0) << a.name;
    EXPECT_EQ(console.KeysLeft(), 1u) << a.name << ": the key after the answer waits";
    EXPECT_EQ(con::ReadKey(), 'z');
  }
}

TEST_F(PrinterTest, OtherKeysLeaveThePauseInPlace) {
  console.Type("nyq").Extended(con::scan::kF10);
  EXPECT_THROW(PrintLines(23), con::ScriptEnded);
  EXPECT_EQ(run.LineCount, 23);
  EXPECT_EQ(Line(24), "<MORE>");
}

TEST_F(PrinterTest, KeysTypedBeforeThePauseNeverAnswerIt) {
  console.TypeAhead(" \r\t").Type("k");
  EXPECT_THROW(PrintLines(23), con::ScriptEnded);
  EXPECT_EQ(run.LineCount, 23) << "the waiting blank, Enter and Tab were thrown away";

  console.TypeAhead("\r").Type(" ");
  run.LineCount = 0;
  PrintLines(23);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(run.LineCount, 0);
}

TEST_F(PrinterTest, NormalColoursUseTheTwoTextRoles) {
  run.BackgroundColour = 1;
  run.TextColour = 14;
  con::TextColor(4);
  NormalColours();
  PrintText("x");
  EXPECT_EQ(console.AttributeAt(1, kTop), 0x1E);
}

TEST_F(PrinterTest, RefuseActionReadsAsOneSentenceAroundTheStem) {
  const std::string opening = ExpandUncut(msg::RefuseActionOpening, GameDictionaries());
  const std::string closing = ExpandUncut(msg::RefuseActionClosing, GameDictionaries());
  EXPECT_EQ(opening.back(), ' ') << "the stem begins a new word";
  EXPECT_EQ(closing.substr(0, 3), "ing") << "the stem reads as a word ending in -ing";

  console.ClearTranscript();
  RefuseAction("climb");
  std::string shown = console.Transcript();  // the wrap's line ends follow a blank
  for (std::size_t at; (at = shown.find(" \n")) != std::string::npos;) shown.erase(at + 1, 1);
  EXPECT_EQ(shown, opening + "climb" + closing + "\n");
}

TEST_F(PrinterTest, GameDictionariesHaveTheirSizes) {
  EXPECT_EQ(GameDictionaries().fragments.size(), kFragmentCount);
  EXPECT_EQ(GameDictionaries().words.size(), kWordCount);
}

}  // namespace
}  // namespace kob::text
