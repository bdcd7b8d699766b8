// The command line editor and the yes-or-no question, driven by scripted keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "core/state.h"
#include "platform/headless.h"
#include "shell/line_editor.h"
#include "support/fresh_program.h"
#include "text/ask_yes_no.h"

namespace kob::shell {
namespace {

using con::Key;

// A script written as pieces: text typed key by key, and single keys.
using Piece = std::variant<const char*, Key>;
// An extended key has character code 0 and carries the scan code in its second byte.
constexpr Key Ext(char scan) {
  return {0, static_cast<std::uint8_t>(scan)};
}
// Enter, Esc and Backspace are plain character codes with scan code 0.
constexpr Key kEnter{13, 0}, kEsc{27, 0}, kBackspace{8, 0};
const Key kUp = Ext(con::scan::kUp), kDown = Ext(con::scan::kDown), kLeft = Ext(con::scan::kLeft),
          kRight = Ext(con::scan::kRight), kHome = Ext(con::scan::kHome),
          kEnd = Ext(con::scan::kEnd), kIns = Ext(con::scan::kInsert),
          kDel = Ext(con::scan::kDelete), kCtrlLeft = Ext(con::scan::kCtrlLeft),
          kCtrlRight = Ext(con::scan::kCtrlRight), kF1 = Ext(con::scan::kF1),
          kF10 = Ext(con::scan::kF10);

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FreshProgram();
    run.WrapColumn = 70;
    // Screen row 25 is the window's row 24, which is why RowText(25) shows the line being edited.
    con::Window(1, 2, 80, 25);  // the text window of play; its row 24 is the command row
    con::GotoXY(1, 24);
  }

  // Text pieces are queued one key per character and Key pieces as single presses; all are queued
  // before the editor runs.
  void Script(const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces) {
      if (const auto* text = std::get_if<const char*>(&p)) {
        console.Type(*text);
      } else {
        console.Press(std::get<Key>(p));
      }
    }
  }

  // Types the script and returns the command the editor hands to the turn loop.
  std::string Edit(const std::vector<Piece>& pieces) {
    Script(pieces);
    LineEditor();
    return play.CommandLine.Str();
  }

  void FillHistory() {
    // Slot 1 holds the oldest entry "c1" and slot 10 the newest "c10"; the index starts at 1.
    for (int i = 1; i <= 10; ++i) run.CommandHistory[i] = "c" + std::to_string(i);
    run.HistoryIndex = 1;
  }

  con::Headless console;
};

TEST_F(EditorTest, EditingKeysShapeTheLine) {
  struct Case {
    const char* what;
    std::vector<Piece> keys;
    std::string line;
  } cases[] = {
      {"plain typing", {"take the torch", kEnter}, "take the torch"},
      {"a leading blank is refused", {"  look", kEnter}, "look"},
      {"blanks inside are kept", {"go  north ", kEnter}, "go  north "},
      {"backspace", {"lool", kBackspace, "k", kEnter}, "look"},
      {"backspace at the start", {"look", kHome, kBackspace, kEnter}, "look"},
      {"insert after Left", {"lok", kLeft, "o", kEnter}, "look"},
      {"Home", {"ook", kHome, "l", kEnter}, "look"},
      {"Ctrl+Left", {"ook", kCtrlLeft, "l", kEnter}, "look"},
      {"End", {"lk", kHome, kRight, "oo", kEnd, "s", kEnter}, "looks"},
      {"Ctrl+Right", {"ook", kHome, kCtrlRight, "s", kEnter}, "ooks"},
      {"Right stops at the end", {"loo", kRight, kRight, "k", kEnter}, "look"},
      {"Left stops at the start", {"ook", kLeft, kLeft, kLeft, kLeft, "l", kEnter}, "look"},
      {"Del under the cursor", {"loxok", kLeft, kLeft, kLeft, kDel, kEnter}, "look"},
      {"Del at the end", {"look", kDel, kEnter}, "look"},
      {"overwrite in the middle", {"lxok", kHome, kRight, kIns, "o", kEnter}, "look"},
      {"overwrite at the end appends", {"loo", kIns, "k", kEnter}, "look"},
      {"Ins twice inserts again", {"lok", kLeft, kIns, kIns, "o", kEnter}, "look"},
      {"a blank empties a one-letter line", {"x", kHome, " ", "look", kEnter}, "look"},
      {"a blank after one letter is kept", {"x", " ", "y", kEnter}, "x y"},
      {"Esc gives QUIT", {"take torch", kEsc}, "QUIT"},
      {"F10 gives QUIT", {"take", kF10}, "QUIT"},
      {"F1 gives HELP at once", {"take torch", kF1}, "HELP"},
      {"unknown extended keys are ignored",
       {"lo", Ext(60), Ext(13), Ext(27), "ok", kEnter},
       "look"},
      {"control keys are ignored", {"lo\t\x01\x1a\x7fok", kEnter}, "lo\x7fok"},
      {"code page 437 letters are typed", {"caf\x82", kEnter}, "caf\x82"},
  };
  for (const Case& c : cases) {
    // SetUp runs again per case so each script starts from a fresh program and the command row.
    SetUp();
    EXPECT_EQ(Edit(c.keys), c.line) << c.what;
  }
}

