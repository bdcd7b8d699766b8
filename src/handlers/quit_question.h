// QUIT's question: does the player really want to give up?
#pragma once

namespace kob::handlers {

// Asks whether the player really wants to finish now. Y keeps "QUIT" in play.CommandLine,
// so that the game ends at the end of the turn; N says so and empties it, so that the game
// goes on. Sets play.Handled := 1 either way.
void QuitQuestion();

}  // namespace kob::handlers
