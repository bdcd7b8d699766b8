// The candidates of the dictionary analyser: every letter group that occurs often enough in
// the corpus, numbered once, with the tables that find them at each place of each text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kob::packer::analyser {

inline constexpr int kNone = -1;
inline constexpr std::size_t kShortestGroup = 2;
inline constexpr std::size_t kLongestGroup = 10;

// The group of `length` characters at `position` of text `text`, or kNone when it is not a
// candidate (too rare, or holding a character that may not stand in a dictionary).
class Candidates {
 public:
  Candidates(const std::vector<std::string>& corpus, int minimumCount);

  int At(std::size_t text, std::size_t position, std::size_t length) const;
  // The candidate that `&` turns into the group at this place: the group with its capital
  // letter lowered, when that lowered group is itself a candidate.
  int CapitalAt(std::size_t text, std::size_t position, std::size_t length) const;

  std::size_t Count() const { return groups_.size(); }
  int Find(std::string_view group) const;  // the id of a group, or kNone
  std::string_view Group(int id) const { return groups_[id]; }
  int Occurrences(int id) const { return occurrences_[id]; }  // in the whole corpus
  // The texts in which the group occurs as it is or with the capital that `&` gives it: the
  // only texts whose packing an entry of this group can change. Sorted.
  const std::vector<std::int32_t>& Texts(int id) const { return texts_[id]; }

 private:
  const std::vector<std::string>& corpus_;
  std::vector<std::string_view> groups_;  // by id, sorted
  std::vector<int> occurrences_;          // by id
  // ids_[text][position * kLongestGroup + length - 1]
  std::vector<std::vector<std::int32_t>> ids_, capitalIds_;
  std::vector<std::vector<std::int32_t>> texts_;  // by id
};

// The group that `&` would capitalise into `group`: its first letter lowered, or for a group
// that starts with a blank its second; empty when `&` cannot make it.
std::string Uncapitalised(std::string_view group);

}  // namespace kob::packer::analyser
