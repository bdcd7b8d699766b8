// KOB.000: the leading character, then the 271 records, each scrambled and ended by CR LF.
#pragma once

#include <string>
#include <vector>

#include "packer/diagnostics.h"
#include "packer/layout.h"
#include "packer/prose.h"

namespace kob::packer {

struct Record {
  std::string key;     // "RoomText.32.3"
  std::string packed;  // empty while the text is not written yet
};

// The packed records in the order the loader reads them.
std::vector<Record> DataFileRecords(const std::vector<Slot>& slots, const PackedMap& world);

// The bytes of KOB.000. The loader restores each record with ReverseShiftUp, so each is
// written in its ReverseShiftDown form. A scrambled record must hold no CR, LF or the
// end-of-file byte 26, and no more than the 255 characters one read takes.
std::string DataFileBytes(const std::vector<Record>& records, Diagnostics& diagnostics);

}  // namespace kob::packer