TEST_F(EditorTest, AFullLineTakesNoMoreCharactersInEitherMode) {
  const std::string full(kMaxCommandLength, 'a');
  // Once the line holds kMaxCommandLength characters, even overwriting an existing character at
  // Home is refused.
  EXPECT_EQ(Edit({full.c_str(), "bbb", kEnter}), full);
  EXPECT_EQ(Edit({full.c_str(), kHome, kIns, "b", kEnter}), full);
  // Deleting makes room again.
  EXPECT_EQ(Edit({full.c_str(), kBackspace, "b", kEnter}), full.substr(1) + "b");
}

TEST_F(EditorTest, AStrayPasteLeavesASaneLine) {
  std::string paste;
  // Since 37 and 255 share no factor, the 300 bytes cover every value from 1 to 255. CR, Esc and
  // NUL are then removed so the paste cannot end the line early.
  for (int i = 0; i < 300; ++i) paste += static_cast<char>(1 + (i * 37) % 255);
  paste.erase(std::remove(paste.begin(), paste.end(), '\r'), paste.end());
  paste.erase(std::remove(paste.begin(), paste.end(), '\x1b'), paste.end());
  paste.erase(std::remove(paste.begin(), paste.end(), '\0'), paste.end());
  // The paste may contain any other byte, yet the line must stay non-empty, at most 64 characters,
  // free of a leading blank and of control codes.
  const std::string line = Edit({paste.c_str(), kEnter});
  ASSERT_FALSE(line.empty());
  EXPECT_LE(line.size(), 64u);
  EXPECT_NE(line[0], ' ');
  for (char c : line) EXPECT_GT(static_cast<unsigned char>(c), 31) << "control code in line";
}

TEST_F(EditorTest, TheLineIsEchoedAfterThePromptAndTheCursorShowsTheMode) {
  Script({"look", kHome, kIns});
  // After this last key the script runs out and LineEditor throws ScriptEnded, leaving the screen
  // as it was mid-edit.
  console.Extended(con::scan::kRight);  // the script ends after this key
  EXPECT_THROW(LineEditor(), con::ScriptEnded);
  EXPECT_EQ(console.RowText(25), "> look");
  // After Ins the cursor is tall for overwrite mode; in insert mode it is normal.
  EXPECT_EQ(console.Cursor(), con::CursorShape::kTall);
  // The prompt "> " takes two columns, so Home then Right puts the cursor at column 4. At the end
  // of "look" in the second check it is at 2 + 4 + 1 = 7.
  EXPECT_EQ(console.CursorX(), 4);  // position 2 of the line, after the prompt

  SetUp();
  Script({"look"});
  EXPECT_THROW(LineEditor(), con::ScriptEnded);
  EXPECT_EQ(console.Cursor(), con::CursorShape::kNormal);
  EXPECT_EQ(console.CursorX(), 7);
}

TEST_F(EditorTest, EnterHidesTheCursorAndEndsTheLine) {
  EXPECT_EQ(Edit({"look", kEnter}), "look");
  // On Enter the cursor is hidden and the screen scrolls one row, so the finished line sits on row
  // 24 and row 25 is blank.
  EXPECT_EQ(console.Cursor(), con::CursorShape::kHidden);
  EXPECT_EQ(console.RowText(24), "> look");
  EXPECT_EQ(console.RowText(25), "");
}

TEST_F(EditorTest, AnEmptyEnterGivesAFreshPromptAndIsNotStored) {
  // A bare Enter and a lone blank, which is refused and so leaves the line empty, each leave a
  // bare prompt and store nothing; only "look" reaches the history.
  EXPECT_EQ(Edit({kEnter, " ", kEnter, "look", kEnter}), "look");
  EXPECT_EQ(run.CommandHistory[10].View(), "look");
  EXPECT_EQ(run.CommandHistory[9].View(), "");
  EXPECT_EQ(console.RowText(22), ">");
  EXPECT_EQ(console.RowText(23), ">");
  EXPECT_EQ(console.RowText(24), "> look");
}

TEST_F(EditorTest, EachPromptStartsAfresh) {
  play.FirstWord.Assign("TAKE");
  play.EchoWord.Assign("take");
  // LineCount is reset to 0 at the prompt, and the line end after the command brings it to 1.
  run.LineCount = 17;
  Edit({"x", kIns, kEnter});
  EXPECT_TRUE(play.FirstWord.empty());
  EXPECT_TRUE(play.EchoWord.empty());
  EXPECT_EQ(run.LineCount, 1);  // the line end after the command counts
  // Insert mode is back at the next prompt.
  EXPECT_EQ(Edit({"lok", kLeft, "o", kEnter}), "look");
}

