// What a terminal already shows of the screen model, so that a presentation draws only the
// cells that changed since the last one.
//
// A front end keeps one shadow per terminal. Each presentation hands the screen to Update,
// which calls back for every cell that differs from the shadow and then remembers it as shown.
// Whatever spoils the terminal behind the game's back (a resize, a return from suspension, a
// notice drawn over the game, new colour pairs) calls Invalidate first: the next Update then
// draws every cell.
//
// A reply scrolls the text window: every row of it changes, though only its last rows are new.
// Given a way to move rows on the terminal, Update finds such a run of rows that moved up as a
// whole, moves them there, and then draws only what is still different.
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
  // A run of fewer rows than this is drawn afresh rather than moved.
  static constexpr int kFewestRowsMoved = 3;

  void Invalidate() { valid_ = false; }
  bool Valid() const { return valid_; }

  // Calls draw(x, y, cell) in screen coordinates, row by row, for each cell of `screen` that
  // the terminal does not show yet; returns how many it drew.
  template <typename DrawCell>
  int Update(const Screen& screen, DrawCell&& draw) {
    return Update(
        screen, [](int, int, int, const Cell&) { return false; }, draw);
  }
  // The same, first moving rows where that saves drawing them: moveUp(top, bottom, by, blank)
  // moves screen rows top+by..bottom up to top..bottom-by, fills rows bottom-by+1..bottom with
  // `blank` and returns true, or returns false when the terminal cannot. The blank is the last
  // cell of the bottom row, most often the text window's own blank, so that only the new
  // text on those rows is drawn.
  template <typename MoveUp, typename DrawCell>
  int Update(const Screen& screen, MoveUp&& moveUp, DrawCell&& draw);

 private:
  using Row = std::array<Cell, kScreenWidth>;
  static bool Same(const Cell* a, const Row& b) {
    return std::memcmp(a, b.data(), sizeof(Row)) == 0;
  }
  static const Cell* RowOf(const Screen& screen, int y) {
    return &screen.At(1, y);  // the screen keeps its rows one after another
  }
  template <typename MoveUp>
  void MoveRowsThatScrolled(const Screen& screen, MoveUp& moveUp);

  std::array<Row, kScreenHeight> shown_{};
  std::array<bool, kScreenHeight> rowKnown_{};  // false: draw the whole row
  bool valid_ = false;
};

template <typename MoveUp, typename DrawCell>
int ScreenShadow::Update(const Screen& screen, MoveUp&& moveUp, DrawCell&& draw) {
  if (!valid_) rowKnown_.fill(false);
  if (valid_) MoveRowsThatScrolled(screen, moveUp);
  int drawn = 0;
  for (int y = 1; y <= kScreenHeight; ++y) {
    const Cell* now = RowOf(screen, y);
    Row& shown = shown_[y - 1];
    const bool known = rowKnown_[y - 1];
    // Most rows of most presentations are as they were: one comparison passes them over.
    if (known && Same(now, shown)) continue;
    for (int x = 0; x < kScreenWidth; ++x) {
      if (known && now[x] == shown[x]) continue;
      draw(x + 1, y, now[x]);
      shown[x] = now[x];
      ++drawn;
    }
    rowKnown_[y - 1] = true;
  }
  valid_ = true;
  return drawn;
}

// From one of the first rows that differ (the status line above the text window may have
// changed too): the longest run of rows that the terminal shows `by` rows further down, for
// the smallest such `by`.
template <typename MoveUp>
void ScreenShadow::MoveRowsThatScrolled(const Screen& screen, MoveUp& moveUp) {
  constexpr int kRowsTried = 3;
  int top = 0, bestBy = 0, bestRows = 0;
  for (int tried = 0, y = 1; tried < kRowsTried && y <= kScreenHeight; ++y) {
    if (Same(RowOf(screen, y), shown_[y - 1])) continue;
    ++tried;
    for (int by = 1; y + by <= kScreenHeight; ++by) {
      int rows = 0;
      while (y + rows + by <= kScreenHeight &&
             Same(RowOf(screen, y + rows), shown_[y + rows + by - 1])) {
        ++rows;
      }
      if (rows > bestRows) {
        top = y;
        bestRows = rows;
        bestBy = by;
      }
    }
    if (bestRows >= kFewestRowsMoved) break;
  }
  if (bestRows < kFewestRowsMoved) return;
  const int bottom = top + bestRows + bestBy - 1;
  const Cell blank = screen.At(kScreenWidth, bottom);
  if (!moveUp(top, bottom, bestBy, blank)) return;
  for (int y = top; y <= bottom - bestBy; ++y) shown_[y - 1] = shown_[y + bestBy - 1];
  for (int y = bottom - bestBy + 1; y <= bottom; ++y) shown_[y - 1].fill(blank);
}

}  // namespace kob::con
