// System services: queued and seeded random draws, the clock, the directory and the exit.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

namespace kob::sys {
namespace {

// Each test starts and ends with ResetForTests, so queued draws, a seed or a fixed clock left by
// one test never reach the next.
class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetForTests(); }
  void TearDown() override { ResetForTests(); }
};

TEST_F(SystemTest, QueuedDrawsComeFirstInOrder) {
  // Queued draws come before any random ones, in order across calls: {1,0,4} then {2} yields 1, 0,
  // 4, 2, and the count left falls to 1, then 0.
  QueueRandomDraws({1, 0, 4});
  QueueRandomDraws({2});
  EXPECT_EQ(Random(2), 1);
  EXPECT_EQ(Random(6), 0);
  EXPECT_EQ(Random(5), 4);
  EXPECT_EQ(QueuedRandomDraws(), 1);
  EXPECT_EQ(Random(3), 2);
  EXPECT_EQ(QueuedRandomDraws(), 0);
}

TEST_F(SystemTest, AQueuedDrawOutsideTheRangeIsATestFault) {
  // A queued value must lie in [0, range): 5 and -1 both throw for Random(5).
  QueueRandomDraws({5});
  EXPECT_THROW(Random(5), std::logic_error);
  QueueRandomDraws({-1});
  EXPECT_THROW(Random(5), std::logic_error);
}

TEST_F(SystemTest, DrawsCoverTheRangeAndNothingElse) {
  std::set<int> seen;
  // Two thousand draws over six values make missing one practically impossible.
  for (int i = 0; i < 2000; ++i) {
    int draw = Random(6);
    ASSERT_GE(draw, 0);
    ASSERT_LT(draw, 6);
    seen.insert(draw);
  }
  EXPECT_EQ(seen.size(), 6u);
  // A range of 1 or less, zero and negatives included, always yields 0.
  EXPECT_EQ(Random(1), 0);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
}

TEST_F(SystemTest, TheSameSeedGivesTheSameDraws) {
  auto draws = [] {
    std::vector<int> d;
    for (int i = 0; i < 20; ++i) d.push_back(Random(1000));
    return d;
  };
  // Reseeding with 42 restarts the same sequence; 43 must give another.
  SeedRandom(42);
  std::vector<int> first = draws();
  SeedRandom(42);
  EXPECT_EQ(draws(), first);
  SeedRandom(43);
  EXPECT_NE(draws(), first);
}

TEST_F(SystemTest, TheClockCanBeFixed) {
  DateTime fixed{.day = 24,
                 .month = 12,
                 .year = 1993,
                 .dayOfWeek = 5,
                 .hour = 23,
                 .minute = 59,
                 .second = 58,
                 .hundredths = 99};
  // Now returns the fixed value until UseSystemClock; that value's 1993 lies below the real
  // clock's checked year.
  FixClock(fixed);
  EXPECT_EQ(Now(), fixed);
  UseSystemClock();
  DateTime now = Now();
  EXPECT_NE(now, fixed);
  EXPECT_GE(now.year, 2020);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
  EXPECT_LE(now.dayOfWeek, 6);
  EXPECT_LE(now.hour, 23);
  EXPECT_LE(now.second, 59);
  EXPECT_LE(now.hundredths, 99);
}

TEST_F(SystemTest, PathsHaveNoDrives) {
  EXPECT_EQ(CurrentDirectory(), std::filesystem::current_path().string());
  EXPECT_EQ(DrivePrefix(CurrentDirectory()), "");
  // Even a drive-letter path gives an empty prefix.
  EXPECT_EQ(DrivePrefix("C:\\GAMES"), "");
}

TEST_F(SystemTest, ExitUnwindsWithItsCode) {
  try {
    // Exit throws ExitRequest with its code instead of returning, so reaching FAIL means it
    // returned.
    Exit(1);
  } catch (const ExitRequest& request) {
    EXPECT_EQ(request.code, 1);
    return;
  }
  FAIL() << "Exit returned";
}

}  // namespace
}  // namespace kob::sys
