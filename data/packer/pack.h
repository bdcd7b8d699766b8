// Packing: each plain text in the fewest bytes against the two dictionaries.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "packer/dictionary.h"

namespace kob::packer {

// One way of writing dictionary text: a fragment code, `&` with a fragment code, or `$` with
// a word code, and the plain text the game's expansion makes of it.
struct Code {
  std::string bytes;      // 1 or 2 packed bytes
  std::string expansion;  // what they print, suffix and capital included
};

class Packer {
 public:
  // Learns every code's expansion from the game's own ExpandToken, so that the packer never
  // keeps a second idea of suffixes and capitals.
  explicit Packer(const Dictionary& dictionary);

  // The shortest packed form of `plain`: a choice at every position among the plain
  // character and each code whose expansion matches there, by dynamic programming.
  std::string Pack(std::string_view plain) const;

  // CostFromEnd(plain)[i]: the fewest bytes that write plain from position i to the end.
  std::vector<int> CostFromEnd(std::string_view plain) const;
  // CostFromStart(plain)[i]: the fewest bytes that write the first i characters.
  std::vector<int> CostFromStart(std::string_view plain) const;

  const std::vector<Code>& Codes() const { return codes_; }

 private:
  void Add(std::string bytes, std::string expansion);
  // Calls use(code) for every code whose expansion matches plain at position i.
  template <typename Use>
  void ForEachMatch(std::string_view plain, std::size_t i, Use use) const;

  std::vector<Code> codes_;
  std::array<std::vector<std::size_t>, 256> byFirstCharacter_;  // indexes into codes_
};

}  // namespace kob::packer
