// Reading the prose files: `Key "text"` lines, continued by indented quoted lines.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "packer/diagnostics.h"

namespace kob::packer {

// One text as the writer wrote it: its key, its plain text and where it was written.
struct Entry {
  std::string key;
  std::string text;
  Place where;  // the line that holds the key
};

// Every entry of one folder by key; each key appears once across the folder's files.
using EntryMap = std::map<std::string, Entry>;

// Reads one file's entries in order; faults of form go to `diagnostics`.
std::vector<Entry> ReadEntries(std::istream& in, const std::string& fileName,
                               Diagnostics& diagnostics);

// Reads every *.txt file of a folder in name order; a key written twice is an error that
// names both places. A missing folder holds no entries.
EntryMap ReadFolder(const std::filesystem::path& folder, Diagnostics& diagnostics);

}  // namespace kob::packer
