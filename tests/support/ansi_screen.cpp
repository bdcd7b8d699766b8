/*
 * Emulates a terminal screen by running every byte given to Feed through a small state machine:
 * plain text, the byte after ESC, a CSI sequence, or a character-set designation. Text bytes are
 * decoded from UTF-8 and passed to Put, which writes the current pen at the cursor. Control bytes
 * go to Control, and each finished CSI sequence goes to Sequence, which moves the cursor, sets the
 * pen through Graphics, erases or scrolls. Cells are stored row by row in cells_, and every read
 * or write goes through At's bounds check.
 */
#include "support/ansi_screen.h"

#include <algorithm>
#include <stdexcept>

namespace kob::testing {

// The scrolling region starts as the whole screen, with top_ defaulting to 1 and bottom_ set to
// height.
AnsiScreen::AnsiScreen(int width, int height, bool backgroundErase)
    : columns_(width),
      rows_(height),
      backgroundErase_(backgroundErase),
      cells_(static_cast<std::size_t>(width * height)),
      bottom_(height) {}

const AnsiScreen::Shown& AnsiScreen::At(int x, int y) const {
  if (x < 1 || x > columns_ || y < 1 || y > rows_) throw std::out_of_range("AnsiScreen::At");
  // The index is row-major: on an 80-column screen, (3, 2) maps to 1*80 + 2 = 82.
  return cells_[static_cast<std::size_t>((y - 1) * columns_ + (x - 1))];
}

AnsiScreen::Shown& AnsiScreen::Cell(int x, int y) {
  // Casting away const lets writes reuse At's bounds check; cells_ itself is not const, so writing
  // through the reference is allowed.
  return const_cast<Shown&>(static_cast<const AnsiScreen&>(*this).At(x, y));
}

void AnsiScreen::Feed(std::string_view bytes) {
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    switch (state_) {
      // The byte after ESC decides what follows: '[' starts CSI, a charset designator swallows one
      // more byte, D is index and E is next line, and anything else returns to text.
      case State::kEscape:
        state_ = State::kText;
        if (c == '[') {
          state_ = State::kSequence;
          parameters_.clear();
        } else if (c == '(' || c == ')' || c == '*' || c == '+') {
          state_ = State::kCharset;
        } else if (c == 'D') {
          LineFeed();
        } else if (c == 'E') {
          x_ = 1;
          LineFeed();
        }
        continue;  // the keypad modes (= >), saving the cursor (7 8) and the like change nothing
      case State::kSequence:
        // A CSI ends with a final byte in 0x40..0x7E. Every byte before it, including a '?' or
        // intermediates, is collected in parameters_.
        if (byte >= 0x40 && byte <= 0x7E) {
          state_ = State::kText;
          Sequence(c, parameters_);
        } else {
          parameters_ += c;
        }
        continue;
      case State::kCharset:
        state_ = State::kText;
        continue;
      case State::kText:
        break;
    }
    // Each 10xxxxxx byte adds six bits. For E2 96 88, the lead gives 2, then (2<<6)|0x16 = 0x96,
    // then (0x96<<6)|0x08 = 0x2588, which is passed to Put.
    if (continuation_ > 0 && (byte & 0xC0) == 0x80) {
      code_ = (code_ << 6) | (byte & 0x3F);
      if (--continuation_ == 0) Put(code_);
      continue;
    }
    // A byte that is not a continuation drops any unfinished character. A stray continuation byte
    // or a lead byte of 0xF8 and above matches no branch and is ignored.
    continuation_ = 0;
    if (byte == 0x1B) {
      state_ = State::kEscape;
    } else if (byte < 0x20 || byte == 0x7F) {
      Control(c);
    } else if (byte < 0x80) {
      Put(byte);
    } else if ((byte & 0xE0) == 0xC0) {
      code_ = byte & 0x1F;
      continuation_ = 1;
    } else if ((byte & 0xF0) == 0xE0) {
      code_ = byte & 0x0F;
      continuation_ = 2;
    } else if ((byte & 0xF8) == 0xF0) {
      code_ = byte & 0x07;
      continuation_ = 3;
    }
  }
}

