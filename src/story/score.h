// The score (the sum of the puzzle slots), and the status line on screen row 1.
#pragma once

namespace kob::story {

inline constexpr int kMaximumScore = 2400;  // counts as 100 per cent

// The percentage the player is shown: Score div 24, whole per cents only. The awards add up
// to 2255, so a won game shows 93.
inline constexpr int Percentage(int score) {
  return score / (kMaximumScore / 100);
}

// The sum of PuzzleScore[1..40]. Reads game.PuzzleScore.
int Score();

// Redraws screen row 1: the room's title at the left (the intro title in room 51, the
// darkness title where the player cannot see, room 48's second title once the gorilla has
// forced the hatch) and "Score:" with the score from column 68. Clears the row first when
// play.StatusClear asks for it, then clears that flag. Leaves the text window at rows 2..25
// in the normal colours with the cursor on its bottom row, ready for game text.
void StatusLine();

}  // namespace kob::story
