// A small made-up dictionary and helpers for the packer's tests.
#pragma once

#include <string>

#include "packer/diagnostics.h"
#include "packer/dictionary.h"
#include "packer/entries.h"
#include "packer/layout.h"

namespace kob::packer::testing {

// The 41 character names, the entries the cases use, and fillers ("zq123") that match no
// test text everywhere else.
inline Dictionary FixtureDictionary() {
  Dictionary d;
  for (int code = kFirstFragment; code <= kLastFragment; ++code)
    d.Fragment(code) = "zq" + std::to_string(code);
  for (int number = 1; number <= kWordCount; ++number)
    d.Word(number) = number <= kCharacterWordCount ? std::string(kCharacterNames[number - 1])
                                                   : "zqw" + std::to_string(number);
  d.Fragment(123) = "the";
  d.Fragment(124) = " rest";
  d.Fragment(126) = "ab";
  d.Fragment(127) = "abc";
  d.Fragment(128) = "cdef";
  d.Fragment(194) = "hous";  // printed "house"
  d.Word(42) = "Thirt";      // "Z": "Thirteen IV"
  d.Word(43) = "aro";        // "[": "around"
  d.Word(44) = "Aaar";       // backslash: "Aaarghhhhh"
  d.Word(45) = "happil";     // "]": "happily"
  d.Word(48) = "somewher";   // grave accent: "somewhere"
  return d;
}

// A dictionary's entries as the files would hold them.
inline EntryMap DictionaryEntries(const Dictionary& d) {
  EntryMap entries;
  for (int code = kFirstFragment; code <= kLastFragment; ++code)
    entries[Key("Fragment", code)] = {Key("Fragment", code), d.Fragment(code), {"dict", code}};
  for (int number = 1; number <= kWordCount; ++number)
    entries[Key("Word", number)] = {Key("Word", number), d.Word(number), {"dict", number}};
  return entries;
}

// The one diagnostic about `key` whose message holds `words`, or nullptr.
inline const Diagnostic* Find(const Diagnostics& diagnostics, const std::string& key,
                              const std::string& words) {
  for (const Diagnostic& d : diagnostics.All())
    if (d.key == key && d.message.find(words) != std::string::npos) return &d;
  return nullptr;
}

}  // namespace kob::packer::testing
