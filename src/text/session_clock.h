// The session clock: when the program was started, and the time now.
#pragma once

#include <string>
#include <string_view>

#include "platform/system.h"

namespace kob::text {

// The version of the game, shown on the title screens and by VER.
inline constexpr std::string_view kVersion = "4.03";

// The three labels of the time report; all 18 characters long so that the times line up.
inline constexpr std::string_view kSessionStartedLabel = "Session started : ";
inline constexpr std::string_view kCurrentTimeLabel = "Current time    : ";
inline constexpr std::string_view kSessionFinishedLabel = "Session finished: ";
static_assert(kSessionStartedLabel.size() == 18 && kCurrentTimeLabel.size() == 18 &&
              kSessionFinishedLabel.size() == 18);

// "Jan" .. "Dec" for 1..12; empty for any other number.
std::string_view MonthName(int month);

// A time line without its label and line end: "9:05, 7/Mar/1992." or, when the second is
// not 0, "23:00 and  7 secs, 31/Dec/1993.".
std::string TimeLine(const sys::DateTime& time);

// Two lines: the start of the session from run.StartTime, then `label` and the time now.
// Only the labels go through the printer; the times are written straight to the console.
void ShowTimeReport(std::string_view label);

}  // namespace kob::text
