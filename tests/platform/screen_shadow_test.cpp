// Drawing only what changed: which cells a presentation draws, and that the terminal never
// keeps a stale cell however the screen changes between presentations.
#include "platform/screen_shadow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/random_screen_change.h"

namespace kob::con {
namespace {

using Position = std::pair<int, int>;

// The cells a presentation drew, as (x, y).
std::set<Position> Drawn(ScreenShadow& shadow, const Screen& screen) {
  std::set<Position> drawn;
  const int count = shadow.Update(screen, [&](int x, int y, const Cell&) { drawn.insert({x, y}); });
  EXPECT_EQ(count, static_cast<int>(drawn.size()));
  return drawn;
}

// A screen of a few words in two colours, as a game shows it between turns.
Screen Typical() {
  Screen screen;
  screen.SetBackground(1);
  screen.Write("Dungeon                                    Score: 0");
  screen.SetBackground(0);
  screen.GotoXY(1, 24);
  screen.Write("You are chained to the wall.\r\n> ");
  return screen;
}

TEST(ScreenShadowTest, OnlyTheCellsThatDifferFromTheTerminalAreDrawn) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> change;
    std::set<Position> drawn;
  } cases[] = {
      {"nothing changed", [](Screen&) {}, {}},
      {"a letter typed at the prompt", [](Screen& s) { s.Write("n"); }, {{3, 25}}},
      {"the same letter written over itself",
       [](Screen& s) {
         s.GotoXY(1, 24);
         s.Write("Y");
       },
       {}},
      {"the same letter in another colour",
       [](Screen& s) {
         s.GotoXY(1, 24);
         s.SetTextColour(14);
         s.Write("Y");
       },
       {{1, 24}}},
      {"a blank in another background",
       [](Screen& s) {
         s.GotoXY(80, 12);
         s.SetBackground(4);
         s.Write(" ");
       },
       {{80, 12}}},
      {"only the cursor moved", [](Screen& s) { s.GotoXY(40, 3); }, {}},
      {"a word wrapped onto the next row",
       [](Screen& s) {
         s.GotoXY(79, 2);
         s.Write("abc");  // wraps at the window's edge
       },
       {{79, 2}, {80, 2}, {1, 3}}},
  };
  for (const Case& c : cases) {
    Screen screen = Typical();
    ScreenShadow shadow;
    Drawn(shadow, screen);
    c.change(screen);
    EXPECT_EQ(Drawn(shadow, screen), c.drawn) << c.what;
  }
}

TEST(ScreenShadowTest, AFirstOrForcedPresentationDrawsEveryCell) {
  const Screen screen = Typical();
  ScreenShadow shadow;
  EXPECT_FALSE(shadow.Valid());
  EXPECT_EQ(Drawn(shadow, screen).size(), std::size_t{kScreenWidth * kScreenHeight});
  EXPECT_TRUE(shadow.Valid());
  EXPECT_TRUE(Drawn(shadow, screen).empty());
  shadow.Invalidate();  // a resize, a return from suspension, a notice over the game
  EXPECT_EQ(Drawn(shadow, screen).size(), std::size_t{kScreenWidth * kScreenHeight});
}

