// The remarks that come round every few turns: a line shown in the last twenty turns is kept
// back, each table and each line counting for itself.
#include "text/recent_lines.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/console.h"
#include "platform/headless.h"

namespace kob::text {
namespace {

class RecentLinesTest : public ::testing::Test {
 protected:
  RecentLinesTest() {
    run = RunState{};
    run.WrapColumn = 70;
    con::Window(1, 2, 80, 25);
  }
  // Prints line `line` of `table` and returns whether it was shown.
  bool Shown(Remarks table, int line) {
    console.ClearTranscript();
    bool printed = PrintRemark(table, line, "Alan ", "hums.");
    EXPECT_EQ(console.Transcript() == "Alan hums.\n", printed);
    return printed;
  }
  void Turns(int n) {
    for (int i = 0; i < n; ++i) CountRemarkTurn();
  }

  con::Headless console;
};

TEST_F(RecentLinesTest, ALineComesRoundAgainOnlyAfterTwentyTurns) {
  EXPECT_TRUE(Shown(Remarks::kAlan, 7));
  EXPECT_FALSE(Shown(Remarks::kAlan, 7));  // the same turn
  Turns(kRemarkTurns - 1);
  EXPECT_FALSE(Shown(Remarks::kAlan, 7));  // the nineteenth turn after
  Turns(1);
  EXPECT_TRUE(Shown(Remarks::kAlan, 7));  // the twentieth
  EXPECT_FALSE(ShownLately(Remarks::kAlan, 8)) << "another line of the table";
  EXPECT_FALSE(ShownLately(Remarks::kMavis, 7)) << "the same line of another table";
}

TEST_F(RecentLinesTest, OnlyAShownLineIsRemembered) {
  EXPECT_TRUE(Shown(Remarks::kLake, 2));
  Turns(5);
  EXPECT_FALSE(Shown(Remarks::kLake, 2));  // kept back, and not remembered afresh
  Turns(kRemarkTurns - 5);
  EXPECT_TRUE(Shown(Remarks::kLake, 2));  // twenty turns after it was last shown
}

}  // namespace
}  // namespace kob::text
