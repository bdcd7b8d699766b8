// SIT on Ernie's chair, and SPIT out the grape seed.
#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "handlers/sit.h"
#include "handlers/spit.h"
#include "kob/msg/puzzle_verbs.h"

namespace kob::testing {
namespace {

using SitSpitTest = InlineVerbTest;

TEST_F(SitSpitTest, TheChairCollapsesWhenSatOn) {
  struct Case {
    int chairRoom;  // 0: carried
    std::string_view typed;
    bool collapses;
  } cases[] = {
      {0, "sit on chair", true},   {0, "stand on the chair", true}, {19, "sit on the chair", true},
      {21, "sit on chair", false},  // not here
      {19, "sit down", false},      // here, but not named
      {0, "sit", false},            // carried, but not named
  };
  // NewGame resets each case, so a collapse cannot leave object 40 gone for the next one. Every
  // command is typed in room 19.
  for (const Case& c : cases) {
    NewGame();
    if (c.chairRoom == 0) {
      Give(40);
    } else {
      Place(40, c.chairRoom);
    }
    std::string printed = TypedIn(19, c.typed);
    // The chair must be both named and either carried or in room 19. "sit down" beside it and a
    // bare "sit" while carrying it both get the silly reply.
    EXPECT_EQ(printed, Line(c.collapses ? msg::SitChairCollapses : msg::SitSilly)) << c.typed;
    EXPECT_EQ(game.PuzzleScore[19], c.collapses ? 40 : 0) << c.typed;
    // A collapse removes object 40 from play: it lies in room 0 and is not held.
    if (c.collapses) {
      EXPECT_EQ(game.ObjectRoom[40], 0) << c.typed;
      EXPECT_EQ(game.ObjectHeld[40], kNotHeld) << c.typed;
    }
  }
}

TEST_F(SitSpitTest, SpittingOutTheSeed) {
  // Holding the seed in room 48 gives three lines in order. Object 43 is left in room 48 and
  // becomes IT, and puzzle 37 scores 60.
  game.SeedInMouth = 1;
  EXPECT_EQ(TypedIn(48, "spit"),
            Line(msg::SpitPirateApproves) + Line(msg::SpitDisgusting) + Line(msg::SpitSeed));
  EXPECT_EQ(game.ObjectRoom[43], 48);
  EXPECT_EQ(game.ObjectHeld[43], kNotHeld);
  EXPECT_EQ(game.SeedInMouth, 0);
  EXPECT_EQ(play.ItObject, 43);
  EXPECT_EQ(game.PuzzleScore[37], 60);
  EXPECT_EQ(TypedIn(1, "spit"), Line(msg::SpitDisgusting)) << "nothing left to spit";
}

TEST_F(SitSpitTest, ThePirateApprovesOnlyWhileHeIsThere) {
  // With PirateState 1 and no seed in the mouth, only the disgusted line is left.
  game.PirateState = 1;
  EXPECT_EQ(TypedIn(48, "spit"), Line(msg::SpitDisgusting));
}

}  // namespace
}  // namespace kob::testing
