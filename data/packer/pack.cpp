// Packing: each plain text in the fewest bytes against the two dictionaries.
#include "packer/pack.h"

#include <algorithm>

namespace kob::packer {

Packer::Packer(const Dictionary& dictionary) {
  DictionaryView view(dictionary);
  for (int code = kFirstFragment; code <= kLastFragment; ++code) {
    std::string bare(1, static_cast<char>(code));
    std::string plain = text::ExpandToken(bare, view.Get());
    std::string capital = text::ExpandToken(std::string(1, text::kCapitalMark) + bare, view.Get());
    Add(bare, plain);
    // A capital that changes nothing costs a byte more than the bare code: never useful.
    if (capital != plain) Add(std::string(1, text::kCapitalMark) + bare, capital);
  }
  for (int number = 1; number <= kWordCount; ++number) {
    std::string token = {static_cast<char>(text::kWordMark),
                         static_cast<char>(kWordCodeBase + number - 1)};
    Add(token, text::ExpandToken(token, view.Get()));
  }
}

void Packer::Add(std::string bytes, std::string expansion) {
  // An empty entry (a dictionary already reported as broken) matches nowhere.
  if (expansion.empty()) return;
  byFirstCharacter_[static_cast<unsigned char>(expansion[0])].push_back(codes_.size());
  codes_.push_back({std::move(bytes), std::move(expansion)});
}

template <typename Use>
void Packer::ForEachMatch(std::string_view plain, std::size_t i, Use use) const {
  for (std::size_t index : byFirstCharacter_[static_cast<unsigned char>(plain[i])]) {
    const Code& code = codes_[index];
    if (plain.substr(i, code.expansion.size()) == code.expansion) use(code);
  }
}

std::vector<int> Packer::CostFromEnd(std::string_view plain) const {
  std::vector<int> cost(plain.size() + 1, 0);
  for (std::size_t i = plain.size(); i-- > 0;) {
    cost[i] = 1 + cost[i + 1];
    ForEachMatch(plain, i, [&](const Code& code) {
      int viaCode = static_cast<int>(code.bytes.size()) + cost[i + code.expansion.size()];
      cost[i] = std::min(cost[i], viaCode);
    });
  }
  return cost;
}

std::vector<int> Packer::CostFromStart(std::string_view plain) const {
  const int unreached = static_cast<int>(plain.size()) + 1;  // more than any real cost
  std::vector<int> cost(plain.size() + 1, unreached);
  cost[0] = 0;
  // Relaxing forwards: cost[i] is final once every position before it has been visited.
  for (std::size_t i = 0; i < plain.size(); ++i) {
    cost[i + 1] = std::min(cost[i + 1], cost[i] + 1);
    ForEachMatch(plain, i, [&](const Code& code) {
      std::size_t end = i + code.expansion.size();
      cost[end] = std::min(cost[end], cost[i] + static_cast<int>(code.bytes.size()));
    });
  }
  return cost;
}

std::string Packer::Pack(std::string_view plain) const {
  std::vector<int> cost = CostFromEnd(plain);
  std::string packed;
  for (std::size_t i = 0; i < plain.size();) {
    // The plain character is the first choice; a code is taken only when it is shorter.
    const Code* best = nullptr;
    int bestCost = 1 + cost[i + 1];
    ForEachMatch(plain, i, [&](const Code& code) {
      int viaCode = static_cast<int>(code.bytes.size()) + cost[i + code.expansion.size()];
      if (viaCode < bestCost) best = &code, bestCost = viaCode;
    });
    packed += best ? best->bytes : std::string(1, plain[i]);
    i += best ? best->expansion.size() : 1;
  }
  return packed;
}

}  // namespace kob::packer