std::ostream& operator<<(std::ostream& out, const AnsiScreen::Shown& shown) {
  out << "U+" << std::hex << static_cast<unsigned>(shown.glyph) << std::dec;
  if (shown.bold) out << " bold";
  if (shown.blink) out << " blinking";
  if (shown.reverse) out << " reverse";
  return out << " text " << shown.text << " on " << shown.background;
}

void AnsiScreen::Control(char byte) {
  switch (byte) {
    case '\n':
    case '\v':
    case '\f':
      LineFeed();
      break;
    case '\r':
      x_ = 1;
      wrapPending_ = false;
      break;
    case '\b':
      x_ = std::max(1, x_ - 1);
      wrapPending_ = false;
      break;
    case '\t':
      // Tab stops fall every 8 columns: from column 3, 2/8*8 + 9 = 9, and from column 9, 17. The
      // result is clamped to the last column.
      x_ = std::min(columns_, (x_ - 1) / 8 * 8 + 9);
      break;
    default:
      break;  // the bell, shifts between character sets, padding
  }
}

void AnsiScreen::Sequence(char final, const std::string& parameters) {
  // Private modes (CSI ? ...) and sequences with intermediates (the cursor's style) are not
  // about the cells.
  if (!parameters.empty() && (parameters[0] < '0' || parameters[0] > ';')) return;
  if (parameters.find_first_of(" !\"#$%&'()*+,-./") != std::string::npos) return;
  // Starting with one 0 makes an empty list read as a single 0, and "5;;7" becomes {5, 0, 7}.
  // Characters other than digits and ';' are skipped.
  std::vector<int> numbers{0};
  for (char c : parameters) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  // A missing or zero parameter takes the default, so CSI 0 A moves up one row like CSI A.
  auto number = [&](std::size_t i, int otherwise) {
    return i < numbers.size() && numbers[i] != 0 ? numbers[i] : otherwise;
  };
  switch (final) {
    case 'H':
    case 'f':
      y_ = std::clamp(number(0, 1), 1, rows_);
      x_ = std::clamp(number(1, 1), 1, columns_);
      wrapPending_ = false;
      break;
    case 'A':
      y_ = std::max(1, y_ - number(0, 1));
      wrapPending_ = false;
      break;
    case 'B':
      y_ = std::min(rows_, y_ + number(0, 1));
      wrapPending_ = false;
      break;
    case 'C':
      x_ = std::min(columns_, x_ + number(0, 1));
      wrapPending_ = false;
      break;
    case 'D':
      x_ = std::max(1, x_ - number(0, 1));
      wrapPending_ = false;
      break;
    case 'G':
      x_ = std::clamp(number(0, 1), 1, columns_);
      wrapPending_ = false;
      break;
    case 'd':
      y_ = std::clamp(number(0, 1), 1, rows_);
      wrapPending_ = false;
      break;
    case 'r':
      top_ = std::clamp(number(0, 1), 1, rows_);
      // The bottom row defaults to the last row and is never above the top. Setting the region
      // also sends the cursor home.
      bottom_ = std::clamp(number(1, rows_), top_, rows_);
      x_ = y_ = 1;
      wrapPending_ = false;
      break;
    case 'm':
      Graphics(numbers);
      break;
    case 'J':
      // J and K read numbers[0] directly because 0 is a real mode here. Any other value erases
      // nothing.
      if (numbers[0] == 0) Erase(x_, y_, columns_, rows_);
      if (numbers[0] == 1) Erase(1, 1, x_, y_);
      if (numbers[0] == 2) Erase(1, 1, columns_, rows_);
      break;
    case 'K':
      if (numbers[0] == 0) Erase(x_, y_, columns_, y_);
      if (numbers[0] == 1) Erase(1, y_, x_, y_);
      if (numbers[0] == 2) Erase(1, y_, columns_, y_);
      break;
    case 'S':
      ScrollRegionUp(number(0, 1));
      break;
    case 'h':
    case 'l':
      break;  // modes: insertion, which curses turns off when it starts
    default:
      // Throwing on an unknown final byte makes a test fail instead of checking a screen that was
      // drawn wrongly.
      throw std::runtime_error(std::string("AnsiScreen: a sequence it does not know, CSI ") +
                               parameters + final);
  }
}

