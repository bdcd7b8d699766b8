// The end of a game and of the program: the score report, Alan's rating, the question
// whether to play again, and the farewell screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/state.h"
#include "kob/msg/ending.h"
#include "platform/system.h"
#include "shell/game_end.h"
#include "shell/turn_fixture.h"
#include "text/session_clock.h"

namespace kob::shell {
namespace {

// Each pair of neighbouring cases marks where one band ends and the next begins: 4 per cent is
// band 1 and 5 is band 2. Band 12 starts at 100 and covers anything above it.
TEST(RatingBand, FollowsTheTwelveBands) {
  struct Case {
    int percent, band;
  } cases[] = {{0, 1},   {4, 1},   {5, 2},    {9, 2},   {10, 3},  {16, 3},  {17, 4},
               {25, 4},  {26, 5},  {32, 5},   {33, 6},  {49, 6},  {50, 7},  {57, 7},
               {58, 8},  {70, 8},  {71, 9},   {85, 9},  {86, 10}, {89, 10}, {90, 11},
               {93, 11}, {99, 11}, {100, 12}, {425, 12}};  // 425: forty slots of 255
  for (const Case& c : cases) EXPECT_EQ(RatingBand(c.percent), c.band) << c.percent << "%";
}

class GameEndTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // SetScore and every expected score count these 10 points in slot 1.
    game.PuzzleScore[1] = 10;  // the player has left the start room
  }

  // Spreads `points` over the slots from 2 on (a slot holds at most 255).
  static void SetScore(int points) {
    // Slot 1 is subtracted first, then slots 2 to 40 take up to 255 each. Example: 2255 leaves
    // 2245, so slots 2 to 9 take 2040, slot 10 takes 205, and the rest stay 0.
    points -= game.PuzzleScore[1];
    for (int slot = 2; slot <= 40; ++slot) {
      const int here = std::min(points, 255);
      game.PuzzleScore[slot] = static_cast<Byte>(here);
      points -= here;
    }
  }

  // Builds the sentence the report should print for a given score and percentage.
  std::string ScoreLine(int score, int percent) const {
    return Plain(msg::FinalScoreLeadIn) + std::to_string(score) + Plain(msg::FinalScoreMiddle) +
           std::to_string(percent) + Plain(msg::FinalScoreEnding);
  }
};

// The figures here fit a percentage of score times 100 over 2400, rounded down: 100 gives 4, 2255
// gives 93, 2376 gives 99.
TEST_F(GameEndTest, ADeathIsAnnouncedBeforeTheScore) {
  play.GameOver = true;
  SetScore(100);
  EndOfGameReport();
  const std::size_t death = Where(msg::DeathNotice);
  const std::size_t score = Flat().find(ScoreLine(100, 4));
  ASSERT_NE(death, std::string::npos);
  ASSERT_NE(score, std::string::npos);
  EXPECT_LT(death, score);
}

// A quit with only slot 1 set scores 10 points, which is 0 per cent.
TEST_F(GameEndTest, AQuitHasNoDeathNotice) {
  play.CommandLine.Assign("QUIT");
  EndOfGameReport();
  EXPECT_FALSE(Shows(msg::DeathNotice));
  EXPECT_NE(Flat().find(ScoreLine(10, 0)), std::string::npos);
}

// AlanState 1 gives the rating directly, while 0 and 3 word it as what he would give. 2376 is
// still band 11; only 2400 reaches band 12.
TEST_F(GameEndTest, AlanRatesThePlayerWhetherOrNotHeIsThere) {
  struct Case {
    Byte alanState;
    int score;
    std::string_view who, rating;
  } cases[] = {
      {1, 2255, msg::AlanGivesRating, msg::Rating11},
      {0, 2255, msg::AlanWouldGiveRating, msg::Rating11},
      {3, 10, msg::AlanWouldGiveRating, msg::Rating1},
      {1, 2376, msg::AlanGivesRating, msg::Rating11},  // 99 per cent
      {1, 2400, msg::AlanGivesRating, msg::Rating12},
  };
  for (const Case& c : cases) {
    // Rerunning SetUp gives each case a fresh game, an empty transcript and slot 1 back at 10.
    SetUp();
    game.AlanState = c.alanState;
    SetScore(c.score);
    EndOfGameReport();
    EXPECT_NE(Flat().find(Plain(c.who) + Plain(c.rating)), std::string::npos) << c.score;
  }
}

