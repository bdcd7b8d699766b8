// The screen model as the game sees it through the console: windows, wrapping, scrolling,
// clearing, numbers and colours per cell.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/headless.h"

namespace kob::con {
namespace {

class ScreenTest : public ::testing::Test {
 protected:
  // Fills the whole screen with dots, so that a write outside the window shows.
  void FillWithDots() {
    Window(1, 1, kScreenWidth, kScreenHeight);
    for (int i = 0; i < kScreenWidth * kScreenHeight - 1; ++i) WriteChar('.');
  }
  Headless console;
};

TEST_F(ScreenTest, WritingWrapsAtTheWindowsRightEdge) {
  FillWithDots();
  Window(10, 5, 19, 8);
  Write("ABCDEFGHIJKL");
  EXPECT_EQ(console.RowText(5).substr(8, 12), ".ABCDEFGHIJ.");
  EXPECT_EQ(console.RowText(6).substr(8, 12), ".KL.........");
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(console.CursorX(), 12);
  EXPECT_EQ(console.CursorY(), 6);
}

TEST_F(ScreenTest, ALineEndOnTheLastRowScrollsOnlyTheWindow) {
  FillWithDots();
  Window(11, 3, 20, 5);
  ClrScr();
  Write("one\r\ntwo\r\nthree");
  TextBackground(1);
  Write("\r\nfour");
  EXPECT_EQ(console.RowText(2).substr(9, 12), "............");
  EXPECT_EQ(console.RowText(3).substr(9, 12), ".two       .");
  EXPECT_EQ(console.RowText(4).substr(9, 12), ".three     .");
  EXPECT_EQ(console.RowText(5).substr(9, 12), ".four      .");
  EXPECT_EQ(console.RowText(6).substr(9, 12), "............");
  // The new last row is cleared in the background of the moment; the scrolled rows keep theirs.
  EXPECT_EQ(BackgroundOf(console.AttributeAt(20, 5)), 1);
  EXPECT_EQ(BackgroundOf(console.AttributeAt(20, 4)), 0);
  EXPECT_EQ(WhereY(), 3);
}

TEST_F(ScreenTest, AWrapOnTheLastRowScrollsTheWindow) {
  Window(1, 24, 80, 25);
  Write("first");
  GotoXY(1, 2);
  Write(std::string(80, 'x'));
  EXPECT_EQ(console.RowText(24), std::string(80, 'x'));
  EXPECT_EQ(console.RowText(25), "");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(ScreenTest, LineEndsAndBackspaceMoveTheCursorOnly) {
  Write("abcdef\rX\bY\nZ");
  EXPECT_EQ(console.RowText(1), "Ybcdef");
  EXPECT_EQ(console.RowText(2), " Z");
}

TEST_F(ScreenTest, ClrEolStopsAtTheWindowsEdge) {
  FillWithDots();
  Window(5, 10, 14, 12);
  GotoXY(4, 2);
  ClrEol();
  EXPECT_EQ(console.RowText(11).substr(3, 12), "....       .");
  EXPECT_EQ(WhereX(), 4);
  EXPECT_EQ(console.RowText(10).substr(3, 12), "............");
}

TEST_F(ScreenTest, ClrScrClearsTheWindowAndHomesTheCursor) {
  FillWithDots();
  Window(2, 2, 3, 3);
  GotoXY(2, 2);
  ClrScr();
  EXPECT_EQ(console.RowText(1).substr(0, 4), "....");
  EXPECT_EQ(console.RowText(2).substr(0, 4), ".  .");
  EXPECT_EQ(console.RowText(3).substr(0, 4), ".  .");
  EXPECT_EQ(console.RowText(4).substr(0, 4), "....");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
}

TEST_F(ScreenTest, PositionsOutsideTheWindowAreIgnored) {
  Window(10, 10, 20, 15);
  GotoXY(3, 4);
  GotoXY(12, 1);  // beyond the window's width
  GotoXY(0, 2);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 4);
  Window(70, 1, 81, 5);  // does not fit the screen: the window stays
  Window(5, 5, 4, 6);    // left of its own left edge
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(ActiveScreen().WindowLeft(), 10);
  EXPECT_EQ(ActiveScreen().WindowRight(), 20);
}

TEST_F(ScreenTest, NumbersAreRightAlignedInTheirWidth) {
  struct Case {
    long value;
    int width;
    const char* shown;
  } cases[] = {
      {5, 0, "5"},         {42, 5, "   42"}, {-7, 3, " -7"},
      {12345, 3, "12345"}, {0, 1, "0"},      {-1, 0, "-1"},
  };
  for (const Case& c : cases) {
    ClrScr();
    WriteNumber(c.value, c.width);
    EXPECT_EQ(console.RowText(1), c.shown) << c.value << ":" << c.width;
    EXPECT_EQ(WhereX(), static_cast<int>(std::string(c.shown).size()) + 1);
  }
}

TEST_F(ScreenTest, EveryCellKeepsTheColoursItWasWrittenIn) {
  struct Case {
    int text, background;
    std::uint8_t attribute;
  } cases[] = {
      {7, 0, 0x07},        // the console's start
      {14, 1, 0x1E},       // yellow on blue
      {7 + 128, 1, 0x97},  // blinking grey on blue
      {15, 7, 0x7F},       // white on grey
      {20, 9, 0x94},       // above 15 blinks with the low bits; background keeps 3 bits
      {0, 7, 0x70},        // the monochrome status line: black on grey
  };
  int x = 1;
  for (const Case& c : cases) {
    TextColor(c.text);
    TextBackground(c.background);
    WriteChar('#');
    EXPECT_EQ(console.AttributeAt(x++, 1), c.attribute) << c.text << " on " << c.background;
  }
  // Earlier cells are not repainted by later colours.
  EXPECT_EQ(console.AttributeAt(2, 1), 0x1E);
}

TEST_F(ScreenTest, BoxCharactersReadAsUnicode) {
  Write("\xC9\xCD\xBB \xDF\xDB\xB0 \x82t\x82");
  EXPECT_EQ(console.RowUtf8(1), "╔═╗ ▀█░ été");
}

TEST_F(ScreenTest, TheCursorShapeIsPartOfTheScreen) {
  EXPECT_EQ(console.Cursor(), CursorShape::kNormal);
  SetCursorShape(CursorShape::kHidden);
  EXPECT_EQ(console.Cursor(), CursorShape::kHidden);
  SetCursorShape(CursorShape::kTall);
  EXPECT_EQ(console.Cursor(), CursorShape::kTall);
}

// A front end skips a presentation when the screen equals the one it showed last, so every
// difference that shows must make two screens unequal.
TEST(ScreenEqualityTest, EveryVisibleDifferenceCounts) {
  const struct {
    const char* name;
    void (*change)(Screen&);
  } cases[] = {
      {"a cell's glyph", [](Screen& s) { s.Write("x"); }},
      {"a cell's colour",
       [](Screen& s) {
         s.SetTextColour(14);
         s.Write(" ");
       }},
      {"the last cell of the screen",
       [](Screen& s) {
         s.GotoXY(kScreenWidth, kScreenHeight);
         s.SetBackground(1);
         s.ClrEol();
         s.GotoXY(1, 1);
       }},
      {"the cursor's column", [](Screen& s) { s.GotoXY(2, 1); }},
      {"the cursor's row", [](Screen& s) { s.GotoXY(1, 2); }},
      {"the window", [](Screen& s) { s.SetWindow(1, 2, kScreenWidth, kScreenHeight); }},
      {"the colours to come", [](Screen& s) { s.SetBackground(4); }},
      {"the cursor's shape", [](Screen& s) { s.SetCursorShape(CursorShape::kTall); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen changed;
    c.change(changed);
    EXPECT_FALSE(changed == Screen());
    Screen copy = changed;
    EXPECT_TRUE(copy == changed);
  }
}

}  // namespace
}  // namespace kob::con
