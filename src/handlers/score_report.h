// SCORE: how the player stands.
#pragma once

namespace kob::handlers {

// The SCORE command: the score, the maximum, the percentage and the current time, then,
// while any dead end holds (and the notices are on), that the game can no longer be won.
// Writes play.Handled.
void ScoreReport();

}  // namespace kob::handlers
