// UNDO's memory: a ring of snapshots on the heap, newest at the back.
#include "save/undo_ring.h"

#include <deque>

namespace kob::save {
namespace {

// The one ring of the program run (its snapshots are large: they live on the heap), and
// whether it has let its oldest go.
struct Turns {
  std::deque<Snapshot> ring;
  bool olderLetGo = false;
};

Turns& The() {
  static Turns turns;
  return turns;
}

std::deque<Snapshot>& Ring() {
  return The().ring;
}

}  // namespace

Snapshot TakeSnapshot() {
  return Snapshot{game, play, sys::RandomState(), {}};
}

void PutBack(const Snapshot& snapshot) {
  game = snapshot.game;
  play = snapshot.play;
  sys::SetRandomState(snapshot.generator);
}

void Remember(const Snapshot& snapshot) {
  Ring().push_back(snapshot);
  while (Ring().size() > kUndoDepth) {
    Ring().pop_front();
    The().olderLetGo = true;
  }
}

bool OlderTurnsLetGo() {
  return The().olderLetGo;
}

std::size_t TurnsToTakeBack() {
  return Ring().size();
}

bool TakeBackNewest(Snapshot& snapshot) {
  if (Ring().empty()) return false;
  snapshot = Ring().back();
  Ring().pop_back();
  return true;
}

void ForgetTurns() {
  Ring().clear();
  The().olderLetGo = false;
}

}  // namespace kob::save
