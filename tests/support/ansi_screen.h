// A small terminal for tests: it reads what a front end sent (UTF-8 text and the ANSI
// sequences of xterm, the Linux console, screen and the VT100) and keeps the cells that a
// terminal would show. It knows cursor moves, colours and attributes, scrolling regions and
// erasing with the background colour set; other sequences are read whole and ignored.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kob::testing {

class AnsiScreen {
 public:
  struct Shown {
    char32_t glyph = U' ';
    bool bold = false, blink = false, reverse = false;
    int text = -1, background = -1;  // -1: the terminal's own
    friend bool operator==(const Shown&, const Shown&) = default;
    // For test failures: U+2588 bold text 7 on 1, and so on.
    friend std::ostream& operator<<(std::ostream& out, const Shown& shown);
  };

  // `backgroundErase`: erased and scrolled-in cells take the background colour set (the bce
  // of terminal descriptions), rather than the terminal's own.
  AnsiScreen(int width, int height, bool backgroundErase);

  void Feed(std::string_view bytes);
  // The cell at (x, y), 1-based from the top left.
  const Shown& At(int x, int y) const;

 private:
  void Control(char byte);
  void Sequence(char final, const std::string& parameters);
  void Graphics(const std::vector<int>& numbers);
  void Put(char32_t glyph);
  void LineFeed();
  void ScrollRegionUp(int count);
  void Erase(int fromX, int fromY, int toX, int toY);
  Shown& Cell(int x, int y);

  int columns_, rows_;
  bool backgroundErase_;
  std::vector<Shown> cells_;
  int x_ = 1, y_ = 1;
  bool wrapPending_ = false;
  int top_ = 1, bottom_;
  Shown pen_;  // the glyph unused: the colours and attributes that text is written in
  enum class State { kText, kEscape, kSequence, kCharset } state_ = State::kText;
  std::string parameters_;
  char32_t code_ = 0;
  int continuation_ = 0;  // bytes of a UTF-8 character still to come
};

}  // namespace kob::testing
