// FindCharacter: which person, creature or named thing the command is about.
#include <string>

#include "core/state.h"
#include "handlers/character_table.h"
#include "handlers/character_words.h"
#include "kob/msg/people.h"
#include "parser/word_tests.h"

namespace kob::handlers {
namespace {

using parser::CommandContains;

// HIM is whoever was named last; HER only Mavis and her cows, the only ladies who stand
// still long enough to be named.
void ResolvePronouns() {
  bool herMeansMavis = play.LastCharacterWord == "MAVIS" || play.LastCharacterWord == "COW";
  if (CommandContains(" HIM") || (CommandContains(" HER") && herMeansMavis)) {
    play.CommandLine = play.LastCharacterWord.View();
  }
}

// The walrus and the wolf introduce themselves by name; several elves are still elves.
void ResolveOtherNames() {
  if (CommandContains("LEWIS")) play.CommandLine = "WALRUS";
  if (CommandContains("DODGSO")) play.CommandLine = "WOLF";
  if (CommandContains(" ELVES")) play.CommandLine = " ELF";
}

std::string_view ArticleText(Article article) {
  switch (article) {
    case Article::kA:
      return msg::ArticleSingular;
    case Article::kB:
      return msg::ArticlePlural;
    case Article::kC:
      return msg::ArticleBeforeVowel;
    case Article::kNone:
      break;
  }
  return {};
}

}  // namespace

std::string CharacterNameOf(int character) {
  std::string name(ArticleText(CharacterWordOf(character).article));
  name += '$';  // the display name is the dictionary word of the same number
  name += static_cast<char>('0' + character);
  return name;
}

int FindCharacter() {
  ResolvePronouns();
  ResolveOtherNames();
  for (int character = 1; character <= kCharacterCount; ++character) {
    const CharacterWord& word = CharacterWordOf(character);
    if (!CommandContains(word.match)) continue;
    if (word.remembered) play.LastCharacterWord = word.match;
    play.CharacterName = CharacterNameOf(character);
    return character;
  }
  return 0;
}

}  // namespace kob::handlers
