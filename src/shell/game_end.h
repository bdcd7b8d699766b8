// The end of a game (the death notice, the score, Alan's rating, the question whether to
// play again) and the end of the program (the time report and the farewell screen).
#pragma once

namespace kob::shell {

// Alan's rating, 1 (lowest) to 12 (highest), for a percentage of the full 2400 points.
int RatingBand(int percent);

// The report after the last turn of a game: the death notice if the player died, the
// score with its percentage, Alan's rating, and the remarks on the start room and on the
// points still missing in room 39.
void EndOfGameReport();

// Asks whether to play again and leaves the answer ("Y" or "N") in play.CommandLine.
// Returns true for another game.
bool AskPlayAgain();

// The farewell screen: the session times, the title, the farewell and the notices; then
// waits for a key, restores the normal cursor and ends the program with exit code 0.
[[noreturn]] void EndOfProgram();

}  // namespace kob::shell
