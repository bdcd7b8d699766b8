// The 80x25 screen model: window, cursor, colours, writing, scrolling and clearing.
#include "platform/screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace kob::con {

namespace {
constexpr std::uint8_t kBell = 7, kBackspace = 8, kLineFeed = 10, kCarriageReturn = 13;

// Bytes that move the cursor instead of showing a glyph.
bool IsGlyph(std::uint8_t byte) {
  return byte != kCarriageReturn && byte != kLineFeed && byte != kBackspace && byte != kBell;
}
}  // namespace

int Screen::Index(int x, int y) {
  // Every caller keeps inside the screen; a slip here would write over other memory.
  if (x < 1 || x > kScreenWidth || y < 1 || y > kScreenHeight) std::abort();
  return (y - 1) * kScreenWidth + (x - 1);
}

// A front end asks this at every key read: the cells are compared as one block of bytes.
bool operator==(const Screen& a, const Screen& b) {
  static_assert(std::has_unique_object_representations_v<Cell>);
  return std::memcmp(a.cells_.data(), b.cells_.data(), sizeof a.cells_) == 0 &&
         a.left_ == b.left_ && a.top_ == b.top_ && a.right_ == b.right_ && a.bottom_ == b.bottom_ &&
         a.x_ == b.x_ && a.y_ == b.y_ && a.attribute_ == b.attribute_ &&
         a.cursorShape_ == b.cursorShape_;
}

void Screen::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenWidth || bottom > kScreenHeight) return;
  if (left > right || top > bottom) return;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  x_ = y_ = 1;
}

void Screen::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > WindowWidth() || y > WindowHeight()) return;
  x_ = x;
  y_ = y;
}

// A colour above 15 keeps its low four bits and blinks, as the hardware attribute allows.
void Screen::SetTextColour(int colour) {
  std::uint8_t c = static_cast<std::uint8_t>(colour);
  if (c & 0xF0) c = (c & 0x0F) | 0x80;
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | c);
}

void Screen::SetBackground(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 0x07) << 4));
}

void Screen::Write(std::string_view bytes) {
  WriteBytes(bytes, nullptr);
}

void Screen::Write(std::string_view bytes, RowLeaving& watcher) {
  WriteBytes(bytes, &watcher);
}

// Most of what the game writes is words in the middle of a row: a run of glyphs that ends
// before the window's last column goes straight into its cells, checked once. The rest (line
// ends, the other control bytes, a glyph in the last column, which wraps) goes a byte at a
// time.
void Screen::WriteBytes(std::string_view bytes, RowLeaving* watcher) {
  std::size_t index = 0;
  while (index < bytes.size()) {
    const auto room = static_cast<std::size_t>(WindowWidth() - x_);
    std::size_t run = 0;
    while (run < room && index + run < bytes.size() &&
           IsGlyph(static_cast<std::uint8_t>(bytes[index + run]))) {
      ++run;
    }
    if (run > 0) {
      Cell* cell = &CellAt(CursorScreenX(), CursorScreenY());
      for (std::size_t k = 0; k < run; ++k) {
        cell[k] = Cell{static_cast<std::uint8_t>(bytes[index + k]), attribute_};
      }
      x_ += static_cast<int>(run);
      index += run;
      continue;
    }
    const auto byte = static_cast<std::uint8_t>(bytes[index]);
    if (watcher != nullptr && (byte == kLineFeed || (IsGlyph(byte) && x_ == WindowWidth()))) {
      watcher->LeavingRow(*this, index, byte);
    }
    WriteByte(byte);
    ++index;
  }
}

void Screen::WriteByte(std::uint8_t byte) {
  switch (byte) {
    case kCarriageReturn:
      x_ = 1;
      return;
    case kLineFeed:
      LineFeed();
      return;
    case kBackspace:
      if (x_ > 1) --x_;
      return;
    case kBell:
      return;
    default:
      break;
  }
  CellAt(CursorScreenX(), CursorScreenY()) = Cell{byte, attribute_};
  if (++x_ > WindowWidth()) {
    x_ = 1;
    LineFeed();
  }
}

std::string FormatNumber(long value, int width) {
  std::string digits = std::to_string(value);
  if (width > static_cast<int>(digits.size())) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

void Screen::ClrScr() {
  for (int y = top_; y <= bottom_; ++y) ClearRow(y, left_);
  x_ = y_ = 1;
}

void Screen::ClrEol() {
  ClearRow(CursorScreenY(), CursorScreenX());
}

void Screen::LineFeed() {
  if (y_ < WindowHeight()) {
    ++y_;
  } else {
    ScrollUp();
  }
}

// Moves the window's rows up by one; the new last row is blank in the current colours. A
// window as wide as the screen is one run of cells, moved with a single copy; a narrower one
// moves a row's width at a time. Both ends of each copy are checked once, not every cell.
void Screen::ScrollUp() {
  const int width = WindowWidth();
  if (width == kScreenWidth) {
    Cell* top = &CellAt(1, top_);
    std::copy(top + kScreenWidth, &CellAt(kScreenWidth, bottom_) + 1, top);
  } else {
    for (int y = top_; y < bottom_; ++y) {
      std::copy_n(&CellAt(left_, y + 1), width, &CellAt(left_, y));
    }
  }
  ClearRow(bottom_, left_);
}

void Screen::ClearRow(int screenY, int fromScreenX) {
  Cell* from = &CellAt(fromScreenX, screenY);
  std::fill(from, &CellAt(right_, screenY) + 1, Cell{' ', attribute_});
}

}  // namespace kob::con
