// The prose of a run: every entry packed and checked, with the totals of the report.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "packer/check.h"
#include "packer/pack.h"

namespace kob::packer {

struct PackedText {
  std::string plain;
  std::string packed;
};
using PackedMap = std::map<std::string, PackedText>;

// Packed and plain bytes of a body of prose; the ratio measures the dictionaries.
struct Totals {
  long plain = 0;
  long packed = 0;
  int texts = 0;
  void Add(const PackedText& text);
  double Ratio() const { return plain ? static_cast<double>(packed) / plain : 1.0; }
};

// The capacity and its name for one entry, found by key.
struct Capacity {
  int bytes = kMessageCapacity;
  std::string_view role = "a message";
};
using CapacityOf = std::function<Capacity(const std::string& key)>;

// Packs every entry and checks its characters, its capacity and its round trip through the
// game's expansion.
PackedMap PackEntries(const EntryMap& entries, const CapacityOf& capacityOf, const Packer& packer,
                      const DictionaryView& view, Diagnostics& diagnostics);

// The capacity of each world key, from the table layout; unknown keys get a message's.
CapacityOf WorldCapacities(const std::vector<Slot>& slots);

// ObjectName is the packed adjective followed by the packed noun, kept to 19 bytes: both
// together must fit, and the joined bytes must still expand to the joined plain texts.
void CheckObjectNames(const PackedMap& world, const EntryMap& entries, const DictionaryView& view,
                      Diagnostics& diagnostics);

}  // namespace kob::packer
