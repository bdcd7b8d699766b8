// The score: the sum of the puzzle slots.
#include "story/score.h"

#include "core/state.h"

namespace kob::story {

int Score() {
  int sum = 0;
  for (Byte points : game.PuzzleScore) sum += points;
  return sum;
}

}  // namespace kob::story