// Codes apply in order, and 0 resets the whole pen. 90–97 and 100–107 map to colours 8–15. For
// 38;5;n and 48;5;n, n is taken as the colour and two numbers are skipped; a 38 or 48 without 5
// leaves its following numbers to be read as codes of their own.
void AnsiScreen::Graphics(const std::vector<int>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n == 0) {
      pen_ = Shown{};
    } else if (n == 1) {
      pen_.bold = true;
    } else if (n == 5) {
      pen_.blink = true;
    } else if (n == 7) {
      pen_.reverse = true;
    } else if (n == 22) {
      pen_.bold = false;
    } else if (n == 25) {
      pen_.blink = false;
    } else if (n == 27) {
      pen_.reverse = false;
    } else if (n >= 30 && n <= 37) {
      pen_.text = n - 30;
    } else if (n == 39) {
      pen_.text = -1;
    } else if (n >= 40 && n <= 47) {
      pen_.background = n - 40;
    } else if (n == 49) {
      pen_.background = -1;
    } else if (n >= 90 && n <= 97) {
      pen_.text = n - 90 + 8;
    } else if (n >= 100 && n <= 107) {
      pen_.background = n - 100 + 8;
    } else if ((n == 38 || n == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5) {
      (n == 38 ? pen_.text : pen_.background) = numbers[i + 2];
      i += 2;
    }
  }
}

void AnsiScreen::Put(char32_t glyph) {
  // Wrapping is deferred: writing the last column leaves the cursor there, and only the next glyph
  // wraps. A full-width line followed by a newline therefore leaves no blank line.
  if (wrapPending_) {
    x_ = 1;
    LineFeed();
  }
  Shown& cell = Cell(x_, y_);
  cell = pen_;
  cell.glyph = glyph;
  if (x_ == columns_) {
    wrapPending_ = true;
  } else {
    ++x_;
  }
}

void AnsiScreen::LineFeed() {
  wrapPending_ = false;
  // Only the region's bottom row scrolls. Below the region the cursor moves down until the last
  // row, and then stays there.
  if (y_ == bottom_) {
    ScrollRegionUp(1);
  } else if (y_ < rows_) {
    ++y_;
  }
}

void AnsiScreen::ScrollRegionUp(int count) {
  for (int i = 0; i < count; ++i) {
    // Rows top_..bottom_ each take the row below, and then the bottom row is blanked. Rows outside
    // the region stay put.
    for (int y = top_; y < bottom_; ++y) {
      for (int x = 1; x <= columns_; ++x) Cell(x, y) = Cell(x, y + 1);
    }
    Erase(1, bottom_, columns_, bottom_);
  }
}

void AnsiScreen::Erase(int fromX, int fromY, int toX, int toY) {
  Shown blank;
  // A blank cell is a space with no attributes. With background erase it takes the pen's
  // background colour.
  if (backgroundErase_) blank.background = pen_.background;
  for (int y = fromY; y <= toY; ++y) {
    // The first row starts at fromX, the last ends at toX, and middle rows are cleared in full.
    // Erase(5, 2, 3, 4) clears row 2 from column 5, all of row 3, and columns 1–3 of row 4.
    for (int x = y == fromY ? fromX : 1; x <= (y == toY ? toX : columns_); ++x) Cell(x, y) = blank;
  }
}

}  // namespace kob::testing
