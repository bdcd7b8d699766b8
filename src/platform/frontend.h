// The boundary between the console and whatever shows it: a terminal or a test's script.
//
// The console keeps one screen model; the active front end shows it and supplies the keys.
// Exactly one front end is active at a time. With none installed the screen still works,
// but reading a key is a fault of the caller.
#pragma once

#include <cstdint>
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

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Shows the screen; called before every blocking key read.
  virtual void Present(const Screen& screen) = 0;
  // Waits for the next key.
  virtual Key ReadKey() = 0;
  // Whether a key is already waiting, so that ReadKey would not block.
  virtual bool KeyPressed() = 0;
  // Whether the display shows only one colour.
  virtual bool IsMonochrome() const = 0;
  // Every byte written through the console, in order; line input reports the finished line.
  virtual void Wrote(std::string_view /*bytes*/) {}
};

// Makes `frontEnd` the active one (nullptr: none). The caller keeps ownership.
void Install(FrontEnd* frontEnd);
FrontEnd* Installed();

// The one screen that the console writes to and the front ends show.
Screen& ActiveScreen();
// Starts over with a blank screen, the full window and no key half read.
void ResetScreen();

}  // namespace kob::con
