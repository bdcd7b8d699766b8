// The score is the sum of the puzzle slots; SCORE reports it with the percentage of 2400.
#include "characters/score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "kob/messages.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "text/printer.h"
#include "world/state.h"

namespace kob::characters {
namespace {

// The fixture gives each test a fresh game: it resets the platform, clears the game, play and run
// records and puts a headless console in place, whose transcript the report test reads.
class ScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sys::ResetForTests();
    game = GameState{};
    play = PlayState{};
    run = RunState{};
    run.WrapColumn = 70;
    console_ = std::make_unique<con::Headless>();
    con::Window(1, 2, 80, 25);
    con::GotoXY(1, 24);
  }
  void TearDown() override { console_.reset(); }

  con::Headless& Console() { return *console_; }

 private:
  std::unique_ptr<con::Headless> console_;
};

TEST_F(ScoreTest, IsTheSumOfTheSlots) {
  EXPECT_EQ(Score(), 0);
  game.PuzzleScore[1] = 10;
  game.PuzzleScore[13] = 80;
  game.PuzzleScore[40] = 20;
  EXPECT_EQ(Score(), 110);
  // The sum is 40 * 255 = 10200 over the 40 slots, far beyond a byte, so it is taken in a wider
  // type.
  game.PuzzleScore.Fill(255);  // the sum of a hand-edited save does not wrap round
  EXPECT_EQ(Score(), 40 * 255);
}

// The percentage is cut, not rounded: 23 * 100 / 2400 gives 0 and 24 gives 1; 2255 gives 93.95,
// which shows as 93.
TEST_F(ScoreTest, TheReportGivesThePercentageOf2400) {
  struct Case {
    int points;  // spread over slots of at most 100
    std::string score, percent;
  } cases[] = {
      {0, "0", "0"}, {23, "23", "0"}, {24, "24", "1"}, {2255, "2255", "93"}, {2400, "2400", "100"}};
  for (const Case& c : cases) {
    game.PuzzleScore.Fill(0);
    // Fills slots from 1 with 100 each and the rest in the last: 2255 gives slots 1 to 22 at 100
    // and slot 23 at 55.
    for (int slot = 1, left = c.points; left > 0; ++slot, left -= 100)
      game.PuzzleScore[slot] = static_cast<Byte>(std::min(left, 100));
    play.Handled = 0;
    Console().ClearTranscript();
    ScoreReport();
    // The report counts as a handled command.
    EXPECT_EQ(play.Handled, 1);
    std::string transcript = Console().Transcript();
    // The printer may break the line at the wrap column, so line ends are dropped before the text
    // is matched, and only the start of the transcript is compared.
    transcript.erase(std::remove(transcript.begin(), transcript.end(), '\n'), transcript.end());
    text::Dictionaries dict = text::GameDictionaries();
    std::string line = text::ExpandUncut(msg::ScoreLeadIn, dict) + c.score +
                       text::ExpandUncut(msg::ScoreMiddle, dict) + c.percent + "%";
    EXPECT_EQ(transcript.substr(0, line.size()), line) << c.points;
  }
}

}  // namespace
}  // namespace kob::characters
