// The session clock: month names and the time lines of the time report.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "handlers/verb_chain.h"
#include "kob/msg/clock.h"
#include "platform/system.h"
#include "shell/turn_fixture.h"
#include "text/session_clock.h"

namespace kob::shell {
namespace {

// Each number from 1 to 12 gets its three-letter name; 0, 13, -1 and 65535 all give an empty name,
// so only 1 to 12 count as months.
TEST(MonthName, NamesTheTwelveMonthsAndNothingElse) {
  struct Case {
    int month;
    std::string_view name;
  } cases[] = {{1, "Jan"}, {2, "Feb"}, {3, "Mar"}, {4, "Apr"},  {5, "May"},  {6, "Jun"},
               {7, "Jul"}, {8, "Aug"}, {9, "Sep"}, {10, "Oct"}, {11, "Nov"}, {12, "Dec"},
               {0, ""},    {13, ""},   {-1, ""},   {65535, ""}};
  for (const Case& c : cases) EXPECT_EQ(text::MonthName(c.month), c.name) << "month " << c.month;
}

// Builds a DateTime for the cases. Hundredths is set to a nonzero 99 so that any line that printed
// them would no longer match the expected text.
sys::DateTime At(int hour, int minute, int second, int day, int month, int year) {
  sys::DateTime t;
  t.hour = hour, t.minute = minute, t.second = second;
  t.day = day, t.month = month, t.year = year;
  t.hundredths = 99;  // never shown
  return t;
}

// The format these cases pin down: the hour has no leading zero and the minute always has two
// digits. At zero seconds there is no seconds part at all. Otherwise comes " and ", the seconds
// right-aligned in two places, and " secs". Last come day/month name/year, where month 13 leaves
// nothing between the slashes ("5//1993").
TEST(TimeLine, FollowsTheClockFormat) {
  struct Case {
    sys::DateTime time;
    std::string_view line;
  } cases[] = {
      {At(9, 5, 0, 7, 3, 1992), "9:05, 7/Mar/1992."},               // no seconds part
      {At(9, 5, 7, 7, 3, 1992), "9:05 and  7 secs, 7/Mar/1992."},   // a blank before 7
      {At(9, 5, 42, 7, 3, 1992), "9:05 and 42 secs, 7/Mar/1992."},  // none before 42
      {At(14, 0, 0, 25, 12, 1993), "14:00, 25/Dec/1993."},          // minute 0: two zeros
      {At(0, 30, 9, 1, 1, 2024), "0:30 and  9 secs, 1/Jan/2024."},  // hour 0: one zero
      {At(23, 59, 59, 31, 10, 1993), "23:59 and 59 secs, 31/Oct/1993."},
      {At(12, 10, 10, 5, 13, 1993), "12:10 and 10 secs, 5//1993."},  // no such month
  };
  for (const Case& c : cases) EXPECT_EQ(text::TimeLine(c.time), c.line);
}

class VersionReportTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // The session start has zero seconds and the fixed clock has 42, so the report must show both
    // forms of the time line.
    run.StartTime = At(9, 5, 0, 7, 3, 1992);
    sys::FixClock(At(10, 0, 42, 7, 3, 1992));
  }
};

TEST_F(VersionReportTest, VerGivesTheVersionAndBothTimes) {
  for (const char* typed : {"ver", "version", "very well"}) {
    // Runs SetUp again so that each typed command starts from a fresh fixture with the same two
    // times.
    SetUp();
    play.CommandLine.Assign(typed);
    handlers::UnderstandCommand();
    EXPECT_EQ(play.Handled, 1) << typed;
    const std::string flat = Flat();
    const std::size_t version =
        flat.find(Plain(msg::VersionWord) + "4.03" + Plain(msg::VersionRemark));
    const std::size_t started = flat.find("Session started : 9:05, 7/Mar/1992.");
    const std::size_t now = flat.find("Current time    : 10:00 and 42 secs, 7/Mar/1992.");
    ASSERT_NE(version, std::string::npos) << typed;
    ASSERT_NE(started, std::string::npos) << typed;
    ASSERT_NE(now, std::string::npos) << typed;
    // Only the order of the three pieces is checked, not what lies between them.
    EXPECT_LT(version, started);
    EXPECT_LT(started, now);
  }
}

TEST_F(VersionReportTest, OnlyTheLabelsGoThroughThePrinter) {
  // The times are written straight to the console: they do not count towards <MORE>.
  run.LineCount = 0;
  // The current-time line is expected on row 24 with the start line just above it on row 23.
  // LineCount stays 0 because only the labels pass through the counting printer.
  text::ShowTimeReport(text::kCurrentTimeLabel);
  EXPECT_EQ(run.LineCount, 0);
  EXPECT_EQ(console.RowText(24), "Current time    : 10:00 and 42 secs, 7/Mar/1992.");
  EXPECT_EQ(console.RowText(23), "Session started : 9:05, 7/Mar/1992.");
}

}  // namespace
}  // namespace kob::shell
