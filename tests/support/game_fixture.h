// A fresh game on the headless console, for handler tests: set the state, run a command,
// look at the transcript and the state.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/headless.h"
#include "world/state.h"

namespace kob::testing {

// A packed message as the player reads it.
std::string Plain(std::string_view packed);

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();

  // Puts CommandLine through the parser (normalisation, VerbKey, CommandObject), as the turn
  // does before the verb chain, so that a handler can then be called on its own.
  void Parse(std::string_view typed);

  // The transcript since the last call, and whether it holds a text.
  std::string TakeOutput();
  // Whether the transcript holds a message (packed, as the game stores it) or a plain text.
  bool Said(std::string_view packed) const;
  // How often it does, counting the lines as joined where word wrap broke them.
  int TimesSaid(std::string_view packed) const;

  // Object placement shortcuts.
  void Carry(int object);
  void Wear(int object);
  void Place(int object, int room);

  con::Headless console;
};

}  // namespace kob::testing
