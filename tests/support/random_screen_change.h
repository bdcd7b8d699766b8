// One random change of the screen model, of the kinds the game makes: a window, the cursor,
// colours, a line end (which scrolls on the window's last row), a clear to the row's end, or
// a run of text. The drawing tests show the screen after each and check what was drawn.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/screen.h"

namespace kob::testing {

enum class ScreenChange { kWindow, kCursor, kColours, kLineEnd, kClearToEnd, kText };

// The random draws of one test run, each below a bound.
class RandomDraws {
 public:
  explicit RandomDraws(std::uint32_t seed) : random_(seed) {}
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

 private:
  std::mt19937 random_;
};

// Text is 1 to `longestText` glyphs, one in `blankOneIn` of them a blank (0: only by chance).
struct RandomText {
  int longestText = 60;
  int blankOneIn = 0;
};

inline void MakeScreenChange(con::Screen& screen, ScreenChange change, RandomDraws& draws,
                             RandomText shape = {}) {
  using con::kScreenHeight;
  using con::kScreenWidth;
  switch (change) {
    case ScreenChange::kWindow: {
      if (draws.Below(2) == 0) {  // the window of play, whose replies scroll whole rows
        screen.SetWindow(1, 2, kScreenWidth, kScreenHeight);
        return;
      }
      const int left = 1 + draws.Below(kScreenWidth), top = 1 + draws.Below(kScreenHeight);
      screen.SetWindow(left, top, left + draws.Below(kScreenWidth - left + 1),
                       top + draws.Below(kScreenHeight - top + 1));
      return;
    }
    case ScreenChange::kCursor:
      screen.GotoXY(1 + draws.Below(screen.WindowWidth()), 1 + draws.Below(screen.WindowHeight()));
      return;
    case ScreenChange::kColours:
      screen.SetTextColour(draws.Below(32));
      screen.SetBackground(draws.Below(8));
      return;
    case ScreenChange::kLineEnd:
      screen.Write("\r\n");
      return;
    case ScreenChange::kClearToEnd:
      screen.ClrEol();
      return;
    case ScreenChange::kText: {
      std::string text(static_cast<std::size_t>(1 + draws.Below(shape.longestText)), ' ');
      for (char& c : text) {
        const bool blank = shape.blankOneIn > 0 && draws.Below(shape.blankOneIn) == 0;
        c = blank ? ' ' : static_cast<char>(32 + draws.Below(224));
      }
      screen.Write(text);
      return;
    }
  }
}

}  // namespace kob::testing
