// The operating system as the game sees it: clock, random numbers, directory, exit.
#pragma once

#include <cstdint>
#include <string>

namespace kob::sys {

// The eight 16-bit words of the DOS clock.
struct DateTime {
  std::uint16_t day = 1, month = 1, year = 1993, dayOfWeek = 0;
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
};
DateTime Now();

// A uniform integer 0..n-1 (0 when n <= 0). Tests seed it or queue exact draws.
int Random(int n);
void SeedRandom(std::uint32_t seed);

// The directory in which the game runs and looks for its files.
std::string CurrentDirectory();
// The drive prefix of a path ("C:" on DOS); empty where paths have no drives.
std::string DrivePrefix(const std::string& path);

// Ends the program with an exit code: unwinds to main(), which restores the terminal.
struct ExitRequest {
  int code;
};
[[noreturn]] void Exit(int code);

}  // namespace kob::sys
