// Any bytes as a save file for RESTORE: the game either refuses the file and stays exactly as
// it was, or restores a world in which every rule holds and which plays on without a fault,
// saving after every turn a file that RESTORE takes back.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "handlers/verb_chain.h"
#include "kob/msg/save.h"
#include "save/save_file.h"
#include "support/transcript.h"

using namespace kob;

namespace {

// The save file of the fresh game that every execution starts from: the same every time, so
// it is written out once, and a refused file must leave exactly these lines.
std::vector<std::string> freshLines;
// The reply that says the game was restored.
std::string restoredReply;

constexpr int kRandomTurns = 6;

// A number that the whole file decides (FNV-1a), to seed the random commands played after it.
std::uint32_t Fingerprint(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDirectory();
  fuzz::LoadRealDataOnce();
  fuzz::FreshGameInPlay();
  freshLines = save::SaveFileLines(game);
  restoredReply = testing::Plain(msg::FilingDone);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshGameInPlay();
  std::remove("Q");  // the random commands restore only what this execution saved
  std::remove("Y");
  fuzz::Put("FUZZ.DAT", data, size);
  const Byte itBefore = play.ItObject = 7;

  fuzz::Console().AnswerOnly();
  fuzz::Console().TypeLine("y").TypeLine("fuzz.dat");
  play.CommandLine = "RESTORE";
  handlers::UnderstandCommand();
  const bool restored = testing::Shows(fuzz::Console().Transcript(), restoredReply);
  if (!restored && save::SaveFileLines(game) != freshLines) {
    fuzz::Require("a refused save file changed the game\n", "RESTORE");
  }
  if (play.ItObject != itBefore) fuzz::Require("RESTORE changed what IT means\n", "RESTORE");
  fuzz::Require(testing::WorldFaults(), restored ? "a RESTORE" : "a refused RESTORE");
  if (!restored) return 0;
  fuzz::Require(testing::SaveRefusal(), "a RESTORE");
  // The restored world must play on: the characters' ticks, a look round, the inventory,
  // then a few random commands of the game's words, drawn as the file's bytes decide. After
  // every turn the game's own save of it must restore.
  for (const char* command : {"LOOK", "WAIT", "I", "N"}) {
    if (shell::GameHasEnded()) break;
    fuzz::PlayCheckedTurn(command);
  }
  testing::SoakVocabulary words(Fingerprint(data, size));
  for (int turn = 0; turn < kRandomTurns && !shell::GameHasEnded(); ++turn) {
    fuzz::PlayCheckedTurn(words.Command());
  }
  return 0;
}
