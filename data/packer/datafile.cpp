// KOB.000: the leading character, then the 271 records, each scrambled and ended by CR LF.
#include "packer/datafile.h"

#include <algorithm>

#include "text/scramble.h"

namespace kob::packer {
namespace {

// Step 1 of the loader reads one character and throws it away.
constexpr char kLeadingCharacter = 'K';
constexpr std::size_t kLongestRead = 255;

bool BreaksTheLine(char c) {
  return c == '\r' || c == '\n' || c == '\x1a';
}

}  // namespace

std::vector<Record> DataFileRecords(const std::vector<Slot>& slots, const PackedMap& world) {
  std::vector<Record> records;
  for (const Slot& slot : slots) {
    if (slot.kind != SlotKind::kRecord) continue;
    auto found = world.find(slot.key);
    records.push_back({slot.key, found == world.end() ? std::string() : found->second.packed});
  }
  return records;
}

std::string DataFileBytes(const std::vector<Record>& records, Diagnostics& diagnostics) {
  if (records.size() != kDataFileRecordCount)
    diagnostics.Error({"KOB.000", 0}, "",
                      "holds " + std::to_string(records.size()) + " records instead of " +
                          std::to_string(kDataFileRecordCount));
  std::string bytes(1, kLeadingCharacter);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::string scrambled = ReverseShiftDown(records[i].packed);
    // The file's line i + 1 holds record i + 1 after the leading character.
    Place where{"KOB.000", static_cast<int>(i + 1)};
    if (scrambled.size() > kLongestRead)
      diagnostics.Error(where, records[i].key, "longer than the 255 characters a read takes");
    if (std::any_of(scrambled.begin(), scrambled.end(), BreaksTheLine))
      diagnostics.Error(where, records[i].key,
                        "scrambles to a line end or the end-of-file byte 26");
    bytes += scrambled + "\r\n";
  }
  return bytes;
}

}  // namespace kob::packer
