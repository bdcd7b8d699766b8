// The game's letter table, from which the postman's name, the door word and the two hidden
// strings are made.
#pragma once

#include <string_view>

#include "core/table.h"

namespace kob {

// Entries 1 to 18 are consonants, 19 to 23 the five vowels, all lower case: a consonant is
// NameLetters[1 + Random(18)], a vowel NameLetters[19 + Random(5)].
inline constexpr Table<char, 1, 23> NameLetters = [] {
  constexpr std::string_view kLetters = "tnrsldcmgphbfwkvjxaeiou";
  static_assert(kLetters.size() == 23);
  Table<char, 1, 23> letters{};
  for (int i = 1; i <= 23; ++i) letters[i] = kLetters[i - 1];
  return letters;
}();

inline constexpr int kConsonantCount = 18;
inline constexpr int kFirstVowel = 19;
inline constexpr int kVowelCount = 5;

}  // namespace kob
