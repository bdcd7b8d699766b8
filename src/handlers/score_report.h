// SCORE: how the player stands.
#pragma once

namespace kob::handlers {

// The SCORE command: the score, the maximum, the percentage and the current time.
// Writes play.Handled.
void ScoreReport();

}  // namespace kob::handlers
