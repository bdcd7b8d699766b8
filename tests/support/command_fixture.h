// A fixture for commands and handlers: a fresh game in room 42 on the headless console, one
// typed line at a time through the parser and the verb chain, and the transcript to look at.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/state.h"
#include "handlers/verb_chain.h"
#include "kob/names.h"
#include "parser/parser.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "support/fresh_program.h"
#include "support/transcript.h"
#include "text/printer.h"

namespace kob::testing {

class CommandTest : public ::testing::Test {
 protected:
  CommandTest() {
    FreshGameInPlay();
    game.PreviousRoom = room::Dungeon;
  }

  ~CommandTest() override { EXPECT_EQ(sys::QueuedRandomDraws(), 0) << "draws left unused"; }

  // Types `line` as the editor would return it and lets the parser and the chain answer;
  // returns what they printed.
  std::string Command(std::string_view line) {
    console.ClearTranscript();
    run.LineCount = 0;  // as at every prompt
    play.CommandLine = line;
    handlers::UnderstandCommand();
    return console.Transcript();
  }

  // Puts a line through the parser alone (normalisation, VerbKey, CommandObject), as the turn
  // does before the verb chain, so that one handler can then be called on its own. Returns
  // whether the verb chain would follow.
  static bool Parse(std::string_view line) {
    play.CommandLine = line;
    return handlers::ParseCommand();
  }

  // Carries (or with kWorn wears) an object.
  static void Give(int object, Byte held = kCarried) {
    game.ObjectHeld[object] = held;
    game.ObjectRoom[object] = 0;
  }
  // Lays an object in a room (0: nowhere).
  static void Place(int object, int room) {
    game.ObjectHeld[object] = kNotHeld;
    game.ObjectRoom[object] = static_cast<Byte>(room);
  }

  // How often the transcript shows a packed message, with the word wrap undone.
  int TimesShown(std::string_view packed) const;
  bool Said(std::string_view packed) const { return TimesShown(packed) > 0; }

  con::Headless console;
};

inline int CommandTest::TimesShown(std::string_view packed) const {
  std::string printed = Unwrapped(console.Transcript());
  std::string text = Unwrapped(Plain(packed));
  int times = 0;
  for (auto at = printed.find(text); !text.empty() && at != std::string::npos;
       at = printed.find(text, at + text.size()))
    ++times;
  return times;
}

}  // namespace kob::testing
