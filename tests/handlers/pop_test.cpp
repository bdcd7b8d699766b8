// POP and BURST: the balloon and the needle, and the termite of the cliff top.
#include "handlers/pop.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/puzzle_verbs.h"

namespace kob::testing {
namespace {

// The fixture adds the bang reply shared by both bursting tests.
class PopTest : public InlineVerbTest {
 protected:
  // The bang reply is the PopBang opening followed by "balloon meets needle" and a newline.
  static std::string Bang() { return Plain(msg::PopBang) + "balloon meets needle\n"; }
};

// Objects 4 and 34 are held in room 20. Popping there sets BallBurst to 1, swaps object 4's text
// to the burst text, and leaves the room-34 exit and slot 24 alone. A second try gets the
// already-burst line.
TEST_F(PopTest, TheNeedleBurstsTheBalloonOnce) {
  Give(4);
  Give(34);
  EXPECT_EQ(TypedIn(20, "pop balloon"), Bang());
  EXPECT_EQ(game.BallBurst, 1);
  EXPECT_EQ(ObjectText(4), msg::PopBurstBalloonText);
  EXPECT_EQ(game.ExitNorth[34], 0) << "no termite on the Promenade";
  EXPECT_EQ(game.PuzzleScore[24], 0);
  EXPECT_EQ(TypedIn(20, "burst balloon"), Line(msg::PopAlreadyBurst));
}

// In room 34 with object 44 worn, the bang is followed by the termite line, ExitNorth[34] becomes
// 35 and slot 24 becomes 100.
TEST_F(PopTest, TheBangOnTheCliffTopSendsTheTermiteOff) {
  Give(4);
  Give(34);
  Give(44, kWorn);
  EXPECT_EQ(TypedIn(34, "burst the balloon with the needle"), Bang() + Line(msg::PopTermiteFlees));
  EXPECT_EQ(game.ExitNorth[34], 35);
  EXPECT_EQ(game.PuzzleScore[24], 100);
}

// Holding object 4 without object 34 gets PopNothingWith.
TEST_F(PopTest, WithoutTheNeedleOrTheBalloon) {
  Give(4);
  EXPECT_EQ(TypedIn(34, "pop balloon"), Line(msg::PopNothingWith));
  EXPECT_EQ(game.BallBurst, 0);
  // With object 4 lying in room 34 rather than held, the command is refused and BallBurst and
  // ExitNorth[34] stay 0.
  Place(4, 34);
  Give(34);
  EXPECT_EQ(TypedIn(34, "pop balloon"), Refusal(msg::PopStem));
  EXPECT_EQ(game.BallBurst, 0);
  EXPECT_EQ(game.ExitNorth[34], 0);
}

}  // namespace
}  // namespace kob::testing
