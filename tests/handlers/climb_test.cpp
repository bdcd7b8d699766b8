// CLIMB: one climb per command between rooms 35 and 36 and between 46 and 47, the great rock
// in the boots, and the places that cannot be climbed.
#include "handlers/climb.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/printer.h"
#include "kob/msg/puzzle_verbs.h"

namespace kob::testing {
namespace {

using ClimbTest = InlineVerbTest;

// Each pair starts from a fresh game with TrollGone set to 1; a single bare "climb" must land in
// the pair's other room, print no refusal opening and count as handled, so 35 and 36 lead to each
// other, as do 46 and 47.
TEST_F(ClimbTest, EachClimbGoesOneWayOnly) {
  struct Case {
    int from, to;
  } cases[] = {{35, 36}, {36, 35}, {46, 47}, {47, 46}};
  for (const Case& c : cases) {
    // NewGame per case keeps one case's move and Handled count from carrying into the next.
    NewGame();
    game.TrollGone = 1;
    std::string printed = TypedIn(c.from, "climb");
    EXPECT_EQ(game.CurrentRoom, c.to) << c.from;
    EXPECT_EQ(printed.find(Plain(msg::RefuseActionOpening)), std::string::npos) << c.from;
    EXPECT_EQ(play.Handled, 1);
  }
}

// Two separate commands take 36 to 35 and back: "climb" from 36 reaches 35, and only the later
// "climb down" returns to 36, so one command never moves twice.
TEST_F(ClimbTest, UpAndDownAgainTakesTwoCommands) {
  TypedIn(36, "climb");
  EXPECT_EQ(game.CurrentRoom, 35);
  Command("climb down");
  EXPECT_EQ(game.CurrentRoom, 36);
}

TEST_F(ClimbTest, TheGreatRockNeedsTheBootsWorn) {
  // Carried but not worn, object 28 is refused with ClimbTooSlippery and the room stays 22; once
  // given as kWorn, the same command reaches room 50.
  Give(28);  // carried, not worn
  EXPECT_EQ(TypedIn(22, "climb rock"), Line(msg::ClimbTooSlippery));
  EXPECT_EQ(game.CurrentRoom, 22);
  Give(28, kWorn);
  std::string printed = TypedIn(22, "climb rock");
  EXPECT_EQ(game.CurrentRoom, 50);
  EXPECT_EQ(printed.find(Plain(msg::RefuseActionOpening)), std::string::npos)
      << "the top of the rock is a climbing room: no refusal after the climb";
}

// Each room has its own refusal; rooms 50 and 1 get the generic refusal built from the verb
// "climb".
TEST_F(ClimbTest, WhereThereIsNothingToClimb) {
  struct Case {
    int room;
    std::string reply;
  } cases[] = {
      {42, Line(msg::ClimbBreakNeck)},
      {4, Line(msg::ClimbBreakNeck)},
      {21, Line(msg::ClimbWallsTooSmooth)},
      {49, Line(msg::ClimbTooFar)},
      {44, Line(msg::ClimbGlacierTooSteep)},
      {50, Refusal("climb")},  // nothing above the rock
      {1, Refusal("climb")},
  };
  for (const Case& c : cases) {
    NewGame();
    // The reply must equal the whole printed text, so no move or extra line may follow the
    // refusal, and the room must stay unchanged.
    EXPECT_EQ(TypedIn(c.room, "climb"), c.reply) << c.room;
    EXPECT_EQ(game.CurrentRoom, c.room);
    EXPECT_EQ(play.Handled, 1) << c.room;
  }
}

}  // namespace
}  // namespace kob::testing
