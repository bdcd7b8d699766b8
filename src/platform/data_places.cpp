// The places of KOB.000: the current directory, the installed data directory, beside the
// program.
#include "platform/data_places.h"

#include <algorithm>
#include <filesystem>

#include "platform/system.h"

#ifndef KOB_INSTALLED_DATA_DIR
// The build may define the installed data directory; this path serves only when it does not.
#define KOB_INSTALLED_DATA_DIR "/usr/local/share/molverane-kob"
#endif

namespace kob::sys {
namespace {

// The list that tests have fixed, if any.
std::optional<std::vector<std::string>>& FixedPlaces() {
  // An empty optional means no test has fixed the list, so DataFilePlaces computes the real places
  // each time.
  static std::optional<std::vector<std::string>> places;
  return places;
}

std::string ProgramDirectory() {
  std::error_code error;
  // On failure, for instance without /proc, this gives an empty string, and DataFilePlacesFor then
  // drops both places that are derived from the program.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
}

}  // namespace

std::string InstalledDataDirectory() {
  return KOB_INSTALLED_DATA_DIR;
}

std::vector<std::string> DataFilePlacesFor(const std::string& currentDirectory,
                                           const std::string& installedDirectory,
                                           const std::string& programDirectory) {
  std::vector<std::string> candidates = {currentDirectory, installedDirectory};
  if (!programDirectory.empty()) {
    // For a program in /opt/kob/bin this is /opt/kob, giving /opt/kob/share/molverane-kob.
    std::filesystem::path beside = std::filesystem::path(programDirectory).parent_path();
    candidates.push_back((beside / "share" / "molverane-kob").string());
    candidates.push_back(programDirectory);
  }
  std::vector<std::string> places;
  for (const std::string& place : candidates) {
    std::string normal = std::filesystem::path(place).lexically_normal().string();
    // lexically_normal can leave a trailing slash ("a/b/." becomes "a/b/"), so it is dropped to
    // let both spellings match; a lone "/" is kept.
    if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    // Empty places are skipped, and a duplicate keeps only its first, higher-priority position.
    if (!normal.empty() && std::find(places.begin(), places.end(), normal) == places.end())
      places.push_back(normal);
  }
  return places;
}

std::vector<std::string> DataFilePlaces() {
  if (FixedPlaces()) return *FixedPlaces();
  return DataFilePlacesFor(CurrentDirectory(), InstalledDataDirectory(), ProgramDirectory());
}

void FixDataFilePlaces(std::optional<std::vector<std::string>> places) {
  FixedPlaces() = std::move(places);
}

std::optional<std::string> FindDataFile(const std::string& name,
                                        const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    // With the error_code overload, an unreadable place counts as lacking the file instead of
    // throwing.
    std::error_code error;
    std::filesystem::path path = std::filesystem::path(place) / name;
    if (std::filesystem::is_regular_file(path, error)) return path.string();
  }
  return std::nullopt;
}

}  // namespace kob::sys
