// Token cutting and expansion of packed text against small made-up dictionaries.
#include "text/expand.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace kob::text {
namespace {

// Made-up dictionaries: only the entries the cases use are filled in.
struct TestDictionaries {
  // Both arrays start empty, so any code a case does not fill in expands to an empty span.
  std::array<std::string_view, kFragmentCount> fragments{};
  std::array<std::string_view, kWordCount> words{};

  TestDictionaries() {
    Fragment(130) = "the ";
    Fragment(140) = " re";
    Fragment(150) = "walk";
    Fragment(160) = "'tis";
    Fragment(170) = " 'ow";
    Fragment(194) = "fudg";
    Fragment(255) = "OK";
    Word('1') = "Alan";
    Word('2') = "Mavis";
    Word('Z') = "Ramas";
    Word('[') = "gro";
    Word('\\') = "Ar";
    Word(']') = "jell";
    Word('`') = "cak";
    Word('c') = "Mr";
  }
  // Fragment codes start at 123, so code 123 is index 0, 130 is index 7 and 255 is index 132.
  std::string_view& Fragment(int code) { return fragments[code - 123]; }
  // Word codes start at '1', so '1' is index 0 and 'c' (99) is index 50.
  std::string_view& Word(char code) { return words[code - '1']; }
  Dictionaries View() const { return {fragments, words}; }
};

// One static instance backs every View(), so the spans that View() hands out stay valid for the
// whole test run.
const TestDictionaries& Dict() {
  static const TestDictionaries dict;
  return dict;
}

// Cuts TokenLength bytes off the front until the input is used up. This relies on TokenLength
// returning at least 1 for any nonempty input.
std::vector<std::string> Tokens(std::string_view s) {
  std::vector<std::string> tokens;
  while (!s.empty()) {
    std::size_t length = TokenLength(s);
    tokens.emplace_back(s.substr(0, length));
    s.remove_prefix(length);
  }
  return tokens;
}

struct CutCase {
  const char* name;
  std::string_view packed;
  std::vector<std::string> tokens;
};

TEST(TokenCutting, FollowsTheFourRulesInOrder) {
  const CutCase cases[] = {
      {"blank ends a token and stays with it", "the old cat", {"the ", "old ", "cat"}},
      {"hyphen ends a token and stays with it", "well-known", {"well-", "known"}},
      {"two blanks make a token of their own", "a  b", {"a ", " ", "b"}},
      {"fragment code after letters starts a token",
       "ab\x82"
       "cd ef",
       {"ab",
        "\x82"
        "cd ",
        "ef"}},
      {"two fragment codes are two tokens", "\x82\x8c", {"\x82", "\x8c"}},
      {"capital mark starts a token and keeps its code", "x&\x82y", {"x", "&\x82y"}},
      {"capital marks in a row", "&\x82&\x8c", {"&\x82", "&\x8c"}},
      {"word mark starts a token and keeps its code", "a$1b", {"a", "$1b"}},
      {"word marks in a row", "$1$2", {"$1", "$2"}},
      {"fragment code after a word token", "$1\x96", {"$1", "\x96"}},
      {"a single byte", "\xff", {"\xff"}},
  };
  for (const CutCase& c : cases) EXPECT_EQ(Tokens(c.packed), c.tokens) << c.name;
  EXPECT_EQ(TokenLength(""), 0u);
}

struct ExpandCase {
  const char* name;
  std::string_view packed;
  std::string_view plain;
};

TEST(Expansion, JoinsTheExpandedTokens) {
  // The suffix cases add fixed endings to the word entry. For example, "Ramas" plus "een IV" gives
  // "Ramaseen IV", and "cak" plus "e" plus the plain "s" gives "cakes".
  const ExpandCase cases[] = {
      {"empty string", "", ""},
      {"plain text prints as itself", "You are in a damp cell.", "You are in a damp cell."},
      {"bare fragment", "\x82", "the "},
      {"highest fragment code", "\xff", "OK"},
      {"fragment then plain letters", "\x96ing home", "walking home"},
      {"plain letters then fragment", "side\x96", "sidewalk"},
      {"capital on a fragment",
       "&\x82"
       "end",
       "The end"},
      {"capital only on the second of two codes", "\x82&\x82", "the The "},
      {"capital after a leading blank",
       "&\x8c"
       "st",
       " Rest"},
      {"capital leaves a non-letter alone", "&\xa0", "'tis"},
      {"capital after a blank leaves a non-letter alone", "&\xaa", " 'ow"},
      {"fragment 194 takes an e", "\xc2", "fudge"},
      {"fragment 194 with capital and plain letters",
       "&\xc2"
       "d",
       "Fudged"},
      {"word", "$1 smiles.", "Alan smiles."},
      {"word with plain letters", "$2's", "Mavis's"},
      {"suffix Z", "$Z", "Ramaseen IV"},
      {"suffix [", "$[", "ground"},
      {"suffix backslash", "$\\", "Arghhhhh"},
      {"suffix ]", "$]", "jelly"},
      {"suffix grave accent", "$`s", "cakes"},
      {"suffix c adds a blank", "$cFlint", "Mr Flint"},
      {"mixed", "&\x82$1 \x96s.", "The Alan walks."},
      {"word mark at the end stands for nothing", "ab$", "ab"},
      {"word code outside the dictionary stands for nothing", "a$eb", "ab"},
      {"capital mark before a plain letter stands for nothing", "a&xb", "ab"},
  };
  for (const ExpandCase& c : cases) {
    // Every case is shorter than 255 characters, so the capped Expand must agree exactly with
    // ExpandUncut.
    EXPECT_EQ(ExpandUncut(c.packed, Dict().View()), c.plain) << c.name;
    EXPECT_EQ(Expand(c.packed, Dict().View()).View(), c.plain) << c.name;
  }
}

// The expansion pass reads packed text in one sweep; it must print what the tokens that the
// cutting rules make print, joined. Checked on many short strings of the bytes that matter.
TEST(Expansion, OneSweepPrintsWhatTheJoinedTokensPrint) {
  // The alphabet holds letters, a blank, a hyphen, both marks, the word codes '1', 'Z' and 'c',
  // the lowest fragment code 123, and the fragment codes 130, 140, 194 and 255.
  const std::string_view alphabet("ab -$&1Zc\x7b\x82\x8c\xc2\xff", 14);
  // The fixed seed gives the same 20000 strings on every run, so a failure can be reproduced.
  // Lengths run from 0 to 11.
  std::mt19937 random(7);
  for (int n = 0; n < 20000; ++n) {
    std::string packed(random() % 12, ' ');
    for (char& c : packed) c = alphabet[random() % alphabet.size()];
    std::string joined;
    // The reference result expands each token by itself and joins the pieces.
    for (const std::string& token : Tokens(packed)) joined += ExpandToken(token, Dict().View());
    ASSERT_EQ(ExpandUncut(packed, Dict().View()), joined) << "packed: " << packed;
  }
}

TEST(Expansion, TokenByItself) {
  EXPECT_EQ(ExpandToken("\x82", Dict().View()), "the ");
  EXPECT_EQ(ExpandToken("&\x8c"
                        "d ",
                        Dict().View()),
            " Red ");
  EXPECT_EQ(ExpandToken("plain-", Dict().View()), "plain-");
  EXPECT_EQ(ExpandToken("$c", Dict().View()), "Mr ");
  // A capital mark with no code after it expands to nothing.
  EXPECT_EQ(ExpandToken("&", Dict().View()), "");
}

TEST(Expansion, KeepsOnlyTheFirst255Characters) {
  std::string packed;
  for (int i = 0; i < 70; ++i) packed += "\x82";  // 70 x "the " = 280 characters
  std::string uncut = ExpandUncut(packed, Dict().View());
  ASSERT_EQ(uncut.size(), 280u);
  // The 255 kept characters are 63 whole "the " fragments (252 characters) plus "the" without its
  // blank, so the cut falls inside a fragment.
  EXPECT_EQ(Expand(packed, Dict().View()).View(), uncut.substr(0, 255));

  std::string exact(255, 'x');
  // With 257 plain characters, the last two are dropped.
  EXPECT_EQ(Expand(exact + "yz", Dict().View()).View(), exact);
}

TEST(Expansion, SpansShorterThanTheDictionaryStandForNothingBeyondThem) {
  const std::array<std::string_view, 1> oneFragment{"ab"};
  // Only fragment code 123 exists here and there are no words. So code 124 and "$1" expand to
  // nothing, and the result is "ab.".
  const Dictionaries tiny{oneFragment, {}};
  EXPECT_EQ(ExpandUncut("\x7b\x7c$1.", tiny), "ab.");
}

}  // namespace
}  // namespace kob::text
