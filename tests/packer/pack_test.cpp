// Packing: the fewest bytes, capitals, word suffixes and fragment 194, and the round trip.
#include "packer/pack.h"

#include <gtest/gtest.h>

#include "packer/fixture.h"
#include "text/expand.h"

namespace kob::packer {
namespace {

struct PackCase {
  const char* plain;
  std::string packed;
};

// Fragment 123 "the", 124 " rest", 126 "ab", 127 "abc", 128 "cdef", 194 "hous" + "e".
const PackCase kCases[] = {
    {"nothing to pack", "nothing to pack"},
    {"", ""},
    {"the", "\x7b"},
    {"The", "&\x7b"},       // capital token
    {"a Rest", "a&\x7c"},   // capital after a fragment's leading blank
    {"a house", "a \xc2"},  // fragment 194 brings its own "e"
    {"House", "&\xc2"},
    {"abcdef", "\x7e\x80"},  // "ab" + "cdef", not the longest first match
    {"Thirteen IV", "$Z"},   // word suffixes
    {"walk around", "walk $["},
    {"Aaarghhhhh!", "$\\!"},
    {"happily", "$]"},
    {"somewhere else", "$` else"},
    {"Alan and Mavis", "$2 and $5"},  // the characters' names
    {"thereabouts",
     "\x7bre\x7e"
     "outs"},  // plain letters join the code before them
};

TEST(PackTest, ChoosesTheFewestBytes) {
  Dictionary dictionary = testing::FixtureDictionary();
  Packer packer(dictionary);
  for (const PackCase& c : kCases) EXPECT_EQ(packer.Pack(c.plain), c.packed) << c.plain;
}

TEST(PackTest, EveryPackedTextExpandsBackToItsPlainText) {
  Dictionary dictionary = testing::FixtureDictionary();
  Packer packer(dictionary);
  DictionaryView view(dictionary);
  for (const PackCase& c : kCases)
    EXPECT_EQ(text::ExpandUncut(packer.Pack(c.plain), view.Get()), c.plain);
}

TEST(PackTest, CostsFromEitherEndAgreeWithThePackedLength) {
  Dictionary dictionary = testing::FixtureDictionary();
  Packer packer(dictionary);
  for (const PackCase& c : kCases) {
    auto fromStart = packer.CostFromStart(c.plain);
    auto fromEnd = packer.CostFromEnd(c.plain);
    int length = static_cast<int>(c.packed.size());
    EXPECT_EQ(fromStart.back(), length) << c.plain;
    EXPECT_EQ(fromEnd.front(), length) << c.plain;
  }
}

}  // namespace
}  // namespace kob::packer