TEST(ScreenShadowTest, AScrolledWindowIsMovedAndOnlyWhatIsNewDrawn) {
  Screen screen = Typical();
  screen.SetWindow(1, 2, 80, 25);
  for (int toes = 1; toes <= 24; ++toes) {
    screen.Write("The troll counts his toes: " + std::to_string(toes) + ".\r\n");
  }
  ScreenShadow shadow;
  shadow.Update(screen, [](int, int, const Cell&) {});
  screen.Write("He gets a different answer.\r\n");  // the window moves up one row
  screen.SetWindow(1, 1, 80, 1);
  screen.Write("Troll Bridge");  // and the status line shows another room

  struct Case {
    const char* what;
    bool terminalMoves;
    int rowsDrawn;
  } cases[] = {{"a terminal that moves rows", true, 2}, {"one that cannot", false, 24}};
  const std::string reply = "He gets a different answer.";
  const int newLetters =
      static_cast<int>(reply.size() - std::count(reply.begin(), reply.end(), ' '));
  for (const Case& c : cases) {
    ScreenShadow copy = shadow;
    std::vector<std::array<int, 3>> moves;
    std::set<int> rows;
    const int drawn = copy.Update(
        screen,
        [&](int top, int bottom, int by, const Cell&) {
          moves.push_back({top, bottom, by});
          return c.terminalMoves;
        },
        [&](int, int y, const Cell&) { rows.insert(y); });
    // Rows 3 to 24 move up one; the blank last row is as it was.
    EXPECT_EQ(moves, (std::vector<std::array<int, 3>>{{2, 24, 1}})) << c.what;
    EXPECT_EQ(static_cast<int>(rows.size()), c.rowsDrawn) << c.what;
    EXPECT_TRUE(rows.count(1) && rows.count(24)) << c.what;  // the status, the reply's new row
    if (c.terminalMoves) {
      // The status line's new letters and the new row's letters: its blanks came with the move.
      EXPECT_EQ(drawn, static_cast<int>(std::string("Troll Bridge").size()) + newLetters) << c.what;
    }
  }
}

// A terminal that remembers what was drawn on it; an erase leaves rubbish that only a full
// redraw may hide.
struct FakeTerminal {
  std::array<Cell, kScreenWidth * kScreenHeight> cells;
  FakeTerminal() { Erase(); }
  void Erase() { cells.fill(Cell{'?', 0x4E}); }
  void Draw(int x, int y, const Cell& cell) { cells[(y - 1) * kScreenWidth + (x - 1)] = cell; }
  void MoveUp(int top, int bottom, int by, const Cell& blank) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = 1; x <= kScreenWidth; ++x) {
        Cell& cell = cells[(y - 1) * kScreenWidth + (x - 1)];
        cell = y + by <= bottom ? cells[(y + by - 1) * kScreenWidth + (x - 1)] : blank;
      }
    }
  }
  bool Shows(const Screen& screen, std::string& firstStale) const {
    for (int y = 1; y <= kScreenHeight; ++y) {
      for (int x = 1; x <= kScreenWidth; ++x) {
        if (cells[(y - 1) * kScreenWidth + (x - 1)] == screen.At(x, y)) continue;
        firstStale = std::to_string(x) + "," + std::to_string(y);
        return false;
      }
    }
    return true;
  }
};

// Random writing, scrolling, clearing, windows and colours, a presentation after each step and
// now and then a forced redraw: what the terminal shows is the screen, cell for cell.
TEST(ScreenShadowTest, ALongRandomRunNeverLeavesAStaleCell) {
  testing::RandomDraws draws(20260613);
  auto below = [&](int n) { return draws.Below(n); };
  Screen screen;
  ScreenShadow shadow;
  FakeTerminal terminal;
  int drawnInAll = 0, moves = 0;
  for (int step = 0; step < 5000; ++step) {
    const int kind = below(10);
    if (kind == 5) {
      terminal.Erase();
      shadow.Invalidate();
    } else {
      if (kind == 4 && below(8) == 0) screen.ClrScr();
      testing::MakeScreenChange(
          screen,
          kind <= 4 ? static_cast<testing::ScreenChange>(kind) : testing::ScreenChange::kText,
          draws, {.longestText = 120, .blankOneIn = 4});
    }
    drawnInAll += shadow.Update(
        screen,
        [&](int top, int bottom, int by, const Cell& blank) {
          if (below(5) == 0) return false;  // now and then the terminal cannot move rows
          terminal.MoveUp(top, bottom, by, blank);
          ++moves;
          return true;
        },
        [&](int x, int y, const Cell& c) { terminal.Draw(x, y, c); });
    std::string stale;
    ASSERT_TRUE(terminal.Shows(screen, stale)) << "step " << step << ": cell " << stale;
  }
  // Far fewer cells than a full redraw at every step, and rows moved often: otherwise the run
  // would not have tried what it is meant to try.
  EXPECT_LT(drawnInAll, 5000 * kScreenWidth * kScreenHeight / 4);
  EXPECT_GT(moves, 50);
}

}  // namespace
}  // namespace kob::con
