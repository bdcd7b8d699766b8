// A fixture for the verbs with short rules of their own: a command typed in a given room,
// read back with the word wrap undone, and the whole replies it is compared with.
#pragma once

#include <string>
#include <string_view>

#include "kob/msg/printer.h"
#include "support/command_fixture.h"

namespace kob::testing {

class InlineVerbTest : public CommandTest {
 protected:
  // Types `line` with the player standing in `room`; returns what was printed, with the
  // word wrap undone (the printer also breaks a line after a hyphen).
  std::string TypedIn(int room, std::string_view line) {
    game.CurrentRoom = game.PreviousRoom = static_cast<Byte>(room);
    std::string printed = Unwrapped(Command(line));
    for (std::size_t at; (at = printed.find("-\n")) != std::string::npos;) printed.erase(at + 1, 1);
    return printed;
  }

  // A fresh game, for the next row of a table of cases.
  static void NewGame() {
    FreshGameInPlay();
    game.PreviousRoom = 42;
  }
};

// A packed reply printed as a line of its own.
inline std::string Line(std::string_view packed) {
  return Plain(packed) + "\n";
}

// The standard refusal built round a verb stem ("fus" gives "...worth fusing...").
inline std::string Refusal(std::string_view stem) {
  return Plain(msg::RefuseActionOpening) + Plain(stem) + Plain(msg::RefuseActionClosing) + "\n";
}

}  // namespace kob::testing
