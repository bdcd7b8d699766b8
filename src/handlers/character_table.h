// The table of character words (data only): match word, article class and whether the
// word is remembered for HIM and HER.
#pragma once

#include <string_view>

#include "handlers/character_words.h"

namespace kob::handlers {

// The article before a character's name in replies: none for proper names, A before a
// singular common noun, B before plural and mass nouns, C before a vowel.
enum class Article { kNone, kA, kB, kC };

struct CharacterWord {
  std::string_view match;  // found anywhere in the command; a leading blank anchors it
  Article article;
  bool remembered;  // HIM (or HER) may stand for it afterwards
};

// Entry 1..41 of the table.
const CharacterWord& CharacterWordOf(int character);

}  // namespace kob::handlers
