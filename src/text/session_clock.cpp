// The session clock: the time lines of the time report that the VER and SCORE commands show.
#include "text/session_clock.h"

#include <array>

#include "core/state.h"
#include "platform/console.h"
#include "platform/system.h"
#include "text/printer.h"

namespace kob::text {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The label through the printer, the time and the line end straight to the console.
void ShowTimeLine(std::string_view label, const sys::DateTime& time) {
  text::PrintText(label);
  con::Write(TimeLine(time));
  con::WriteLine();
}

}  // namespace

std::string_view MonthName(int month) {
  if (month < 1 || month > 12) return {};
  return kMonthNames[month - 1];
}

std::string TimeLine(const sys::DateTime& time) {
  std::string line = std::to_string(time.hour) + ":";
  if (time.minute < 10) line += "0";
  line += std::to_string(time.minute);
  if (time.second != 0) {
    line += " and ";
    if (time.second < 10) line += " ";
    line += std::to_string(time.second) + " secs";
  }
  line += ", " + std::to_string(time.day) + "/" + std::string(MonthName(time.month)) + "/" +
          std::to_string(time.year) + ".";
  return line;
}

void ShowTimeReport(std::string_view label) {
  ShowTimeLine(kSessionStartedLabel, run.StartTime);
  ShowTimeLine(label, sys::Now());
}

}  // namespace kob::text
