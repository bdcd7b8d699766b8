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
void ResolvePronouns(std::string& text) {
  bool herMeansMavis = play.LastCharacterWord == "MAVIS" || play.LastCharacterWord == "COW";
  if (CommandContains(text, " HIM") || (CommandContains(text, " HER") && herMeansMavis)) {
    text = play.LastCharacterWord.View();
  }
}

// The walrus and the wolf introduce themselves by name; several elves are still elves.
void ResolveOtherNames(std::string& text) {
  if (CommandContains(text, "LEWIS")) text = "WALRUS";
  if (CommandContains(text, "DODGSO")) text = "WOLF";
  if (CommandContains(text, " ELVES")) text = " ELF";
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

bool NamesTheBoxer(std::string_view text) {
  return CommandContains(text, "BOXER") || CommandContains(text, "SPARKY") ||
         CommandContains(text, " KID");
}

bool NamesTheSergeant(std::string_view text) {
  return CommandContains(text, "SERGEA") || CommandContains(text, "DESK");
}

int FindCharacter() {
  std::string command(play.CommandLine.View());
  const int character = FindCharacterIn(command);
  play.CommandLine = command;  // the rewrites of HIM and the names hold for the whole turn
  return character;
}

int FindCharacterIn(std::string& text) {
  ResolvePronouns(text);
  ResolveOtherNames(text);
  for (int character = 1; character <= kCharacterCount; ++character) {
    const CharacterWord& word = CharacterWordOf(character);
    if (!CommandContains(text, word.match)) continue;
    if (word.remembered) play.LastCharacterWord = word.match;
    play.CharacterName = CharacterNameOf(character);
    return character;
  }
  return 0;
}

}  // namespace kob::handlers
