// The start of the program and of a game: the title screen, the country question, the
// notice screen, KOB.000, and the second game of a run.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/state.h"
#include "kob/msg/startup.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "shell/data_file.h"
#include "shell/notice_screen.h"
#include "shell/title_screen.h"
#include "shell_fixture.h"
#include "support/transcript.h"
#include "text/printer.h"

namespace kob::shell {
namespace {

using testing::Plain;
using testing::WithoutLineEnds;

// True when needle occurs anywhere in haystack.
bool Contains(const std::string& haystack, std::string_view needle) {
  return haystack.find(needle) != std::string::npos;
}

class StartUpTest : public ShellTest {
 protected:
  // Copies KOB.000 from the build's data directory into the temporary current directory that
  // ShellTest made.
  void PutDataFile() {
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000", "KOB.000");
  }
  // Finds the screen row holding `text`; 0 when no row does.
  int RowWith(std::string_view text) {
    // Scans rows 1 to 25 and returns the first match.
    for (int y = 1; y <= 25; ++y)
      if (Contains(Console().Row(y), text)) return y;
    return 0;
  }
};

// Keys other than a or b are skipped, and keysLeft counts the keys still unread after the answer.
// Example: in "qa b" the q is skipped, a answers, and " b" leaves 2; in "Bb" one b is left.
TEST_F(StartUpTest, TheCountryQuestionWaitsForAOrB) {
  struct Case {
    const char* keys;
    bool usa;
    std::size_t keysLeft;
  } cases[] = {
      {"a", true, 0},
      {"A", true, 0},
      {"b", false, 0},
      {"B", false, 0},
      {"xyz1 b", false, 0},
      {"\r\x1b"
       "c?A",
       true, 0},
      {"qa b", true, 2},
      {"Bb", false, 1},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh RunState, with keys typed on its own console.
    run = RunState{};
    con::Headless console;
    console.Type(c.keys);
    AskCountry();
    EXPECT_EQ(run.UsaPlayer, c.usa) << c.keys;
    EXPECT_EQ(console.KeysLeft(), c.keysLeft) << c.keys;
  }
}

TEST_F(StartUpTest, AMonochromeDisplayShowsTheStatusLineInReverse) {
  // With these configured colours, a colour display gives a status background of 4 and status text
  // of 11. Monochrome replaces them with 7 and 0, while the text colour is 14 either way.
  Put("KOB.CFG", "colours\r\nlabel\r\n1\r\n-\r\n14\r\n-\r\n4\r\n-\r\n11\r\n-\r\n15\r\n");
  for (bool monochrome : {false, true}) {
    run = RunState{};
    Console().SetMonochrome(monochrome);
    Console().Type("b");
    StartUp();
    EXPECT_EQ(run.StatusBackground, monochrome ? 7 : 4) << monochrome;
    EXPECT_EQ(run.StatusTextColour, monochrome ? 0 : 11) << monochrome;
    EXPECT_EQ(run.TextColour, 14) << monochrome;
  }
}

// These values are set beforehand so that StartUp can be seen resetting them. After StartUp the
// save file name is the current directory, the wrap column is 70, no data is loaded yet, and "a"
// has made a USA player.
TEST_F(StartUpTest, PreparesTheRunOnce) {
  game.TrollGone = 1;
  run.CommandHistory[10] = "look";
  run.HistoryIndex = 7;
  Console().Type("a");
  StartUp();
  EXPECT_EQ(game.TrollGone, 0) << "the troll is back for a new run";
  EXPECT_TRUE(run.CommandHistory[10].empty());
  EXPECT_EQ(run.HistoryIndex, 1);
  EXPECT_EQ(run.SaveFileName, Directory());
  EXPECT_EQ(run.WrapColumn, 70);
  EXPECT_FALSE(run.DataLoaded);
  EXPECT_TRUE(run.UsaPlayer);
  EXPECT_EQ(Console().Cursor(), con::CursorShape::kHidden);
}

TEST_F(StartUpTest, TheTitleScreenShowsTheLetteringTheVersionAndTheQuestion) {
  // Rows 3 to 9 must each hold character 219 and span at most 76 columns from their first
  // non-blank.
  run.WrapColumn = 80;
  ShowTitleScreen();
  for (int y = 3; y <= 9; ++y) {
    std::string row = Console().RowText(y);
    EXPECT_NE(row.find(static_cast<char>(219)), std::string::npos) << "row " << y;
    EXPECT_LE(row.size() - row.find_first_not_of(' '), 76u) << "row " << y;
  }
  // Row strings are 0-based while columns are 1-based. substr(32, 13) is columns 33 to 45, and
  // index 13 is column 14.
  EXPECT_EQ(Console().Row(11).substr(32, 13), "Version  4.03");
  EXPECT_EQ(Console().Row(10).find_first_not_of(' '), 13u) << "the rights notice at column 14";
  int choices = RowWith(". United States of America");
  ASSERT_GT(choices, 0);
  std::string row = Console().Row(choices);
  // Index 9 puts the A at column 10, which carries the highlight; column 12 is back in the text
  // colour.
  EXPECT_EQ(row.find('A'), 9u);
  EXPECT_EQ(Console().AttributeAt(10, choices), run.HighlightColour);
  EXPECT_EQ(Console().AttributeAt(12, choices), run.TextColour);
  EXPECT_NE(row.find("B. Rest of the world"), std::string::npos);
}

TEST_F(StartUpTest, TheNoticeScreenGivesTheAddressForTheCountry) {
  // Both countries are checked, and the transcript is cleared at the end of each pass so the next
  // one's checks see only its own screen.
  for (bool usa : {false, true}) {
    run = RunState{};
    run.UsaPlayer = usa;
    ShowNoticeScreen();
    // The whole notice fits the screen: the title at column 31 is still on it, underlined.
    int title = 0;
    // substr(30, 13) is columns 31 to 43. The row below must be 30 blanks followed by 13 of
    // character 223.
    for (int y = 1; y <= 24 && !title; ++y)
      if (Console().Row(y).substr(30, 13) == "MOLVERANE KOB") title = y;
    ASSERT_GT(title, 0) << "usa " << usa;
    EXPECT_EQ(Console().RowText(title + 1),
              std::string(30, ' ') + std::string(13, static_cast<char>(223)));
    EXPECT_GT(RowWith("Foreign orders: Please see Section B of HELP."), 0);
    int noCalls = RowWith("No calls please!");
    // The "No calls please!" line appears only for a player outside the USA.
    EXPECT_EQ(noCalls > 0, !usa) << usa;
    if (noCalls > 0) {
      // The +1 turns the 0-based find into the 1-based column that AttributeAt takes.
      int x = static_cast<int>(Console().Row(noCalls).find("No calls")) + 1;
      EXPECT_EQ(Console().AttributeAt(x, noCalls), run.HighlightColour);
    }
    std::string screen = WithoutLineEnds(Console().Transcript());
    EXPECT_TRUE(Contains(screen, Plain(usa ? msg::ShareNoticeUsa : msg::ShareNoticeHome)));
    EXPECT_TRUE(Contains(screen, "Also available by the same author: VORNIX. Type HELP"));
    Console().ClearTranscript();
  }
}

// No data file is put in the directory, so StartNewGame must end the program with ExitRequest code
// 1. The error is followed by the directory name, and the cursor is set back to normal.
TEST_F(StartUpTest, AMissingDataFileEndsTheProgramWithCode1) {
  Console().Type("b");
  StartUp();
  try {
    StartNewGame();
    FAIL() << "the game went on without its data";
  } catch (const sys::ExitRequest& exit) {
    EXPECT_EQ(exit.code, 1);
  }
  std::string screen = WithoutLineEnds(Console().Transcript());
  EXPECT_TRUE(Contains(screen, Plain(msg::DataFileReadError) + Directory()));
  EXPECT_EQ(Console().Cursor(), con::CursorShape::kNormal);
}

// The first game reads KOB.000 and says "Please wait..". The file is then removed and the state
// altered, so a second read would fail. The kept IntroText and TrollGone prove that the second
// game reused the data, and the Enter key must be consumed.
TEST_F(StartUpTest, TheSecondGameNeitherWaitsNorReadsTheDataFileAgain) {
  PutDataFile();
  Console().Type("a").Enter();
  StartUp();
  StartNewGame();
  EXPECT_TRUE(Contains(Console().Transcript(), "Please wait.."));
  EXPECT_EQ(game.CurrentRoom, 42);
  EXPECT_FALSE(loaded.IntroText[1].empty());

  std::filesystem::remove("KOB.000");
  game.TrollGone = 1;
  loaded.IntroText[1] = "kept from the first game";
  run.LineCount = 0;  // as the question whether to play again leaves it
  Console().ClearTranscript();
  Console().Enter();
  StartNewGame();
  EXPECT_FALSE(Contains(Console().Transcript(), "Please wait.."));
  EXPECT_EQ(loaded.IntroText[1], "kept from the first game");
  EXPECT_EQ(game.TrollGone, 1);
  EXPECT_EQ(game.CurrentRoom, 42);
  EXPECT_EQ(Console().KeysLeft(), 0u);
}

TEST_F(StartUpTest, ANewGameEndsWithAlanInTheDungeon) {
  PutDataFile();
  Console().Type("b").Enter();
  StartUp();
  StartNewGame();
  // A new game puts the player in room 42 with AlanState 1, the events not armed and Handled at 1.
  EXPECT_EQ(game.CurrentRoom, 42);
  EXPECT_EQ(game.AlanState, 1);
  EXPECT_FALSE(play.EventsArmed);
  EXPECT_EQ(play.Handled, 1);
  EXPECT_EQ(run.WrapColumn, 70);
  std::string screen = WithoutLineEnds(Console().Transcript());
  EXPECT_TRUE(Contains(screen, Plain(msg::RightsLineOpening) + run.AuthorLine.Str()));
  EXPECT_TRUE(screen.ends_with(Plain(msg::AlanGreeting))) << screen;
  // find equal to rfind means at most one "<MORE>", since both also return npos when there is
  // none.
  EXPECT_EQ(screen.find("<MORE>"), screen.rfind("<MORE>"))
      << "the intro, the dungeon and the greeting fit between two pauses";
  EXPECT_NE(Console().Row(1).find("Score:0"), std::string::npos);
}

}  // namespace
}  // namespace kob::shell