TEST_F(GameEndTest, LeavingTheStartRoomCountsForSomething) {
  // With slot 1 at 0 the start-room remark appears; after SetUp restores 10 it does not.
  game.PuzzleScore[1] = 0;
  EndOfGameReport();
  EXPECT_TRUE(Shows(msg::StartRoomRemark));
  SetUp();
  EndOfGameReport();
  EXPECT_FALSE(Shows(msg::StartRoomRemark));
}

// Only room 39 shows the note, and it reports 2400 minus the score. 2255 is 145 short and 2399 is
// 1 short; 2400 gives no note, and room 38 never does.
TEST_F(GameEndTest, TheWinningRoomCountsTheMissingPoints) {
  struct Case {
    Byte room;
    int score;
    int missing;  // 0: no note
  } cases[] = {{39, 2255, 145}, {39, 2399, 1}, {39, 2400, 0}, {38, 2255, 0}};
  for (const Case& c : cases) {
    SetUp();
    game.CurrentRoom = c.room;
    SetScore(c.score);
    EndOfGameReport();
    const std::string note = Plain(msg::MissingPointsOpening) + std::to_string(c.missing) +
                             Plain(msg::MissingPointsEnding);
    EXPECT_EQ(Flat().find(note) != std::string::npos, c.missing != 0) << int{c.room};
    EXPECT_EQ(Shows(msg::MissingPointsOpening), c.missing != 0) << int{c.room};
  }
  // With every award of the game: 93 per cent and 145 points short.
  EXPECT_NE(Flat().find(ScoreLine(2255, 93)), std::string::npos);
}

TEST_F(GameEndTest, ThePlayAgainAnswerIsLeftInTheCommandLine) {
  struct Case {
    const char* answers[2];
    bool again;
  } cases[] = {{{"y", nullptr}, true},
               {{"Yes", nullptr}, true},
               {{"n", nullptr}, false},
               {{"perhaps", "no"}, false}};
  for (const Case& c : cases) {
    SetUp();
    // A null second answer is skipped. "perhaps" is not taken as an answer, so the question is
    // asked again and "no" decides it.
    for (const char* a : c.answers) {
      if (a) console.TypeLine(a);
    }
    EXPECT_EQ(AskPlayAgain(), c.again) << c.answers[0];
    // Whatever was typed, the command line is left as a single "Y" or "N".
    EXPECT_EQ(play.CommandLine.View(), c.again ? "Y" : "N");
    EXPECT_TRUE(Shows(msg::PlayAgainQuestion));
  }
}

TEST_F(GameEndTest, TheFarewellEndsTheProgramAfterAKey) {
  // A fixed start and clock make the printed session times exact: 9:05 to 11:00 and 7 seconds on
  // the same day.
  sys::DateTime start{};
  start.day = 7, start.month = 3, start.year = 1992, start.hour = 9, start.minute = 5;
  run.StartTime = start;
  sys::DateTime now = start;
  now.hour = 11, now.minute = 0, now.second = 7;
  sys::FixClock(now);
  // Set so the farewell and the closing rights line can both be found by this name.
  run.AuthorLine.Assign("Some Studio");
  console.Type("x");
  // After the key, EndOfProgram must leave by throwing ExitRequest with code 0; returning normally
  // fails the test.
  try {
    EndOfProgram();
    FAIL() << "the program goes on";
  } catch (const sys::ExitRequest& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  const std::string flat = Flat();
  // The position of each expected part. All must be found, and they must appear in this order.
  const std::size_t parts[] = {
      flat.find("Session started : 9:05, 7/Mar/1992."),
      flat.find("Session finished: 11:00 and  7 secs, 7/Mar/1992."),
      flat.find(Plain(msg::FarewellOpening) + Plain(msg::FarewellClosing) + "Some Studio"),
      flat.find(Plain(msg::DistributorNote) + "following address:"),
      flat.find(Plain(msg::ClosingRightsOpening) + "Some Studio" +
                Plain(msg::ClosingRightsClosing)),
      flat.find(Plain(msg::PartingWords)),
  };
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    ASSERT_NE(parts[i], std::string::npos) << "part " << i;
  }
  EXPECT_TRUE(std::is_sorted(std::begin(parts), std::end(parts)));
  // The key must be consumed and the cursor set back to normal.
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Cursor(), con::CursorShape::kNormal);
}

TEST_F(GameEndTest, TheFarewellWaitsForAKey) {
  // With no key typed, the wait for a key runs out of script, which happens only after the parting
  // words are shown.
  EXPECT_THROW(EndOfProgram(), con::ScriptEnded);
  EXPECT_TRUE(Shows(msg::PartingWords));
}

}  // namespace
}  // namespace kob::shell
