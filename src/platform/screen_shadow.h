// What a terminal already shows of the screen model, so that a presentation draws only the
// cells that changed since the last one.
//
// A front end keeps one shadow per terminal. Each presentation hands the screen to Update,
// which calls back for every cell that differs from the shadow and then remembers it as shown.
// Whatever spoils the terminal behind the game's back (a resize, a return from suspension, a
// notice drawn over the game, new colour pairs) calls Invalidate first: the next Update then
// draws every cell.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>

#include "platform/screen.h"

namespace kob::con {

// Rows are compared as bytes, so a cell must be nothing but its two bytes.
static_assert(sizeof(Cell) == 2 && std::is_trivially_copyable_v<Cell>);

class ScreenShadow {
 public:
  void Invalidate() { valid_ = false; }
  bool Valid() const { return valid_; }

  // Calls draw(x, y, cell) in screen coordinates, row by row, for each cell of `screen` that
  // the terminal does not show yet; returns how many it drew.
  template <typename DrawCell>
  int Update(const Screen& screen, DrawCell&& draw);

 private:
  std::array<Cell, kScreenWidth * kScreenHeight> shown_{};
  bool valid_ = false;
};

template <typename DrawCell>
int ScreenShadow::Update(const Screen& screen, DrawCell&& draw) {
  int drawn = 0;
  for (int y = 1; y <= kScreenHeight; ++y) {
    const Cell* now = &screen.At(1, y);  // the screen keeps its rows one after another
    Cell* shown = &shown_[(y - 1) * kScreenWidth];
    // Most rows of most presentations are as they were: one comparison passes them over.
    if (valid_ && std::memcmp(now, shown, sizeof(Cell) * kScreenWidth) == 0) continue;
    for (int x = 0; x < kScreenWidth; ++x) {
      if (valid_ && now[x] == shown[x]) continue;
      draw(x + 1, y, now[x]);
      shown[x] = now[x];
      ++drawn;
    }
  }
  valid_ = true;
  return drawn;
}

}  // namespace kob::con
