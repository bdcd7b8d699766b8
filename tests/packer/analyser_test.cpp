// The dictionary analyser: what it proposes must build cleanly, and the sizes it steers by
// must be the sizes the packer really gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packer/analyser/candidates.h"
#include "packer/analyser/selection.h"
#include "packer/dictionary.h"
#include "packer/fixture.h"
#include "packer/layout.h"
#include "packer/pack.h"

namespace kob::packer {
namespace {

// Capitals after a blank and at the start (in the last text, with no small letters to share
// its groups), words that end in "e", "y" and "und", and the
// characters' names: every way an entry can be written and every suffix gets used.
const std::vector<std::string> kCorpus = {
    "The thief hides the house key under the mat, where anybody would look first.",
    "Alan says the gorilla is only shy. The gorilla says nothing, which is worse.",
    "There is a house here, and another house beyond it, and then there is the sea.",
    "Mavis the cow wanders around the green and finds the gate open, happily.",
    "You walk around the bus. It is a bus all the way round, however hard you look.",
    "The guard looks at you. The Guard Room is no place for anybody without a pass.",
    "Somewhere under the ground the rats are singing. Ernie hums along, badly.",
    "Grog the troll sits on the bridge and counts the people who never pay the toll.",
    "Nobody here has seen the elf since Tuesday, when he went around the lake twice.",
    "The pirate counts his coins, the thief counts the pirate's, and Alan counts both.",
    "Around The Green House: A Guide For Anybody Who Counts Coins",  // capitals alone
};

long FreshCount(const Dictionary& dictionary) {
  Packer packer(dictionary);
  long total = 0;
  for (const std::string& text : kCorpus) total += static_cast<long>(packer.Pack(text).size());
  return total;
}

long PlainBytes() {
  long total = 0;
  for (const std::string& text : kCorpus) total += static_cast<long>(text.size());
  return total;
}

TEST(AnalyserTest, KeepsTheTrueSizeOfTheCorpusThroughEveryChoice) {
  analyser::Candidates candidates(kCorpus, 2);
  analyser::Selection selection(kCorpus, candidates, 8);
  EXPECT_EQ(selection.PackedBytes(), FreshCount(selection.Result()));  // the names alone

  selection.FillGreedily();
  long greedy = selection.PackedBytes();
  EXPECT_EQ(greedy, FreshCount(selection.Result()));
  EXPECT_LT(greedy, PlainBytes() / 2);

  selection.Refine(3);
  EXPECT_EQ(selection.PackedBytes(), FreshCount(selection.Result()));
  EXPECT_LE(selection.PackedBytes(), greedy);  // an exchange stays only when it saves
}

TEST(AnalyserTest, ProposesDictionariesThatTheBuildTakesWithoutAComplaint) {
  analyser::Candidates candidates(kCorpus, 2);
  analyser::Selection selection(kCorpus, candidates, 8);
  selection.FillGreedily();
  selection.Refine(1);
  Diagnostics diagnostics;
  ReadDictionary(testing::DictionaryEntries(selection.Result()), "dict", diagnostics);
  for (const Diagnostic& d : diagnostics.All()) ADD_FAILURE() << Format(d);

  // The same corpus gives the same dictionaries, so that data/dict can be made again.
  analyser::Selection again(kCorpus, candidates, 8);
  again.FillGreedily();
  again.Refine(1);
  EXPECT_EQ(again.Result().fragments, selection.Result().fragments);
  EXPECT_EQ(again.Result().words, selection.Result().words);
}

}  // namespace
}  // namespace kob::packer
