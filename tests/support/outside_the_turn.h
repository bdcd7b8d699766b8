// What is answered outside the game's turn (HINT, MAP) must leave the game alone: the same
// turn, from the same state and seed, played once after some keys at the prompt and once
// without; what follows is compared.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/state.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "shell/turn_loop.h"

namespace kob::testing {

struct TurnOutcome {
  GameState game;
  Byte handled = 0, thiefTimer = 0;
  MetRecord met;
  std::vector<int> nextDraws;  // the random draws that come after
};

// From `startGame` and `startPlay` with seed `seed`: `typeFirst` types its keys (nothing, or
// HINT or MAP and the keys read there), then SCORE and LOOK are played, with the characters'
// tick for them.
inline TurnOutcome PlayTheTurn(con::Headless& console, const GameState& startGame,
                               const PlayState& startPlay, std::uint32_t seed,
                               const std::function<void()>& typeFirst) {
  game = startGame;
  play = startPlay;
  sys::SeedRandom(seed);
  console.ClearTranscript();
  typeFirst();
  console.TypeLine("score").TypeLine("look");
  shell::PlayOneTurn();
  shell::PlayOneTurn();  // the characters' tick for it, and the next turn's draws
  TurnOutcome out{game, play.Handled, play.ThiefTimer, play.Met, {}};
  for (int i = 0; i < 5; ++i) out.nextDraws.push_back(sys::Random(1000000));
  return out;
}

// A turn that draws from every source: outdoors in room 20, where the weather, Alan's remarks
// and the thief all draw.
inline void AStateThatDraws() {
  game.CurrentRoom = 20;
  game.PreviousRoom = 20;
  game.PuzzleScore[1] = 10;
  game.MavisRoom = 20;
  play.ThiefTimer = 4;
}

// The two turns went the same: the same game (by `sameGame`, the save tests' comparison), the
// same time, the same record of what was met and the same random draws to come.
inline void ExpectTheSameTurn(const TurnOutcome& without, const TurnOutcome& with,
                              bool (*sameGame)(GameState, GameState)) {
  EXPECT_TRUE(sameGame(without.game, with.game));
  EXPECT_EQ(without.game.DayClock, with.game.DayClock);
  EXPECT_EQ(without.handled, with.handled);
  EXPECT_EQ(without.thiefTimer, with.thiefTimer);
  EXPECT_EQ(without.met, with.met);
  EXPECT_EQ(without.nextDraws, with.nextDraws);
}

}  // namespace kob::testing
