// The candidates of the dictionary analyser: every letter group that occurs often enough in
// the corpus, numbered once, with the tables that find them at each place of each text.
#include "packer/analyser/candidates.h"

#include <algorithm>
#include <unordered_map>

#include "packer/dictionary.h"

namespace kob::packer::analyser {
namespace {

// Checks the ASCII range only, so a letter outside A..Z, accented or otherwise, is never taken for
// a capital.
bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
// Meant for a capital only: shifts it by the distance between the two alphabets, so 'T' becomes
// 't'.
char Lower(char c) {
  return static_cast<char>(c - 'A' + 'a');
}

// A group with even one character the printer cannot show as itself is still counted, but never
// becomes a candidate.
bool AllPlain(std::string_view group) {
  return std::all_of(group.begin(), group.end(), IsPlainCharacter);
}

// Each position owns kLongestGroup slots, one per length from 1; length 1 is never stored because
// groups start at kShortestGroup. Example: position 3, length 4 gives 3 * 10 + 3 = 33.
std::size_t Slot(std::size_t position, std::size_t length) {
  return position * kLongestGroup + length - 1;
}

}  // namespace

std::string Uncapitalised(std::string_view group) {
  std::string lowered(group);
  // The letter to lower is the second one when the group opens with a blank, so " The" gives "
  // the"; a lone blank, or a letter that is not a capital, gives the empty string.
  std::size_t letter = !lowered.empty() && lowered[0] == ' ' ? 1 : 0;
  if (letter >= lowered.size() || !IsUpper(lowered[letter])) return {};
  lowered[letter] = Lower(lowered[letter]);
  return lowered;
}

Candidates::Candidates(const std::vector<std::string>& corpus, int minimumCount) : corpus_(corpus) {
  // Keys are views into the corpus strings and groups_ keeps them, so the corpus must outlive
  // these candidates.
  std::unordered_map<std::string_view, int> counts;
  for (const std::string& text : corpus)
    for (std::size_t p = 0; p < text.size(); ++p)
      for (std::size_t n = kShortestGroup; n <= kLongestGroup && p + n <= text.size(); ++n)
        ++counts[std::string_view(text).substr(p, n)];
  for (const auto& [group, count] : counts)
    if (count >= minimumCount && AllPlain(group)) groups_.push_back(group);
  // Sorting makes Find a binary search and gives the same ids for the same corpus, whatever the
  // map's order.
  std::sort(groups_.begin(), groups_.end());
  for (std::string_view group : groups_) occurrences_.push_back(counts[group]);

  texts_.resize(groups_.size());
  auto note = [&](int id, std::size_t text) {
    // Texts are visited in increasing order, so comparing with the last entry is enough to skip
    // repeats and keep each list sorted.
    if (id != kNone && (texts_[id].empty() || texts_[id].back() != static_cast<int>(text)))
      texts_[id].push_back(static_cast<std::int32_t>(text));
  };
  for (const std::string& text : corpus) {
    // One table per text, filled with kNone; a slot keeps kNone when its group is not a candidate.
    ids_.emplace_back(text.size() * kLongestGroup, kNone);
    capitalIds_.emplace_back(text.size() * kLongestGroup, kNone);
    for (std::size_t p = 0; p < text.size(); ++p)
      for (std::size_t n = kShortestGroup; n <= kLongestGroup && p + n <= text.size(); ++n) {
        std::string_view group = std::string_view(text).substr(p, n);
        ids_.back()[Slot(p, n)] = Find(group);
        note(ids_.back()[Slot(p, n)], ids_.size() - 1);
        std::string lowered = Uncapitalised(group);
        // When the group has no capital to lower, or the lowered group is not a candidate, the
        // slot stays kNone and note ignores it.
        if (!lowered.empty()) capitalIds_.back()[Slot(p, n)] = Find(lowered);
        note(capitalIds_.back()[Slot(p, n)], ids_.size() - 1);
      }
  }
}

int Candidates::Find(std::string_view group) const {
  auto found = std::lower_bound(groups_.begin(), groups_.end(), group);
  return found != groups_.end() && *found == group ? static_cast<int>(found - groups_.begin())
                                                   : kNone;
}

int Candidates::At(std::size_t text, std::size_t position, std::size_t length) const {
  if (length < kShortestGroup || length > kLongestGroup) return kNone;
  // A group that would run past the end of the text has no slot written for it, so it is refused
  // before indexing.
  if (position + length > corpus_[text].size()) return kNone;
  return ids_[text][Slot(position, length)];
}

int Candidates::CapitalAt(std::size_t text, std::size_t position, std::size_t length) const {
  if (length < kShortestGroup || length > kLongestGroup) return kNone;
  if (position + length > corpus_[text].size()) return kNone;
  return capitalIds_[text][Slot(position, length)];
}

}  // namespace kob::packer::analyser
