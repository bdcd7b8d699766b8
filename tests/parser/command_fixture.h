// A fixture for commands: a fresh game in room 42 on the headless console, and one typed
// line at a time through the parser and the verb chain.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "parser/parser.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "text/printer.h"
#include "world/new_game.h"
#include "world/state.h"

namespace kob::testing {

class CommandTest : public ::testing::Test {
 protected:
  CommandTest() {
    sys::ResetForTests();
    game = {};
    play = {};
    run = {};
    loaded = {};
    world::NewGameWorld();
    world::ResetGameVariables();
    game.CurrentRoom = 42;
    game.PreviousRoom = 42;
    run.WrapColumn = 70;
    con::Window(1, 2, 80, 25);  // the text window of play, output on its bottom row
    con::GotoXY(1, 24);
  }

  ~CommandTest() override { EXPECT_EQ(sys::QueuedRandomDraws(), 0) << "draws left unused"; }

  // Types `line` as the editor would return it and lets the parser and the chain answer;
  // returns what they printed.
  std::string Command(std::string_view line) {
    console.ClearTranscript();
    run.LineCount = 0;  // as at every prompt
    play.CommandLine = line;
    parser::UnderstandCommand();
    return console.Transcript();
  }

  // Carries (or with kWorn wears) an object.
  static void Give(int object, Byte held = kCarried) {
    game.ObjectHeld[object] = held;
    game.ObjectRoom[object] = 0;
  }

  con::Headless console;
};

// A packed message as the player reads it.
inline std::string Plain(std::string_view packed) {
  return text::Expand(packed, text::GameDictionaries()).Str();
}

// Printed text with the printer's word wrap undone: a line that the wrap ended after a blank
// runs on into the next, so that a test can look for a whole sentence.
inline std::string Unwrapped(std::string printed) {
  for (std::size_t at; (at = printed.find(" \n")) != std::string::npos;) printed.erase(at + 1, 1);
  return printed;
}

// Whether `printed` holds `expected` once the wrap is undone in both.
inline bool Shows(const std::string& printed, std::string_view expected) {
  return Unwrapped(printed).find(Unwrapped(std::string(expected))) != std::string::npos;
}

}  // namespace kob::testing
