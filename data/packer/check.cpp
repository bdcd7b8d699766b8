// Checking the prose: characters the printer cannot show, capacities, expansions that the
// game would read differently, and keys missing from or unknown to the game's tables.
#include "packer/check.h"

#include <algorithm>
#include <set>

namespace kob::packer {
namespace {

// A printable character is shown quoted, anything else by its number: a tab gives "byte 9".
std::string Describe(char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte >= 32 && byte <= 126) return std::string("'") + c + "'";
  return "byte " + std::to_string(byte);
}

bool IsIdentifier(const std::string& key) {
  // An empty key, or one that starts with a digit, can never be an identifier.
  if (key.empty() || (key[0] >= '0' && key[0] <= '9')) return false;
  for (char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

}  // namespace

void CheckPlainText(const Entry& entry, Diagnostics& diagnostics) {
  for (std::size_t i = 0; i < entry.text.size(); ++i) {
    if (IsPlainCharacter(entry.text[i])) continue;
    diagnostics.Error(entry.where, entry.key,
                      "character " + std::to_string(i + 1) + " is " + Describe(entry.text[i]) +
                          ", which the printer cannot show (plain prose is ASCII 32..126"
                          " without $ & { | } ~)");
    // Only the first offender of an entry is reported, so one bad text gives one error.
    return;
  }
}

void CheckPacked(const Entry& entry, std::string_view packed, int capacity, std::string_view role,
                 const DictionaryView& view, Diagnostics& diagnostics) {
  // The capacity check does not end the checking: an entry can get both this error and the ones
  // below.
  if (static_cast<int>(packed.size()) > capacity)
    diagnostics.Error(entry.where, entry.key,
                      "packs to " + std::to_string(packed.size()) + " bytes; " + std::string(role) +
                          " holds " + std::to_string(capacity));
  // The expansion is taken in full, with the game's own expansion, so that its length can be
  // compared with what the printer keeps.
  std::string expanded = text::ExpandUncut(packed, view.Get());
  if (expanded.size() > text::kExpandedCapacity)
    diagnostics.Error(entry.where, entry.key,
                      "expands to " + std::to_string(expanded.size()) +
                          " characters; the printer keeps " +
                          std::to_string(text::kExpandedCapacity));
  // A text the printer cannot show is reported by CheckPlainText; its bytes mean nothing here.
  bool plain = std::all_of(entry.text.begin(), entry.text.end(), IsPlainCharacter);
  // The round trip is compared only for plain texts; any difference here lies with the packing,
  // not with the prose.
  if (plain && expanded != entry.text)
    diagnostics.Error(entry.where, entry.key,
                      "packs to bytes that the game expands to \"" + expanded +
                          "\"; the packer is at fault, not the text");
}

void CheckMessageKeys(const EntryMap& messages, Diagnostics& diagnostics) {
  for (const auto& [key, entry] : messages)
    if (!IsIdentifier(key))
      diagnostics.Error(entry.where, key,
                        "a message key names a constant: letters, digits and '_', no dots");
}

void CheckWorldKeys(const EntryMap& world, const std::vector<Slot>& slots, bool requireComplete,
                    const std::string& folder, Diagnostics& diagnostics) {
  std::set<std::string> known;
  // The keys of the game's tables, against which each key of the world is checked.
  for (const Slot& slot : slots) known.insert(slot.key);
  for (const auto& [key, entry] : world)
    if (!known.count(key))
      diagnostics.Error(entry.where, key, "is not a key of the world's tables (see README.md)");

  std::vector<std::string> missing;
  for (const Slot& slot : slots)
    if (!world.count(slot.key)) missing.push_back(slot.key);
  if (missing.empty()) return;
  if (requireComplete) {
    for (const std::string& key : missing)
      diagnostics.Error({folder, 0}, key, "missing: every entry of the world's tables is needed");
  } else {
    // A single warning stands for every missing key, giving their count and the first one.
    diagnostics.Warning({folder, 0}, "",
                        std::to_string(missing.size()) + " of " + std::to_string(slots.size()) +
                            " world texts are not written yet, " + missing.front() +
                            " the first; they stay empty");
  }
}

}  // namespace kob::packer
