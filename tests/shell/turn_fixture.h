// A fresh game on the headless console, with the text window of play, for the turn loop's
// and the game end's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "support/fresh_program.h"
#include "support/transcript.h"
#include "world/new_game.h"

namespace kob::shell {

using testing::Plain;

class TurnFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FreshGameInPlay();  // the player stands in room 42, and Handled is 1
    console.ClearTranscript();
  }

  void TearDown() override { EXPECT_EQ(sys::QueuedRandomDraws(), 0) << "draws left unused"; }

  static void Queue(const std::vector<int>& draws) {
    for (int d : draws) sys::QueueRandomDraws({d});
  }

  // The transcript with the line ends taken out, so that a wrapped sentence reads as one.
  std::string Flat() const { return testing::WithoutLineEnds(console.Transcript()); }

  // Where a packed message was shown, or npos.
  std::size_t Where(std::string_view packed) const { return Flat().find(Plain(packed)); }
  bool Shows(std::string_view packed) const { return Where(packed) != std::string::npos; }

  con::Headless console;
};

}  // namespace kob::shell
