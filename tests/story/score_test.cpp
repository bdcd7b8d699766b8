// The score is the sum of the puzzle slots; SCORE reports it with the percentage of 2400.
#include "story/score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/state.h"
#include "handlers/score_report.h"
#include "kob/msg/score.h"
#include "story/world_fixture.h"

namespace kob::story {
namespace {

using ScoreTest = WorldFixture;

TEST_F(ScoreTest, IsTheSumOfTheSlots) {
  EXPECT_EQ(Score(), 0);
  game.PuzzleScore[1] = 10;
  game.PuzzleScore[13] = 80;
  game.PuzzleScore[40] = 20;
  EXPECT_EQ(Score(), 110);
  game.PuzzleScore.Fill(255);  // the sum of a hand-edited save does not wrap round
  EXPECT_EQ(Score(), 40 * 255);
}

TEST_F(ScoreTest, TheReportGivesThePercentageOf2400) {
  struct Case {
    int points;  // spread over slots of at most 100
    std::string score, percent;
  } cases[] = {
      {0, "0", "0"}, {23, "23", "0"}, {24, "24", "1"}, {2255, "2255", "93"}, {2400, "2400", "100"}};
  for (const Case& c : cases) {
    game.PuzzleScore.Fill(0);
    for (int slot = 1, left = c.points; left > 0; ++slot, left -= 100)
      game.PuzzleScore[slot] = static_cast<Byte>(std::min(left, 100));
    play.Handled = 0;
    console.ClearTranscript();
    handlers::ScoreReport();
    EXPECT_EQ(play.Handled, 1);
    // The fixture prints without word wrap: the report's first line is the whole sentence.
    EXPECT_EQ(Lines().at(0),
              Plain(msg::ScoreLeadIn) + c.score + Plain(msg::ScoreMiddle) + c.percent + "%")
        << c.points;
  }
}

}  // namespace
}  // namespace kob::story
