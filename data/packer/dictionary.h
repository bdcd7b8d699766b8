// The two dictionaries as the packer holds them: read from data/dict, checked, and viewed
// in the form the game's expansion reads.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "packer/diagnostics.h"
#include "packer/entries.h"
#include "text/expand.h"

namespace kob::packer {

inline constexpr int kFirstFragment = text::kFragmentBase;  // 123
inline constexpr int kLastFragment = 255;
inline constexpr int kWordCodeBase = text::kWordBase;  // word i has the code 48 + i
inline constexpr int kWordCount = static_cast<int>(text::kWordCount);
inline constexpr int kCharacterWordCount = 41;  // words 1..41 are the characters' names

// The display names of the 41 characters and named things, in their order; `$` with the
// code of entry i prints name i.
extern const std::array<std::string_view, kCharacterWordCount> kCharacterNames;

// Fragments by code 123..255 and words by number 1..51, as plain strings.
struct Dictionary {
  std::array<std::string, text::kFragmentCount> fragments;
  std::array<std::string, text::kWordCount> words;

  std::string& Fragment(int code) { return fragments[code - kFirstFragment]; }
  const std::string& Fragment(int code) const { return fragments[code - kFirstFragment]; }
  std::string& Word(int number) { return words[number - 1]; }
  const std::string& Word(int number) const { return words[number - 1]; }
};

// The form the game's expansion takes. It points into the dictionary, which must outlive it
// and stay unchanged while it is used.
class DictionaryView {
 public:
  explicit DictionaryView(const Dictionary& dictionary);
  DictionaryView(const DictionaryView&) = delete;
  DictionaryView& operator=(const DictionaryView&) = delete;

  const text::Dictionaries& Get() const { return view_; }

 private:
  std::array<std::string_view, text::kFragmentCount> fragments_;
  std::array<std::string_view, text::kWordCount> words_;
  text::Dictionaries view_;
};

// Reads Fragment.123 .. Fragment.255 and Word.1 .. Word.51 and checks what every packed
// string relies on: each entry present once, 133 fragments of 2 to 10 and 51 words of 3 to 8
// plain characters, and words 1..41 the characters' names in their order.
Dictionary ReadDictionary(const EntryMap& entries, const std::string& folder,
                          Diagnostics& diagnostics);

// True for a character that may stand in plain prose and in a dictionary entry: 32..126
// except the two marks `$` and `&` and the four the printer cannot show, `{ | } ~`.
bool IsPlainCharacter(char c);

}  // namespace kob::packer
