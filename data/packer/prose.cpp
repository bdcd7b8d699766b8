// The prose of a run: every entry packed and checked, with the totals of the report.
#include "packer/prose.h"

#include <memory>

namespace kob::packer {

// Sums plain and packed byte counts and counts the texts, for Ratio.
void Totals::Add(const PackedText& text) {
  plain += static_cast<long>(text.plain.size());
  packed += static_cast<long>(text.packed.size());
  ++texts;
}

PackedMap PackEntries(const EntryMap& entries, const CapacityOf& capacityOf, const Packer& packer,
                      const DictionaryView& view, Diagnostics& diagnostics) {
  PackedMap packed;
  // Entries go in key order, and each is stored even when a check reports a fault, so one bad
  // entry never stops the rest from packing.
  for (const auto& [key, entry] : entries) {
    CheckPlainText(entry, diagnostics);
    std::string bytes = packer.Pack(entry.text);
    Capacity capacity = capacityOf(key);
    CheckPacked(entry, bytes, capacity.bytes, capacity.role, view, diagnostics);
    packed[key] = {entry.text, std::move(bytes)};
  }
  return packed;
}

CapacityOf WorldCapacities(const std::vector<Slot>& slots) {
  // The map is held by a shared pointer so that every copy of the returned function shares it and
  // it outlives this call.
  auto byKey = std::make_shared<std::map<std::string, Capacity>>();
  // A key given by two slots keeps the later slot's capacity.
  for (const Slot& slot : slots) (*byKey)[slot.key] = {slot.capacity, slot.role};
  return [byKey](const std::string& key) {
    auto found = byKey->find(key);
    return found == byKey->end() ? Capacity{} : found->second;
  };
}

void CheckObjectNames(const PackedMap& world, const EntryMap& entries, const DictionaryView& view,
                      Diagnostics& diagnostics) {
  for (int object = 1; object <= 45; ++object) {
    auto adjective = world.find(Key("ObjectAdjective", object));
    auto noun = world.find(Key("ObjectNoun", object));
    // An object lacking either its adjective or its noun is skipped.
    if (adjective == world.end() || noun == world.end()) continue;
    // The noun's entry is copied so that reports about the joined name point where the noun is
    // defined.
    Entry joined = entries.at(noun->first);
    joined.key = "ObjectName." + std::to_string(object);
    joined.text = adjective->second.plain + noun->second.plain;
    CheckPacked(joined, adjective->second.packed + noun->second.packed, kObjectNameCapacity,
                "an object name (adjective and noun)", view, diagnostics);
  }
}

}  // namespace kob::packer
