// A fresh game on the headless console for the description and character tests: the world
// as a new game leaves it, a transcript without word wrap, and helpers to read it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "kob/msg/describe.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "support/fresh_program.h"
#include "support/transcript.h"
#include "text/printer.h"
#include "world/new_game.h"

namespace kob {

using testing::Plain;

// Pieces printed one after the other, as one line reads.
inline std::string Joined(std::initializer_list<std::string_view> packedPieces) {
  std::string line;
  for (std::string_view piece : packedPieces) line += Plain(piece);
  return line;
}

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() {
    // No word wrap: every line the game ends is one line of the transcript.
    testing::FreshGameInPlay(255);
  }

  std::string Out() const { return console.Transcript(); }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(console.Transcript());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  bool HasLine(const std::string& wanted) const {
    for (const std::string& line : Lines())
      if (line == wanted) return true;
    return false;
  }

  // Whether a room was described: a line begins with the description's opening words.
  bool Described() const {
    std::string opening = Plain(msg::DescriptionOpening);
    for (const std::string& line : Lines())
      if (line.starts_with(opening)) return true;
    return false;
  }

  bool Says(std::string_view packed) const {
    return console.Transcript().find(Plain(packed)) != std::string::npos;
  }

  // Where a packed text first appears in the transcript (npos when it does not).
  std::size_t Where(std::string_view packed) const {
    return console.Transcript().find(Plain(packed));
  }

  con::Headless console;
};

}  // namespace kob
