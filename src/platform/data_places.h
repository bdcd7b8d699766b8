// Where the game looks for its data file, KOB.000, and in which order.
//
// First the current directory (where the player's saves and KOB.CFG live too), then the
// data directory of an installed game, then share/molverane-kob beside the program's own
// bin/ directory (an installation made with another prefix, or moved), then the program's own
// directory (a build that was never installed). Tests fix the list instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kob::sys {

// The directories in search order, each once.
std::vector<std::string> DataFilePlaces();
void FixDataFilePlaces(std::optional<std::vector<std::string>> places);  // nullopt: the real ones

// The list for a current directory, an installed data directory and the program's directory
// (empty when unknown).
std::vector<std::string> DataFilePlacesFor(const std::string& currentDirectory,
                                           const std::string& installedDirectory,
                                           const std::string& programDirectory);

// The first of `places` that holds a regular file `name`; nothing when none does.
std::optional<std::string> FindDataFile(const std::string& name,
                                        const std::vector<std::string>& places);

// The data directory baked into this build.
std::string InstalledDataDirectory();

}  // namespace kob::sys
