// The DOS-like text console that all game code talks to: window, cursor, colours, keys.
//
// Coordinates are 1-based. Window() takes screen coordinates; GotoXY, WhereX and WhereY are
// relative to the current window. Text is raw code-page-437 bytes; only the front end turns
// them into Unicode. Writing a line end on the window's last row scrolls the window up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/frontend.h"
#include "platform/screen.h"

namespace kob::con {

// Keys as the game reads them: an extended key arrives as 0 and then its scan code.
namespace key {
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kExtended = 0;
}  // namespace key
namespace scan {
inline constexpr char kF1 = 59;
inline constexpr char kF10 = 68;
inline constexpr char kHome = 71;
inline constexpr char kUp = 72;
inline constexpr char kLeft = 75;
inline constexpr char kRight = 77;
inline constexpr char kEnd = 79;
inline constexpr char kDown = 80;
inline constexpr char kInsert = 82;
inline constexpr char kDelete = 83;
inline constexpr char kCtrlLeft = 115;
inline constexpr char kCtrlRight = 116;
// Not a key of the keyboard: a letter that the game's character set does not have (typed in
// another script) arrives as this extended key, so that a line input can tell it was typed.
inline constexpr char kUnshowable = 127;
}  // namespace scan

// Output.
void Window(int left, int top, int right, int bottom);
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void Write(std::string_view bytes);  // at the cursor; wraps at the window's right edge
void WriteChar(char c);
void WriteNumber(long value, int width = 0);  // right-aligned in at least `width` columns
void WriteLine();                             // carriage return and line feed
void ClrScr();                                // clears the window, cursor to its top left
void ClrEol();                                // clears from the cursor to the window's edge
void TextColor(int colour);                   // 0..15, +128 blinks
void TextBackground(int colour);              // 0..7
void SetCursorShape(CursorShape shape);
void SetColourMode();  // the 80x25 colour text mode; a no-op where the display is always so

// Whether the display shows only one colour (the status line then uses reverse video).
bool IsMonochrome();

// Words for whoever follows the game as text rather than as a screen: the plain front end
// prints them as lines, a transcript keeps them, the browser's live region reads them out; the
// screen itself shows nothing of them. Lines are separated by '\n'.
void Aside(std::string_view text);

// While one lives, what is written is a picture drawn with box characters: the lines of plain
// text carry it where a reader can use it (plain mode, a transcript), but the browser's live
// region, which a screen reader spells out, leaves it out.
class PictureScope {
 public:
  PictureScope();
  ~PictureScope();
  PictureScope(const PictureScope&) = delete;
  PictureScope& operator=(const PictureScope&) = delete;
};

// Input.
bool KeyPressed();  // a key is already waiting (also the scan code after an extended key's 0)
// Waits for a key; shows the screen first. `use` tells a front end without a live keyboard
// how to answer (see KeyUse).
char ReadKey(KeyUse use = KeyUse::kTyping);
// The console's own line input: echoes printable keys at the cursor, Backspace takes back the
// last one, Enter ends the line and moves the cursor to the next row. At most maxLength
// characters; extended keys and other control keys are ignored.
std::string ReadLine(int maxLength = 255);

// The same line input, telling also what it had to leave out.
struct TypedLine {
  std::string text;
  bool unshowable = false;  // a letter the game cannot show was typed, and left out
  bool tooLong = false;     // keys past maxLength were typed, and left out
};
TypedLine ReadTypedLine(int maxLength = 255);

}  // namespace kob::con
