// Writes the game's cells to the terminal ourselves, in the terminal description's own
// sequences: cursor moves, colours and scrolled regions, gathered in one buffer and sent in one
// write.
//
// Curses still owns the terminal's modes, the keys, clearing the screen and giving the
// terminal back; it only draws the too-small notice. Its own picture of the screen stays
// blank, so that it never redraws over the game. Before curses takes the terminal again
// (endwin, a clear), ParkForCurses puts the cursor and the colours where curses believes they
// are.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace kob::con {

class TerminalWriter {
 public:
  // On an initialised curses screen: reads the capabilities of its terminal. `monochrome`
  // draws colours as bold and reverse video, as the monochrome display did.
  TerminalWriter(int output, bool monochrome);

  // Whether the terminal can move its cursor to any cell, without which the game cannot be
  // drawn on it.
  static bool TerminalCanBeDrawnOn();
  // Whether the terminal can show the game's colours (it has eight at least, and the
  // sequences to set them).
  static bool TerminalHasColours();

  // Draws one cell at screen position (x, y), 1-based from the top left.
  void Put(int x, int y, const Cell& cell);
  // Moves screen rows top+by..bottom up to top..bottom-by and fills rows bottom-by+1..bottom
  // with `blank`; false when the terminal has no scrolling region (nothing was sent).
  bool ScrollUp(int top, int bottom, int by, const Cell& blank);
  void MoveCursor(int x, int y);
  // Sends what is gathered.
  void Flush();

  // The cursor and the colours are no longer known (curses has drawn, or cleared the screen):
  // the next cell moves there and sets its colours in full.
  void Forget();

 private:
  struct Look {
    bool bold = false, blink = false, reverse = false;
    int text = -1, background = -1;  // -1: the terminal's own
    friend bool operator==(const Look&, const Look&) = default;
  };
  // The description's sequences, looked up once (a lookup searches its whole table of names).
  struct Sequences {
    const char* moveTo;      // cup
    const char* region;      // csr
    const char* scroll;      // ind
    const char* scrollBy;    // indn
    const char* plain;       // sgr0
    const char* bold;        // bold
    const char* blink;       // blink
    const char* reverse;     // rev
    const char* text;        // setaf
    const char* background;  // setab
  };
  Look LookOf(std::uint8_t attribute) const;
  void SetLook(std::uint8_t attribute);
  void PlainLook();
  void Append(const char* sequence);
  const std::string& TextColour(int colour);
  const std::string& BackgroundColour(int colour);

  int output_;
  bool monochrome_;
  Sequences sequences_;
  bool sixteenColours_ = false;
  bool bottomRightScrolls_ = false;  // writing the last cell scrolls the whole screen
  bool backgroundErase_ = false;     // scrolled-in rows take the background colour set
  bool moveInStandout_ = false;      // the cursor may move with colours and attributes set
  std::string buffer_;
  int columns_ = kScreenWidth, lines_ = kScreenHeight;  // the terminal's size
  int cursorX_ = 0, cursorY_ = 0;                       // 0: unknown
  bool lookKnown_ = false;                              // look_ is what the terminal has
  bool attributeKnown_ = false;                         // and it is attribute_'s
  std::uint8_t attribute_ = 0;
  Look look_;
  std::array<std::string, 16> textColours_;
  std::array<std::string, 8> backgroundColours_;
  std::array<std::string, 256> glyphs_;  // each byte's character as the terminal takes it
};

// Makes the sequence that ParkForCurses sends: the whole screen as the scrolling region, the
// terminal's own colours and attributes, the cursor at the top left. Call after curses has
// started and after every change of the terminal's size.
void SetUpParking(int output);
// Sends it; safe in a signal handler.
void ParkForCurses();

}  // namespace kob::con
