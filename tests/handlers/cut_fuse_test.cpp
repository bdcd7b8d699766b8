// CUT and FUSE: the tools that answer for themselves, and the forcefield of room 26.
#include <gtest/gtest.h>

#include "handlers/cut.h"
#include "handlers/fuse.h"
#include "handlers/inline_verb_fixture.h"
#include "kob/msg/parser.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"

namespace kob::testing {
namespace {

using CutFuseTest = InlineVerbTest;

// Even with "chains" named, carrying nothing gets only the which-object question, and the command
// still counts as handled.
TEST_F(CutFuseTest, CutWithNothingCarriedOnlyAsksWhichObject) {
  EXPECT_EQ(TypedIn(42, "cut the chains"), Line(msg::WhichObjectQuestion));
  EXPECT_EQ(play.Handled, 1);
}

TEST_F(CutFuseTest, CutNamesWhatIsNotCarried) {
  // Object 4 lies in room 42 but is not carried: the reply is the not-carrying lead-in plus its
  // full name, and ItObject becomes 4.
  Place(4, 42);
  EXPECT_EQ(TypedIn(42, "cut balloon"), Plain(msg::NotCarryingLeadIn) + "a yellow balloon\n");
  EXPECT_EQ(play.ItObject, 4);
}

// Each tool is carried alone from a fresh game; the axe, spade and needle (9, 23, 34) get their
// own replies and leave ItObject 0, while the torch (12) gets the cannot-open reply with its full
// name and becomes IT.
TEST_F(CutFuseTest, CutAnswersForEachTool) {
  struct Case {
    int object;
    std::string_view typed;
    std::string reply;
    Byte itAfter;  // the tools are dealt with, so they do not become IT
  } cases[] = {
      {9, "cut the door with the axe", Line(msg::CutWithAxe), 0},
      {23, "cut spade", Line(msg::CutWithSpade), 0},
      {34, "cut with needle", Line(msg::CutWithNeedle), 0},
      {12, "cut torch", Plain(msg::CutCannotOpen) + "a heavy torch!\n", 12},
  };
  for (const Case& c : cases) {
    // NewGame clears what was given and IT between cases, so only c.object is carried.
    NewGame();
    Give(c.object);
    EXPECT_EQ(TypedIn(42, c.typed), c.reply) << c.typed;
    EXPECT_EQ(play.ItObject, c.itAfter) << c.typed;
  }
}

// A carried spoon (7) in room 26 opens ExitSouth[26] to 27 and scores 75 in PuzzleScore[16]. After
// the score is zeroed by hand, a second try, even worded "short", is refused with the "fus" stem
// and scores nothing, so the puzzle pays once.
TEST_F(CutFuseTest, TheSpoonFusesTheForcefieldOnce) {
  Give(7);
  EXPECT_EQ(TypedIn(26, "fuse forcefield with spoon"),
            Plain(msg::FuseDoneOpen) + Plain(worldtext::ObjectNoun[7]) + ".\n");
  EXPECT_EQ(game.ExitSouth[26], 27);
  EXPECT_EQ(game.PuzzleScore[16], 75);

  game.PuzzleScore[16] = 0;
  EXPECT_EQ(TypedIn(26, "short forcefield with spoon"), Refusal("fus"));
  EXPECT_EQ(game.PuzzleScore[16], 0);
}

// Whatever the failure (wrong tool, nothing carried, or room 25), ExitSouth[26] keeps its new-game
// value of 50.
TEST_F(CutFuseTest, TheForcefieldRefusesAnythingButTheSpoon) {
  struct Case {
    int room;
    int carried;  // 0: nothing
    std::string_view typed;
    std::string reply;
  } cases[] = {
      {26, 12, "fuse forcefield with torch",
       Plain(msg::FuseCannotOpen) + Plain(worldtext::ObjectNoun[12]) + "!\n"},
      {26, 0, "fuse forcefield", Line(msg::WhichObjectQuestion)},
      {25, 7, "fuse spoon", Refusal("fus")},
  };
  for (const Case& c : cases) {
    NewGame();
    // carried == 0 gives nothing, so the which-object question is what answers.
    if (c.carried != 0) Give(c.carried);
    EXPECT_EQ(TypedIn(c.room, c.typed), c.reply) << c.typed;
    EXPECT_EQ(game.ExitSouth[26], 50) << c.typed;
  }
}

}  // namespace
}  // namespace kob::testing
