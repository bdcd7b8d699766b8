// The hidden strings decode to a sayable password and a printable author line; the letter
// table holds 18 distinct consonants and then the vowels.
#include "shell/hidden_strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "core/state.h"
#include "text/scramble.h"
#include "world/name_letters.h"

namespace kob {
namespace {

TEST(HiddenStrings, ThePasswordIsWordsAPlayerCanType) {
  std::string word = ReverseShiftDown(shell::DecodeTrollPassword());
  ASSERT_EQ(word.size(), 19u);
  std::string upper = word;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(upper, word) << "a normalised command is upper case";
  EXPECT_TRUE(std::all_of(word.begin(), word.end(),
                          [](char c) { return (c >= 'A' && c <= 'Z') || c == ' '; }));
  EXPECT_NE(word.front(), ' ');
  EXPECT_NE(word.back(), ' ');
  EXPECT_EQ(word.find("  "), std::string::npos) << "normalising removes double blanks";
  EXPECT_NE(word.find(' '), std::string::npos) << "more than one word";
}

TEST(HiddenStrings, ThePasswordIsKeptScrambled) {
  // Kept as it is stored, it holds no blank: a player who types the scrambled form gets
  // nowhere.
  EXPECT_EQ(shell::DecodeTrollPassword().View().find(' '), std::string::npos);
}

TEST(HiddenStrings, TheAuthorLineIsPrintableProse) {
  PString<13> author = shell::DecodeAuthorLine();
  ASSERT_EQ(author.size(), 13u);
  for (char c : author.View()) {
    EXPECT_GE(c, 32);
    EXPECT_LE(c, 126);
    EXPECT_EQ(std::string("$&{|}~").find(c), std::string::npos) << "the printer refuses " << c;
  }
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(author.At(1))));
}

TEST(HiddenStrings, AreRebuiltIntoTheRunState) {
  run = RunState{};
  shell::RebuildHiddenStrings();
  EXPECT_EQ(run.TrollPassword, shell::DecodeTrollPassword());
  EXPECT_EQ(run.AuthorLine, shell::DecodeAuthorLine());
}

TEST(NameLetters, HoldsEighteenConsonantsThenTheVowels) {
  std::set<char> consonants;
  for (int i = 1; i <= kConsonantCount; ++i) {
    char c = NameLetters[i];
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(c))) << i;
    EXPECT_EQ(std::string("aeiouyqz").find(c), std::string::npos) << i;
    consonants.insert(c);
  }
  EXPECT_EQ(consonants.size(), 18u);
  std::string vowels;
  for (int i = kFirstVowel; i < kFirstVowel + kVowelCount; ++i) vowels += NameLetters[i];
  EXPECT_EQ(vowels, "aeiou");
}

}  // namespace
}  // namespace kob
