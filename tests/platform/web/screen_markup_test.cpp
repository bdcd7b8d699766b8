// The screen as HTML: every cell shown once, its colours named, its glyph in Unicode.
#include "platform/web/screen_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kob::con {
namespace {

// The markup of row `y` (1-based): the text between its <div> and </div>.
std::string RowOf(const std::string& markup, int y) {
  // Each pass jumps 6 characters past the next "</div>", so y - 1 passes land on the start of row
  // y; for y = 1 no pass runs and start becomes 5.
  std::size_t start = 0;
  for (int row = 1; row < y; ++row) start = markup.find("</div>", start) + 6;
  start += 5;  // "<div>"
  return markup.substr(start, markup.find("</div>", start) - start);
}

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

// A fresh Screen is one "<div>" per row, and each row is a single run of 80 blanks in the f7 b0
// classes.
TEST(ScreenMarkupTest, ABlankScreenIsTwentyFiveGreyRows) {
  std::string markup = ScreenMarkup(Screen());
  std::size_t rows = 0;
  // Searching again from at + 1 moves past the match just counted, so each "<div>" is counted
  // once.
  for (std::size_t at = markup.find("<div>"); at != std::string::npos;
       at = markup.find("<div>", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, 25u);
  for (int y : {1, 13, 25})
    EXPECT_EQ(RowOf(markup, y), "<span class=\"f7 b0\">" + Blanks(80) + "</span>");
}

// Each case writes `bytes` from column 1 of row 1 in the given colours; row 1 must then match
// `expectedRow1`.
struct Case {
  const char* what;
  int text, background;
  std::string bytes;
  std::string expectedRow1;
};

// The trailing blanks show the arithmetic: "Dungeon" fills 7 cells, leaving 80 - 7 = 73. Adding
// 128 to the text colour adds the class k but keeps f7. When the colours stay 7 on 0, the text and
// the blanks share one span.
TEST(ScreenMarkupTest, RunsOfColourAndTheirGlyphs) {
  const std::vector<Case> cases = {
      {"white on blue from column 1", 15, 1, "Dungeon",
       "<span class=\"f15 b1\">Dungeon</span><span class=\"f7 b0\">" + Blanks(73) + "</span>"},
      {"blinking text", 7 + 128, 0, "Please wait..",
       "<span class=\"f7 b0 k\">Please wait..</span><span class=\"f7 b0\">" + Blanks(67) +
           "</span>"},
      {"the characters HTML reserves", 7, 0, "<a & b>",
       "<span class=\"f7 b0\">&lt;a &amp; b&gt;" + Blanks(73) + "</span>"},
      {"block and box characters", 14, 4, "\xDF\xDB\xC4\xB3",
       "<span class=\"f14 b4\"><i class=\"x x-upper\">\xE2\x96\x80</i><i class=\"x x-full\">"
       "\xE2\x96\x88</i>\xE2\x94\x80\xE2\x94\x82</span>"
       "<span class=\"f7 b0\">" +
           Blanks(76) + "</span>"},
      {"symbols below 32 and a letter above 127", 2, 0, std::string("\x01\x03\x82", 3),
       "<span class=\"f2 b0\">\xE2\x98\xBA\xE2\x99\xA5\xC3\xA9</span><span class=\"f7 b0\">" +
           Blanks(77) + "</span>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen screen;
    screen.SetTextColour(c.text);
    screen.SetBackground(c.background);
    screen.Write(c.bytes);
    EXPECT_EQ(RowOf(ScreenMarkup(screen), 1), c.expectedRow1);
  }
}

TEST(ScreenMarkupTest, EveryFullAndHalfBlockIsDrawnAsABoxAndNoOtherCharacter) {
  const std::vector<std::pair<std::uint8_t, std::string>> blocks = {
      {219, "x-full"}, {220, "x-lower"}, {221, "x-left"}, {222, "x-right"}, {223, "x-upper"}};
  // Bytes 1 to 255 are each written alone. Only 219 to 223 may produce an <i> box, each with its
  // own class name.
  for (int byte = 1; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    Screen screen;
    screen.WriteByte(static_cast<std::uint8_t>(byte));
    std::string row = RowOf(ScreenMarkup(screen), 1);
    std::string expected;
    for (const auto& [block, name] : blocks) {
      if (block == byte) expected = "<i class=\"x " + name + "\">";
    }
    if (expected.empty()) {
      EXPECT_EQ(row.find("<i"), std::string::npos);
    } else {
      EXPECT_NE(row.find(expected), std::string::npos);
    }
  }
}

TEST(ScreenMarkupTest, AColourChangeInTheMiddleOfARowStartsANewRun) {
  // Here "> " fills 2 cells, "LOOK" 4 and "!" 1, so 73 blanks remain. The "!" returns to colour 7,
  // so it joins the trailing blanks in one run.
  Screen screen;
  screen.GotoXY(1, 25);
  screen.Write("> ");
  screen.SetTextColour(15);
  screen.Write("LOOK");
  screen.SetTextColour(7);
  screen.Write("!");
  EXPECT_EQ(RowOf(ScreenMarkup(screen), 25),
            "<span class=\"f7 b0\">&gt; </span><span class=\"f15 b0\">LOOK</span>"
            "<span class=\"f7 b0\">!" +
                Blanks(73) + "</span>");
}

}  // namespace
}  // namespace kob::con
