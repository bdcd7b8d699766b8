// The notices of the dead ends: a line each, said once.
#include "story/dead_end_notices.h"

#include <cstdint>

#include "core/state.h"
#include "kob/msg/dead_ends.h"
#include "text/printer.h"
#include "world/dead_ends.h"

namespace kob::story {
namespace {

static_assert(world::kDeadEndCount <= 64, "a bit of PlayState::DeadEndsTold for every row");

// Rows count from 1, so row 1 is bit 0 and the last row is at most bit 63.
std::uint64_t BitOf(int row) {
  return std::uint64_t{1} << (row - 1);
}

// The rows that hold now, a bit each.
std::uint64_t DeadEndsHolding() {
  std::uint64_t holding = 0;
  for (int row = 1; row <= world::kDeadEndCount; ++row)
    if (world::Holds(static_cast<world::DeadEnd>(row))) holding |= BitOf(row);
  return holding;
}

}  // namespace

void TellNewDeadEnds() {
  // Returning here sets no bits, so a dead end made in a fatal turn stays untold.
  if (!run.TellDeadEnds || play.GameOver) return;
  for (int row = 1; row <= world::kDeadEndCount; ++row) {
    const auto end = static_cast<world::DeadEnd>(row);
    // A row already told is skipped, so its line comes once until DeadEndsTold is rewritten.
    if ((play.DeadEndsTold & BitOf(row)) != 0 || !world::Holds(end)) continue;
    text::PrintLine(world::NoticeOf(end));
    play.DeadEndsTold |= BitOf(row);
  }
}

void SayIfTheGameIsLost() {
  // The told set is replaced, not added to: rows that hold count as told without their own lines,
  // and rows that no longer hold are cleared.
  play.DeadEndsTold = DeadEndsHolding();
  if (run.TellDeadEnds && play.DeadEndsTold != 0) text::PrintLine(msg::RestoredGameLost);
}

bool TellThatTheGameIsLost() {
  return run.TellDeadEnds && world::GameIsLost();
}

}  // namespace kob::story
