// Checking the prose: forbidden characters, capacities, long expansions, keys, dictionaries.
#include "packer/check.h"

#include <gtest/gtest.h>

#include "packer/fixture.h"
#include "packer/prose.h"

namespace kob::packer {
namespace {

using testing::DictionaryEntries;
using testing::Find;

// Each entry claims to come from world/rooms.txt so that a formatted diagnostic can be checked for
// its file and line; the line is 7 unless a test passes its own.
Entry At(const std::string& key, const std::string& text, int line = 7) {
  return {key, text, {"world/rooms.txt", line}};
}

TEST(CheckTest, NamesTheFirstCharacterThePrinterCannotShow) {
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      {"5 $ for a pie", "character 3 is '$'"},
      {"Fish & chips", "character 6 is '&'"},
      {"a {brace}", "'{'"},
      {"a | bar", "'|'"},
      {"curly}", "'}'"},
      {"a ~ tilde", "'~'"},
      {"a\ttab", "byte 9"},
      {"del\x7f", "byte 127"},
      {"caf\xc3\xa9", "character 4 is byte 195"},
  };
  // Positions count from 1: in "5 $ for a pie" the '$' sits at index 2, so the message says
  // character 3. Tab and DEL are named as byte values instead of quoted, and in "caf\xc3\xa9" only
  // the first of the two bytes is reported, so each case gives exactly one error.
  for (const auto& c : cases) {
    Diagnostics diagnostics;
    CheckPlainText(At("RoomText.3.1", c.text), diagnostics);
    ASSERT_EQ(diagnostics.ErrorCount(), 1) << c.text;
    EXPECT_NE(Find(diagnostics, "RoomText.3.1", c.named), nullptr) << c.text;
  }
  Diagnostics clean;
  // Single and double quotes, the hyphen, '%', '#' and '!' all pass, so the check refuses
  // particular characters, not all punctuation.
  CheckPlainText(At("RoomText.3.1", "Plain 'quotes', \"double\" ones - and 100% #1!"), clean);
  EXPECT_EQ(clean.ErrorCount(), 0);
}

// Packs a world of the given entries against the fixture dictionary.
Diagnostics PackWorld(const EntryMap& world) {
  Dictionary dictionary = testing::FixtureDictionary();
  Packer packer(dictionary);
  DictionaryView view(dictionary);
  Diagnostics diagnostics;
  // The capacities come from the world's own table of slots, so each key gets its real limit. The
  // object-name check runs after packing because it needs the packed sizes of adjective and noun
  // together.
  PackedMap packed = PackEntries(world, WorldCapacities(WorldSlots()), packer, view, diagnostics);
  CheckObjectNames(packed, world, view, diagnostics);
  return diagnostics;
}

TEST(CheckTest, ATextThatPacksPastItsCapacityFailsWithFileLineAndLimit) {
  const struct {
    const char* key;
    std::string text;
    const char* limit;
  } cases[] = {
      {"RoomTitle.4", std::string(19, 'x'), "packs to 19 bytes; a room title holds 18"},
      {"RoomText.50.3", std::string(81, 'x'), "packs to 81 bytes; a room line holds 80"},
      {"ErnieRemarks.8", std::string(26, 'x'), "packs to 26 bytes; a line of Ernie holds 25"},
      {"ObjectNoun.45", std::string(9, 'x'), "packs to 9 bytes; an object noun holds 8"},
  };
  // Each text is one 'x' past its limit, and the messages show that one 'x' packs to one byte
  // here. So 19 x's in a room title report 19 bytes against 18.
  for (const auto& c : cases) {
    Diagnostics diagnostics = PackWorld({{c.key, At(c.key, c.text, 12)}});
    const Diagnostic* error = Find(diagnostics, c.key, c.limit);
    ASSERT_NE(error, nullptr) << c.key;
    // The expected form is "file:line: error: key: message", with the line taken from the entry.
    EXPECT_EQ(Format(*error), "world/rooms.txt:12: error: " + std::string(c.key) + ": " + c.limit);
  }
  // Packing is what counts: 18 plain letters packed into fewer bytes fit where 18 bytes do.
  std::string fits(18, 'x'), packs = "the the the the the the";
  EXPECT_EQ(PackWorld({{"RoomTitle.4", At("RoomTitle.4", fits)}}).ErrorCount(), 0);
  // These are 23 characters, which pass only because they pack to no more than the title's 18
  // bytes.
  EXPECT_EQ(PackWorld({{"RoomTitle.4", At("RoomTitle.4", packs)}}).ErrorCount(), 0);
}

TEST(CheckTest, AdjectiveAndNounTogetherMustFitTheObjectName) {
  EntryMap world = {{"ObjectAdjective.3", At("ObjectAdjective.3", "a rustier")},
                    {"ObjectNoun.3", At("ObjectNoun.3", "gadgetry", 9)}};
  EXPECT_EQ(PackWorld(world).ErrorCount(), 0);  // 9 + 8 bytes
  world["ObjectNoun.3"].text = "gadgeteries";
  Diagnostics diagnostics = PackWorld(world);
  // "gadgeteries" has 11 characters, which overruns the noun's 8 on its own. With the 9 of "a
  // rustier" it also makes 20 for the name, so one change gives two errors.
  EXPECT_EQ(diagnostics.ErrorCount(), 2);  // the noun alone, and the name
  const Diagnostic* name = Find(diagnostics, "ObjectName.3", "packs to 20 bytes; an object name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->where.line, 9);
}

TEST(CheckTest, AMessageThatExpandsPastTheLongestLineIsRefused) {
  Dictionary dictionary = testing::FixtureDictionary();
  Packer packer(dictionary);
  DictionaryView view(dictionary);
  Diagnostics diagnostics;
  std::string text;
  while (text.size() < 250) text += "the ";  // 63 bytes packed, 252 characters: fits
  // Every key gets a default Capacity, so the expansion limit is the only check exercised. The
  // same diagnostics receive both calls, and the first must add nothing.
  PackEntries(
      {{"Long", At("Long", text)}}, [](const std::string&) { return Capacity{}; }, packer, view,
      diagnostics);
  EXPECT_EQ(diagnostics.ErrorCount(), 0);
  // One more "the " brings the text to 256 characters, one past the 255 the printer keeps.
  text += "the ";
  PackEntries(
      {{"Long", At("Long", text)}}, [](const std::string&) { return Capacity{}; }, packer, view,
      diagnostics);
  EXPECT_NE(Find(diagnostics, "Long", "expands to 256 characters; the printer keeps 255"), nullptr);
}

TEST(CheckTest, WorldKeysMustBeTheTablesOwn) {
  EntryMap world = {{"RoomTitle.1", At("RoomTitle.1", "Cell")},
                    {"RoomTitle.51", At("RoomTitle.51", "Nowhere")},
                    {"RoomText.1.4", At("RoomText.1.4", "A fourth line")},
                    {"ObjectDescription.0", At("ObjectDescription.0", "Nothing")}};
  Diagnostics diagnostics;
  CheckWorldKeys(world, WorldSlots(), false, "world", diagnostics);
  // "RoomTitle.1" is a real slot. The other three lie outside the table: title 51, a fourth room
  // line, and object 0.
  EXPECT_EQ(diagnostics.ErrorCount(), 3);
  for (const char* key : {"RoomTitle.51", "RoomText.1.4", "ObjectDescription.0"})
    EXPECT_NE(Find(diagnostics, key, "is not a key"), nullptr) << key;
}

TEST(CheckTest, MissingWorldTextsWarnUntilTheWorldMustBeComplete) {
  EntryMap world;
  for (const Slot& slot : WorldSlots()) world[slot.key] = At(slot.key, "x");
  Diagnostics complete;
  CheckWorldKeys(world, WorldSlots(), true, "world", complete);
  EXPECT_TRUE(complete.All().empty());

  world.erase("AlanRemarks.19");
  world.erase("RoomText.32.3");
  Diagnostics lenient, strict;
  CheckWorldKeys(world, WorldSlots(), false, "world", lenient);
  EXPECT_EQ(lenient.ErrorCount(), 0);
  // When the world need not be complete, the two missing keys give a single diagnostic, and it is
  // not an error. The strict pass turns them into one error per key.
  EXPECT_EQ(lenient.All().size(), 1u);
  CheckWorldKeys(world, WorldSlots(), true, "world", strict);
  EXPECT_EQ(strict.ErrorCount(), 2);
  EXPECT_NE(Find(strict, "RoomText.32.3", "missing"), nullptr);
}

TEST(CheckTest, MessageKeysMustNameConstants) {
  Diagnostics diagnostics;
  CheckMessageKeys({{"TooDark", At("TooDark", "x")},
                    {"Too.Dark", At("Too.Dark", "x")},
                    {"2Dark", At("2Dark", "x")}},
                   diagnostics);
  // "Too.Dark" fails for its dot and "2Dark" for its leading digit.
  EXPECT_EQ(diagnostics.ErrorCount(), 2);
  // An empty message matches any diagnostic, so this shows the valid key drew none at all.
  EXPECT_EQ(Find(diagnostics, "TooDark", ""), nullptr);
}

TEST(CheckTest, DictionariesKeepTheirInvariants) {
  Diagnostics clean;
  EntryMap entries = DictionaryEntries(testing::FixtureDictionary());
  ReadDictionary(entries, "dict", clean);
  // The fixture dictionary must survive being turned into entries and read back without errors, or
  // the cases below would count extra faults.
  EXPECT_EQ(clean.ErrorCount(), 0);

  const struct {
    const char* key;
    const char* text;  // nullptr: the entry is left out
    const char* fault;
  } cases[] = {
      {"Fragment.130", "a", "has 1 characters; entries hold 2 to 10"},
      {"Fragment.131", "abcdefghijk", "has 11 characters"},
      {"Fragment.132", "a$b", "cannot keep plain"},
      {"Word.42", "ab", "has 2 characters; entries hold 3 to 8"},
      {"Word.43", "elephants", "has 9 characters"},
      {"Word.2", "Alun", "must be the character name \"Alan\""},
      {"Word.51", nullptr, "missing"},
      {"Fragment.256", "xy", "is no dictionary key"},
  };
  for (const auto& c : cases) {
    // Each case breaks a fresh copy of the entries, so exactly one fault is present and exactly
    // one error is expected.
    EntryMap broken = entries;
    if (c.text)
      broken[c.key] = {c.key, c.text, {"dict", 3}};
    else
      broken.erase(c.key);
    Diagnostics diagnostics;
    ReadDictionary(broken, "dict", diagnostics);
    EXPECT_EQ(diagnostics.ErrorCount(), 1) << c.key;
    EXPECT_NE(Find(diagnostics, c.key, c.fault), nullptr) << c.key;
  }
}

TEST(CheckTest, AFragmentThatPrintsWhatAnEarlierOnePrintsIsAWastedCode) {
  EntryMap entries = DictionaryEntries(testing::FixtureDictionary());  // 123 holds "the"
  const struct {
    const char* key;
    bool wasted;
  } cases[] = {
      {"Fragment.130", true},   // prints "the" as well
      {"Fragment.194", false},  // prints "thee": its "e" makes it another text
  };
  for (const auto& c : cases) {
    EntryMap changed = entries;
    changed[c.key] = {c.key, "the", {"dict", 3}};
    Diagnostics diagnostics;
    ReadDictionary(changed, "dict", diagnostics);
    // A repeated fragment is only a warning: there are no errors, and the match is found through
    // its message.
    EXPECT_EQ(diagnostics.ErrorCount(), 0) << c.key;
    EXPECT_EQ(Find(diagnostics, c.key, "repeats fragment 123") != nullptr, c.wasted) << c.key;
  }
}

}  // namespace
}  // namespace kob::packer
