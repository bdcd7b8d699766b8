// The status line on row 1: the title, the score at column 68, and the window left ready.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/state.h"
#include "kob/world_text.h"
#include "platform/console.h"
#include "story/score.h"
#include "story/status_line.h"
#include "story/world_fixture.h"
#include "text/printer.h"

namespace kob::story {
namespace {

// Fixture for the row-1 status line. Tests read the console model's rows, attributes and cursor
// after drawing.
class StatusLineTest : public WorldFixture {
 protected:
  StatusLineTest() { run.WrapColumn = 70; }  // the titles are printed as in play
};

// The score starts at column 68 after titles of up to 67 characters. A 69-character title pushes
// it to column 70, one column after the title with no gap. With lengths 0 to 66 the columns in
// between are blanks.
TEST_F(StatusLineTest, PutsTheScoreAtColumn68UnlessTheTitleRunsOn) {
  struct Case {
    int titleLength;
    int scoreColumn;
  } cases[] = {{0, 68}, {12, 68}, {66, 68}, {67, 68}, {69, 70}};
  game.PuzzleScore[2] = 25;
  for (const Case& c : cases) {
    std::string title(c.titleLength, 'T');
    DrawStatusLine(title);
    std::string row = console.Row(1);
    EXPECT_EQ(row.substr(0, c.titleLength), title) << c.titleLength;
    EXPECT_EQ(row.find("Score:25"), static_cast<std::size_t>(c.scoreColumn - 1)) << c.titleLength;
    EXPECT_EQ(row.find_first_not_of(' ', c.titleLength), c.scoreColumn - 1u) << c.titleLength;
  }
}

TEST_F(StatusLineTest, LeavesTheTextWindowReadyAtTheBottomRow) {
  run.StatusBackground = 7;
  run.StatusTextColour = 0;
  run.BackgroundColour = 1;
  run.TextColour = 14;
  DrawStatusLine("Dungeon");
  // Attribute bytes hold the background in the high nibble and the text colour in the low one: 7
  // and 0 give 0x70 here, and 1 and 14 give 0x1E below.
  EXPECT_EQ(console.AttributeAt(1, 1), 0x70);
  EXPECT_EQ(console.AttributeAt(70, 1), 0x70);
  EXPECT_EQ(console.CursorX(), 1);
  EXPECT_EQ(console.CursorY(), 25);
  con::Write("x");
  EXPECT_EQ(console.AttributeAt(1, 25), 0x1E);
  // The text window is rows 2 to 25: a line end on the bottom row scrolls row 25 up to 24
  // and leaves the status line alone.
  con::WriteLine();
  EXPECT_EQ(console.RowText(24), "x");
  EXPECT_EQ(console.RowText(1).substr(0, 7), "Dungeon");
}

TEST_F(StatusLineTest, ClearsTheRowOnlyWhenAsked) {
  // Opens a window on row 1 alone so the 79 x's fill the status row.
  con::Window(1, 1, 80, 1);
  con::Write(std::string(79, 'x'));
  DrawStatusLine("Cave");
  // "Cave" plus 63 spaces is 67 characters, so "Score:0" fills columns 68 to 74 and the old x's
  // remain in 75 to 79.
  EXPECT_EQ(console.RowText(1), "Cave" + std::string(63, ' ') + "Score:0xxxxx")
      << "without the clear flag, old text stays past the score";
  play.StatusClear = true;
  DrawStatusLine("Cave");
  EXPECT_EQ(console.RowText(1), "Cave" + std::string(63, ' ') + "Score:0");
  // The clear flag is used up by one draw.
  EXPECT_FALSE(play.StatusClear);
}

// Each case starts from a fresh GameState. Object 12 is held or not as the case's torch flag says.
// The intro and dark titles replace the room title, but room 48 at GorillaState 4 uses its second
// title even in the dark.
TEST_F(StatusLineTest, ChoosesTheTitleForWhereThePlayerIs) {
  struct Case {
    const char* name;
    Byte room;
    bool torch;
    Byte gorillaState;
    std::string_view title;
  } cases[] = {
      {"the intro", kIntroRoom, false, 0, worldtext::IntroTitle},
      {"the dark dungeon", 42, false, 0, worldtext::DarkTitle},
      {"the dungeon by torchlight", 42, true, 0, worldtext::RoomTitle[42]},
      {"the square by day", 1, false, 0, worldtext::RoomTitle[1]},
      {"the cellar, hatch open", 48, true, 2, worldtext::RoomTitle[48]},
      {"the tidied cellar", 48, true, 4, worldtext::Room48Title2},
      {"the tidied cellar in the dark", 48, false, 4, worldtext::Room48Title2},
  };
  for (const Case& c : cases) {
    game = GameState{};
    game.CurrentRoom = c.room;
    game.ObjectHeld[12] = c.torch ? kCarried : kNotHeld;
    game.GorillaState = c.gorillaState;
    EXPECT_EQ(StatusTitle(), c.title) << c.name;
  }
  std::set<std::string_view> distinct = {worldtext::IntroTitle, worldtext::DarkTitle,
                                         worldtext::RoomTitle[42], worldtext::RoomTitle[48],
                                         worldtext::Room48Title2};
  // All five expected titles differ, so each case can fail on its own.
  EXPECT_EQ(distinct.size(), 5u) << "the cases above tell the titles apart";

  game = GameState{};
  game.CurrentRoom = 1;
  StatusLine();
  // The stored title is expanded through the game dictionaries before it is compared with row 1.
  std::string title = text::ExpandUncut(worldtext::RoomTitle[1], text::GameDictionaries());
  EXPECT_EQ(console.RowText(1).substr(0, title.size()), title);
}

}  // namespace
}  // namespace kob::story