TEST_F(EditorTest, HistoryRecallsInItsOrder) {
  struct Case {
    int ups, downs;
    std::string line;
  } cases[] = {
      {1, 0, "c10"},  {0, 1, "c2"},  {2, 0, "c9"},  {10, 0, "c1"},
      {11, 0, "c10"}, {0, 9, "c10"}, {0, 10, "c1"}, {3, 1, "c9"},
  };
  for (const Case& c : cases) {
    SetUp();
    FillHistory();
    for (int i = 0; i < c.ups; ++i) console.Press(kUp);
    for (int i = 0; i < c.downs; ++i) console.Press(kDown);
    EXPECT_EQ(Edit({kEnter}), c.line) << c.ups << " up, " << c.downs << " down";
  }
}

TEST_F(EditorTest, AnEnteredCommandBecomesTheNewestEntry) {
  FillHistory();
  Edit({"look", kEnter});
  EXPECT_EQ(run.CommandHistory[10].View(), "look");
  // A new entry shifts every slot down by one, dropping "c1" and putting the command in slot 10.
  // The index returns to 1.
  EXPECT_EQ(run.CommandHistory[1].View(), "c2");  // the oldest is gone
  EXPECT_EQ(run.HistoryIndex, 1);
  // The first Up recalls it; Esc and F1 are stored as QUIT and HELP.
  EXPECT_EQ(Edit({kUp, kEnter}), "look");
  Edit({"x", kEsc});
  Edit({kF1});
  EXPECT_EQ(run.CommandHistory[9].View(), "QUIT");
  EXPECT_EQ(run.CommandHistory[10].View(), "HELP");
}

TEST_F(EditorTest, ARecalledLineCanBeEdited) {
  FillHistory();
  run.CommandHistory[10].Assign("take torch");
  // Up recalls "take torch" and five Backspaces remove "torch".
  EXPECT_EQ(
      Edit({kUp, kBackspace, kBackspace, kBackspace, kBackspace, kBackspace, "spoon", kEnter}),
      "take spoon");
  EXPECT_EQ(run.HistoryIndex, 1);
}

class YesNoTest : public EditorTest {
 protected:
  // Counts the occurrences of " (Y/N) " in the transcript, which is the number of times the
  // question was put.
  int TimesAsked() const {
    const std::string& t = console.Transcript();
    int count = 0;
    for (auto at = t.find(" (Y/N) "); at != std::string::npos; at = t.find(" (Y/N) ", at + 1)) {
      ++count;
    }
    return count;
  }
};

TEST_F(YesNoTest, TakesTheFirstLetterAfterTheBlanks) {
  struct Case {
    std::vector<const char*> answers;
    std::string result;
    int asked;
  } cases[] = {
      {{"  yes please"}, "Y", 1},
      {{"y"}, "Y", 1},
      {{"N"}, "N", 1},
      {{"no way"}, "N", 1},
      {{""}, "", 2},
      {{"", "n"}, "N", 2},
      {{"maybe", "   ", "Y"}, "Y", 3},
      {{"\x82", "yes"}, "Y", 2},
  };
  for (const Case& c : cases) {
    SetUp();
    // The transcript is cleared so TimesAsked counts only this case.
    console.ClearTranscript();
    for (const char* a : c.answers) console.TypeLine(a);
    if (c.result.empty()) {
      EXPECT_THROW(text::AskYesNo("Do you like cheese?"), con::ScriptEnded);
    } else {
      EXPECT_EQ(text::AskYesNo("Do you like cheese?"), c.result);
      EXPECT_EQ(console.Cursor(), con::CursorShape::kHidden);
    }
    EXPECT_EQ(TimesAsked(), c.asked) << c.answers.front();
  }
}

// An answer typed before the question was on the screen (a move typed ahead as the game
// ended) is thrown away; the one typed after it counts. The question with UNDO does the same.
TEST_F(YesNoTest, KeysTypedAheadAnswerNothing) {
  // Keys queued before the question was shown are discarded, so the typed-ahead "n" answers
  // nothing and the question is put only once.
  console.TypeAhead("n\r").TypeLine("y");
  EXPECT_EQ(text::AskYesNo("Do you like cheese?"), "Y");
  EXPECT_EQ(TimesAsked(), 1);
  SetUp();
  console.TypeAhead("n\r").TypeLine("u");
  EXPECT_EQ(text::AskYesNoOrUndo("Do you like cheese?"), "U");
}

TEST_F(YesNoTest, AsksOnTheCommandRowAndCountsLinesAfresh) {
  run.LineCount = 20;
  console.TypeLine("y");
  text::AskYesNo("Do you like cheese?");
  // The question and the echoed answer share the command row, and LineCount is reset to 0.
  EXPECT_EQ(console.RowText(24), "Do you like cheese? (Y/N) y");
  EXPECT_EQ(run.LineCount, 0);
}

}  // namespace
}  // namespace kob::shell
