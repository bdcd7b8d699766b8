// RING: the cowbell calls Mavis to heel and sends her off again.
#include "handlers/ring.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/puzzle_verbs.h"

namespace kob::testing {
namespace {

using RingTest = InlineVerbTest;

// The same command toggles MavisWandering. The first ring in her room sets it to 1 and the second
// sets it back to 0. Both replies end with her moo, and PuzzleScore[30] holds 50 after the first
// ring.
TEST_F(RingTest, RingingTwiceInMavissRoomStartsAndStopsHerFollowing) {
  Give(31);
  game.MavisRoom = 11;
  EXPECT_EQ(TypedIn(11, "ring bell"), Line(msg::RingBell) + "\"Moo!\"\n");
  EXPECT_EQ(game.MavisWandering, 1);
  EXPECT_EQ(game.PuzzleScore[30], 50);
  EXPECT_EQ(TypedIn(11, "ring bell"), Line(msg::RingBell) + "\"Moo!\"\n");
  EXPECT_EQ(game.MavisWandering, 0);
}

// Mavis is not in room 1, so the moo is missing and MavisWandering stays 0. Ringing alone still
// earns the 50 points.
TEST_F(RingTest, ElsewhereOnlyTheBellIsHeard) {
  Give(31);
  EXPECT_EQ(TypedIn(1, "ring"), Line(msg::RingBell));
  EXPECT_EQ(game.MavisWandering, 0);
  EXPECT_EQ(game.PuzzleScore[30], 50);
}

TEST_F(RingTest, WithoutTheBellNothingRings) {
  // Object 31 lies in the room but is not carried. The command is refused, and neither the
  // wandering flag nor the score changes.
  Place(31, 11);
  game.MavisRoom = 11;
  EXPECT_EQ(TypedIn(11, "ring bell"), Refusal(msg::RingStem));
  EXPECT_EQ(game.MavisWandering, 0);
  EXPECT_EQ(game.PuzzleScore[30], 0);
}

}  // namespace
}  // namespace kob::testing
