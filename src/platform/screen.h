// The 80x25 text screen that both front ends show: cells of byte and colour, a window, a cursor.
//
// It behaves like the colour text console of the game's home machine. The window is a
// sub-rectangle in screen coordinates; the cursor is relative to the window; writing past the
// window's right edge wraps to the next row, and a line feed or a wrap on the window's last row
// scrolls the window up by one and clears its new last row in the current colours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kob::con {

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;

enum class CursorShape { kNormal, kTall, kHidden };

// A colour attribute as the hardware keeps it: text colour in bits 0..3, background in bits
// 4..6, blink in bit 7. The console starts in light grey on black.
inline constexpr std::uint8_t kDefaultAttribute = 0x07;

constexpr int TextColourOf(std::uint8_t attribute) {
  return attribute & 0x0F;
}
constexpr int BackgroundOf(std::uint8_t attribute) {
  return (attribute >> 4) & 0x07;
}
constexpr bool BlinksOf(std::uint8_t attribute) {
  return (attribute & 0x80) != 0;
}

// A number as the console writes it: decimal, right-aligned in at least `width` columns.
std::string FormatNumber(long value, int width);

struct Cell {
  std::uint8_t byte = ' ';
  std::uint8_t attribute = kDefaultAttribute;
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

class Screen;

// Told just before a written byte takes the cursor off its row: a line feed, or a glyph that
// lands in the window's last column and so wraps. `index` is the byte's place in the write.
class RowLeaving {
 public:
  virtual void LeavingRow(const Screen& screen, std::size_t index, std::uint8_t byte) = 0;

 protected:
  ~RowLeaving() = default;
};

class Screen {
 public:
  Screen() { cells_.fill(Cell{}); }

  // The window in screen coordinates; a rectangle that does not fit the screen is ignored.
  // The cursor goes to the window's top left.
  void SetWindow(int left, int top, int right, int bottom);
  int WindowLeft() const { return left_; }
  int WindowTop() const { return top_; }
  int WindowRight() const { return right_; }
  int WindowBottom() const { return bottom_; }
  int WindowWidth() const { return right_ - left_ + 1; }
  int WindowHeight() const { return bottom_ - top_ + 1; }

  // The cursor, relative to the window; a position outside the window is ignored.
  void GotoXY(int x, int y);
  int WhereX() const { return x_; }
  int WhereY() const { return y_; }
  int CursorScreenX() const { return left_ + x_ - 1; }
  int CursorScreenY() const { return top_ + y_ - 1; }

  // Colours: text 0..15 (any higher value blinks), background 0..7.
  void SetTextColour(int colour);
  void SetBackground(int colour);

  // Writes bytes at the cursor. CR returns to column 1, LF moves down a row, BS moves left
  // within the row and BEL writes nothing; every other byte is a glyph of code page 437.
  void Write(std::string_view bytes);
  // The same, telling `watcher` of every row that the write leaves.
  void Write(std::string_view bytes, RowLeaving& watcher);
  void WriteByte(std::uint8_t byte);
  void ClrScr();  // clears the window; the cursor to its top left
  void ClrEol();  // clears from the cursor to the window's right edge; the cursor stays

  void SetCursorShape(CursorShape shape) { cursorShape_ = shape; }
  CursorShape GetCursorShape() const { return cursorShape_; }

  // A cell in screen coordinates, 1-based.
  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }

  // The same cells, window, cursor and colours: a front end need not show it again.
  friend bool operator==(const Screen& a, const Screen& b);

 private:
  static int Index(int x, int y);
  Cell& CellAt(int x, int y) { return cells_[Index(x, y)]; }
  void WriteBytes(std::string_view bytes, RowLeaving* watcher);
  void LineFeed();
  void ScrollUp();
  void ClearRow(int screenY, int fromScreenX);

  // operator== compares every member below: a new one must be added there too.
  std::array<Cell, kScreenWidth * kScreenHeight> cells_;
  int left_ = 1, top_ = 1, right_ = kScreenWidth, bottom_ = kScreenHeight;
  int x_ = 1, y_ = 1;
  std::uint8_t attribute_ = kDefaultAttribute;
  CursorShape cursorShape_ = CursorShape::kNormal;
};

}  // namespace kob::con
