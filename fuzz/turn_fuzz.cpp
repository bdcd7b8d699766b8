// Any keys as the command of a whole turn, in any of a few dozen states reached by playing:
// the first byte picks the state, the second seeds the game's random draws, the rest are the
// keys typed at the prompt (a 0 byte and the byte after it make one extended key). After the
// turn, and after the turn that follows it (when the characters act on the command), every
// rule of the world must hold.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/system.h"

using namespace kob;

namespace {

struct Position {
  GameState game;
  PlayState play;
  RunState run;
  con::Screen screen;  // the status line shows the score the game had there
};

std::vector<Position> positions;

// Seeded random games stopped after more and more turns; a game that ended gives none.
void PlayToPositions() {
  constexpr std::size_t kPositions = 48;
  for (std::uint32_t seed = 1; positions.size() < kPositions && seed < 500; ++seed) {
    const int turns = 3 + 10 * static_cast<int>(positions.size());
    testing::SoakGame played = testing::PlaySoakGame(fuzz::Console(), seed, turns);
    if (!played.fault.empty() || shell::GameHasEnded()) continue;
    positions.push_back({game, play, run, con::ActiveScreen()});
  }
  std::fprintf(stderr, "turn fuzzing from %zu positions\n", positions.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDirectory();
  fuzz::LoadRealDataOnce();
  PlayToPositions();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Position& from = positions[data[0] % positions.size()];
  sys::ResetForTests();
  sys::SeedRandom(data[1]);
  std::remove("Q");  // a RESTORE finds only what this turn saved
  std::remove("Y");
  game = from.game;
  play = from.play;
  run = from.run;
  con::ActiveScreen() = from.screen;
  std::vector<con::Key> keys;
  for (std::size_t i = 2; i < size && keys.size() < 200; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      keys.push_back({0, data[++i]});
    } else {
      keys.push_back({data[i], 0});
    }
  }
  fuzz::Console().NextKeys(keys);
  fuzz::Console().ClearTranscript();
  shell::PlayOneTurn();
  fuzz::Require(testing::WorldFaults(), "the fuzzed turn");
  if (play.Handled != 0 || shell::GameHasEnded()) {
    fuzz::Require(testing::StatusLineFault(fuzz::Console()), "the fuzzed turn");
  }
  if (!shell::GameHasEnded()) fuzz::PlayCheckedTurn("LOOK");
  return 0;
}
