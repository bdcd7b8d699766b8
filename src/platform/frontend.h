// The boundary between the console and whatever shows it: a terminal or a test's script.
//
// The console keeps one screen model; the active front end shows it and supplies the keys.
// Exactly one front end is active at a time. With none installed the screen still works,
// but reading a key is a fault of the caller.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/screen.h"

namespace kob::con {

// One key press: an ordinary key is its byte with scan 0; an extended key (a function or
// cursor key) has code 0 and its scan code. The console hands the two out one call apart.
struct Key {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  friend constexpr bool operator==(const Key&, const Key&) = default;
};

// What the game reads a key for. A front end with a live keyboard has no use for it; one that
// reads whole lines of text (the plain front end) needs it to answer without a keyboard:
// typing (the command line, the console's line input) takes a line key by key and then
// Enter; a choice (the country, a menu letter) takes one key from a line; a pause (<MORE>,
// the farewell) waits for nothing.
enum class KeyUse { kTyping, kChoice, kPause };

// The player's input has ended (the script piped into the plain front end has run out):
// nobody is left to answer. The game ends as it does after QUIT.
class InputEnded : public std::exception {
 public:
  const char* what() const noexcept override { return "the input has ended"; }
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Shows the screen; called before every blocking key read.
  virtual void Present(const Screen& screen) = 0;
  // What the next ReadKey is for; called just before it.
  virtual void Expect(KeyUse /*use*/) {}
  // Waits for the next key.
  virtual Key ReadKey() = 0;
  // Whether a key is already waiting, so that ReadKey would not block.
  virtual bool KeyPressed() = 0;
  // Whether the display shows only one colour.
  virtual bool IsMonochrome() const = 0;
  // Every byte written through the console, in order; line input reports the finished line.
  virtual void Wrote(std::string_view /*bytes*/) {}
  // Words for those who follow the game as text, which the screen does not show (con::Aside).
  virtual void Aside(std::string_view /*text*/) {}
};

// Sees every write to the screen, so that it can turn the screen's rows into lines of text
// (the plain front end, a transcript): just before it happens, with the screen as it is then;
// at each row the write leaves, with the row as it stands; and once it is done.
class WriteTap : public RowLeaving {
 public:
  virtual ~WriteTap() = default;
  virtual void Writing(const Screen& before, std::string_view bytes) = 0;
  void LeavingRow(const Screen& /*screen*/, std::size_t /*index*/, std::uint8_t /*byte*/) override {
  }
  virtual void Written(const Screen& /*after*/) {}
  // Words beside the screen (con::Aside), with the screen as it is when they come.
  virtual void Aside(const Screen& /*screen*/, std::string_view /*text*/) {}
  // A picture drawn with box characters begins (true) or ends (false) (con::PictureScope).
  virtual void Picture(const Screen& /*screen*/, bool /*drawing*/) {}
};

// Taps see writes in the order in which they were added. The caller keeps ownership.
void AddTap(WriteTap* tap);
void RemoveTap(WriteTap* tap);

// Makes `frontEnd` the active one (nullptr: none). The caller keeps ownership.
void Install(FrontEnd* frontEnd);
FrontEnd* Installed();

// The one screen that the console writes to and the front ends show.
Screen& ActiveScreen();
// Starts over with a blank screen, the full window and no key half read.
void ResetScreen();

}  // namespace kob::con
