// Clock, random numbers, directory, disk space and exit on a POSIX system.
#include "platform/system.h"

#include <sys/statvfs.h>

#include <ctime>
#include <deque>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "platform/data_places.h"
#include "platform/files.h"

namespace kob::sys {

namespace {

// The generator's seed until the game seeds it from the clock: runs that never call
// Randomize() repeat themselves.
constexpr std::uint32_t kFixedSeed = 1993;

// The services' own machinery: what tests have fixed, and the generator.
struct Services {
  std::optional<DateTime> fixedClock;
  RandomGenerator generator{kFixedSeed};
  // When set, Now() answers this value instead of reading the system clock.
  std::deque<int> queuedDraws;
  std::optional<std::uint64_t> fixedFreeSpace;
  std::optional<std::uint32_t> startSeed;
};

// Built on first call and shared by every service below; ResetForTests() replaces it whole rather
// than member by member.
Services& The() {
  static Services services;
  return services;
}

DateTime FromSystemClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  DateTime t;
  t.day = static_cast<std::uint16_t>(local.tm_mday);
  t.month = static_cast<std::uint16_t>(local.tm_mon + 1);
  t.year = static_cast<std::uint16_t>(local.tm_year + 1900);
  t.dayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
  t.hour = static_cast<std::uint16_t>(local.tm_hour);
  t.minute = static_cast<std::uint16_t>(local.tm_min);
  t.second = static_cast<std::uint16_t>(std::min(local.tm_sec, 59));  // no leap second on DOS
  // Nanoseconds become hundredths by integer division: 999,999,999 ns gives 99, so the value stays
  // within 0..99.
  t.hundredths = static_cast<std::uint16_t>(now.tv_nsec / 10'000'000);
  return t;
}

}  // namespace

DateTime Now() {
  return The().fixedClock ? *The().fixedClock : FromSystemClock();
}
void FixClock(const DateTime& time) {
  The().fixedClock = time;
}
void UseSystemClock() {
  The().fixedClock.reset();
}

int Random(int n) {
  if (!The().queuedDraws.empty()) {
    int draw = The().queuedDraws.front();
    The().queuedDraws.pop_front();
    // std::max(n, 1) lets a queued 0 answer Random(0) or a negative n, matching the unqueued
    // answer of 0; a queued 1 for Random(0) throws.
    if (draw < 0 || draw >= std::max(n, 1)) {
      throw std::logic_error("queued draw " + std::to_string(draw) + " for Random(" +
                             std::to_string(n) + ")");
    }
    return draw;
  }
  // Returns without drawing, so the generator's state does not advance.
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(The().generator);
}

void SeedRandom(std::uint32_t seed) {
  The().generator.seed(seed);
}

void Randomize() {
  if (The().startSeed) {
    SeedRandom(*The().startSeed);
    return;
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // The multiply binds before the XOR, and unsigned arithmetic wraps modulo 2^32; mixing in
  // nanoseconds makes two starts within the same second seed differently.
  SeedRandom(static_cast<std::uint32_t>(now.tv_sec) * 2654435761u ^
             static_cast<std::uint32_t>(now.tv_nsec));
}

void FixStartSeed(std::optional<std::uint32_t> seed) {
  The().startSeed = seed;
}

RandomGenerator RandomState() {
  // Returns the whole generator by value, so the caller holds a snapshot that later draws do not
  // change.
  return The().generator;
}

void SetRandomState(const RandomGenerator& generator) {
  The().generator = generator;
}

void QueueRandomDraws(std::initializer_list<int> draws) {
  The().queuedDraws.insert(The().queuedDraws.end(), draws);
}

int QueuedRandomDraws() {
  return static_cast<int>(The().queuedDraws.size());
}

std::string CurrentDirectory() {
  std::error_code error;
  std::filesystem::path directory = std::filesystem::current_path(error);
  return error ? std::string(".") : directory.string();
}

std::string DrivePrefix(const std::string&) {
  return "";
}

std::uint64_t FreeSpace(const std::string& path) {
  if (The().fixedFreeSpace) return *The().fixedFreeSpace;
  std::error_code error;
  std::filesystem::path where = path.empty() ? std::string(".") : SystemName(path);
  // A file, or a path that does not exist, is measured on its parent directory; a bare name such
  // as "KOB.DAT" has an empty parent, which the next line turns into ".".
  if (!std::filesystem::is_directory(where, error)) where = where.parent_path();
  if (where.empty()) where = ".";
  struct statvfs info {};
  if (statvfs(where.c_str(), &info) != 0) return 0;
  // Widened before multiplying so a large disk cannot overflow: 1000 available blocks of 4096
  // bytes give 4,096,000.
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

void FixFreeSpace(std::optional<std::uint64_t> bytes) {
  The().fixedFreeSpace = bytes;
}

void Exit(int code) {
  // Throws instead of ending the process, so destructors run on the way to the catch in main().
  throw ExitRequest{code};
}

void ResetForTests() {
  // A fresh Services restores the fixed seed and clears the fixed clock, queued draws, start seed
  // and fixed free space in one step.
  The() = Services{};
  ClearFileFaults();
  FixDataFilePlaces(std::nullopt);
}

}  // namespace kob::sys
