// The two dictionaries as the packer holds them: read from data/dict, checked, and viewed
// in the form the game's expansion reads.
#include "packer/dictionary.h"

#include <map>

#include "packer/layout.h"

namespace kob::packer {

// Names may repeat: "Ernie" is entries 11 and 13 and "guard" is entries 16 and 17.
// CheckCharacterNames compares Word.n with entry n - 1, so Word.11 and Word.13 must both read
// "Ernie".
const std::array<std::string_view, kCharacterWordCount> kCharacterNames = {
    "postman", "Alan",    "Gribbley", "Thief",  "Mavis",   "cows",   "gorilla", "Grog",  "pirate",
    "rats",    "Ernie",   "man",      "Ernie",  "Yitshak", "elf",    "guard",   "guard", "tailor",
    "walrus",  "wolf",    "termite",  "mural",  "loo",     "toilet", "plant",   "sign",  "tent",
    "safe",    "slide",   "chains",   "sewage", "sewer",   "lake",   "banner",  "hole",  "rock",
    "walls",   "archway", "anemone",  "button", "troll"};

namespace {

// Inclusive bounds on an entry's characters, passed to Checker::Entry as shortest and longest: a
// fragment of 1 or 11 characters is an error, and so is a word of 2 or 9.
constexpr std::size_t kMinFragment = 2, kMaxFragment = 10;
constexpr std::size_t kMinWord = 3, kMaxWord = 8;

struct Checker {
  const EntryMap& entries;
  Diagnostics& diagnostics;
  Place folder;

  // The text of a required key, or an error naming the key when it is missing.
  std::string Take(const std::string& key) {
    // A missing key yields an empty string, which stays in the dictionary. Entry then finds no
    // entry for that key and checks nothing, so a missing key gives one error, not two.
    auto found = entries.find(key);
    if (found != entries.end()) return found->second.text;
    diagnostics.Error(folder, key, "missing from the dictionary");
    return {};
  }

  void Entry(const std::string& key, const std::string& text, std::size_t shortest,
             std::size_t longest) {
    auto found = entries.find(key);
    if (found == entries.end()) return;
    const Place& where = found->second.where;
    // A fragment "a" gives "has 1 characters; entries hold 2 to 10".
    if (text.size() < shortest || text.size() > longest)
      diagnostics.Error(where, key,
                        "has " + std::to_string(text.size()) + " characters; entries hold " +
                            std::to_string(shortest) + " to " + std::to_string(longest));
    // Each bad character adds its own error, so "a$b$" reports twice.
    for (char c : text)
      if (!IsPlainCharacter(c))
        diagnostics.Error(where, key, "holds a character that expansion cannot keep plain");
  }
};

// Every key is compared with all 133 fragment keys and 51 word keys built by Key. "Fragment.0123"
// is therefore a stranger, because Key writes "Fragment.123".
void CheckNoStrangers(const EntryMap& entries, Diagnostics& diagnostics) {
  for (const auto& [key, entry] : entries) {
    bool known = false;
    for (int code = kFirstFragment; code <= kLastFragment && !known; ++code)
      known = key == Key("Fragment", code);
    for (int number = 1; number <= kWordCount && !known; ++number)
      known = key == Key("Word", number);
    if (!known)
      diagnostics.Error(entry.where, key,
                        "is no dictionary key (Fragment.123 .. Fragment.255, Word.1 .. Word.51)");
  }
}

// Words missing from the entries are skipped, because Take has already reported them. The
// comparison is exact and case-sensitive, so "alan" fails against "Alan".
void CheckCharacterNames(const Dictionary& dictionary, const EntryMap& entries,
                         Diagnostics& diagnostics) {
  for (int number = 1; number <= kCharacterWordCount; ++number) {
    const std::string key = Key("Word", number);
    auto found = entries.find(key);
    if (found == entries.end() || dictionary.Word(number) == kCharacterNames[number - 1]) continue;
    diagnostics.Error(
        found->second.where, key,
        "must be the character name \"" + std::string(kCharacterNames[number - 1]) + "\"");
  }
}

// Two codes that print the same text waste one of them. Fragment 194 prints its "e" too, so
// it may hold the letters of another fragment: " h" there prints " he".
void WarnRepeatedFragments(const Dictionary& dictionary, const EntryMap& entries,
                           Diagnostics& diagnostics) {
  // The view points into `dictionary`, which outlives this function. Each code is expanded as a
  // one-byte token, so the comparison is between printed texts, not between entries.
  DictionaryView view(dictionary);
  std::map<std::string, int> seen;
  for (int code = kFirstFragment; code <= kLastFragment; ++code) {
    // Empty (missing) fragments are skipped so that they do not all count as repeats of one
    // another.
    if (dictionary.Fragment(code).empty()) continue;
    std::string text = text::ExpandToken(std::string(1, static_cast<char>(code)), view.Get());
    // The lowest code with a given text wins. If codes 130 and 140 both print "th", Fragment.140
    // is warned as repeating fragment 130.
    auto [at, fresh] = seen.emplace(text, code);
    if (fresh) continue;
    // The lookup finds the entry: a fragment is non-empty only when Take found its key.
    auto found = entries.find(Key("Fragment", code));
    diagnostics.Warning(found->second.where, found->first,
                        "repeats fragment " + std::to_string(at->second) + "; a wasted code");
  }
}

}  // namespace

bool IsPlainCharacter(char c) {
  // The cast makes bytes 128..255 compare as 128..255, so the range test rejects them whether or
  // not char is signed.
  auto byte = static_cast<unsigned char>(c);
  if (byte < 32 || byte > 126) return false;
  return c != '$' && c != '&' && c != '{' && c != '|' && c != '}' && c != '~';
}

DictionaryView::DictionaryView(const Dictionary& dictionary) {
  for (std::size_t i = 0; i < fragments_.size(); ++i) fragments_[i] = dictionary.fragments[i];
  for (std::size_t i = 0; i < words_.size(); ++i) words_[i] = dictionary.words[i];
  // view_ is made from fragments_ and words_ only after both loops have filled them from the
  // dictionary's strings.
  view_ = {fragments_, words_};
}

Dictionary ReadDictionary(const EntryMap& entries, const std::string& folder,
                          Diagnostics& diagnostics) {
  Dictionary dictionary;
  Checker check{entries, diagnostics, {folder, 0}};
  // Codes 123..255 are the 133 fragments. Take fills each slot before Entry checks it.
  for (int code = kFirstFragment; code <= kLastFragment; ++code) {
    std::string key = Key("Fragment", code);
    dictionary.Fragment(code) = check.Take(key);
    check.Entry(key, dictionary.Fragment(code), kMinFragment, kMaxFragment);
  }
  for (int number = 1; number <= kWordCount; ++number) {
    std::string key = Key("Word", number);
    dictionary.Word(number) = check.Take(key);
    check.Entry(key, dictionary.Word(number), kMinWord, kMaxWord);
  }
  // These three checks run after every slot is filled. The last two read the whole dictionary, and
  // the last expands through it.
  CheckNoStrangers(entries, diagnostics);
  CheckCharacterNames(dictionary, entries, diagnostics);
  WarnRepeatedFragments(dictionary, entries, diagnostics);
  return dictionary;
}

}  // namespace kob::packer
