// Checking the prose: characters the printer cannot show, capacities, expansions that the
// game would read differently, and keys missing from or unknown to the game's tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packer/diagnostics.h"
#include "packer/dictionary.h"
#include "packer/entries.h"
#include "packer/layout.h"

namespace kob::packer {

// Every character of a plain text must be printable as itself: ASCII 32..126 without the
// marks `$ &` and without `{ | } ~`. Names the first offender of the entry.
void CheckPlainText(const Entry& entry, Diagnostics& diagnostics);

// A packed text must fit its capacity and expand, by the game's own expansion, to exactly its
// plain text and to at most 255 characters. `role` names the capacity in the error.
void CheckPacked(const Entry& entry, std::string_view packed, int capacity, std::string_view role,
                 const DictionaryView& view, Diagnostics& diagnostics);

// A message key becomes the constant kob::msg::Key: it must be a C++ identifier.
void CheckMessageKeys(const EntryMap& messages, Diagnostics& diagnostics);

// Every key of data/world must be a key of the game's tables. While `requireComplete` is
// false, missing keys give one warning, so that a world being written still builds; when it
// is true, each missing key is an error.
void CheckWorldKeys(const EntryMap& world, const std::vector<Slot>& slots, bool requireComplete,
                    const std::string& folder, Diagnostics& diagnostics);

}  // namespace kob::packer
