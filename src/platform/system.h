// The operating system as the game sees it: clock, random numbers, directory, disk space, exit.
//
// Tests fix the clock, seed the generator or queue exact draws, and fix the free space;
// ResetForTests() puts every service back to its start, files included (platform/files.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>

#include "core/date_time.h"

namespace kob::sys {

DateTime Now();
void FixClock(const DateTime& time);  // Now() answers `time` from here on
void UseSystemClock();

// A uniform integer 0..n-1 (0 when n <= 0). Queued draws are handed out first, in order; a
// queued draw outside 0..n-1 is a fault of the test that queued it (std::logic_error).
int Random(int n);
void SeedRandom(std::uint32_t seed);
void Randomize();  // seeds the generator from the clock, as the game does at start-up
// From here on Randomize() seeds with `seed` instead (--seed): the same commands then play the
// same game. nullopt: the clock again.
void FixStartSeed(std::optional<std::uint32_t> seed);
void QueueRandomDraws(std::initializer_list<int> draws);
// The generator's whole state, taken and put back by UNDO so that a command taken back and
// typed again meets the same chances. Queued draws (a test's) are not part of it.
using RandomGenerator = std::mt19937;
RandomGenerator RandomState();
void SetRandomState(const RandomGenerator& generator);
int QueuedRandomDraws();  // how many queued draws are still unused

// The directory in which the game runs and looks for its files.
std::string CurrentDirectory();
// The drive prefix of a path ("C:" on DOS); empty here, where paths have no drives, so the
// default save file is plain "KOB.DAT" in the current directory.
std::string DrivePrefix(const std::string& path);

// Bytes free to the game on the file system that holds `path` (a file or a directory, named
// as the files of platform/files.h are); 0 when it cannot be queried. Tests fix the answer.
std::uint64_t FreeSpace(const std::string& path);
void FixFreeSpace(std::optional<std::uint64_t> bytes);  // nullopt: ask the file system again

// Ends the program with an exit code: unwinds to main(), which restores the terminal.
struct ExitRequest {
  int code;
};
[[noreturn]] void Exit(int code);

// Back to a fresh start: the system clock, a fixed seed, no queued draws, the real free space,
// no file faults and no file error, the real places of the data file.
void ResetForTests();

}  // namespace kob::sys
