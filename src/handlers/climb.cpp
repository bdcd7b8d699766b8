// CLIMB: the great rock, the troll's cave, the glacier's nest, and the places too steep.
#include "handlers/climb.h"

#include <algorithm>
#include <array>

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "story/describe.h"
#include "story/movement.h"
#include "text/printer.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

using text::PrintLine;

// The rooms where CLIMB means something, including the tops the climbs end on.
constexpr std::array<int, 11> kClimbingRooms = {21, 50, 35, 36, 46, 4, 49, 47, 44, 22, 42};

bool Moved() {
  return play.Handled != 0;
}

// The troll's cave (36) and the headland (35), the nest (46) and the glacier (47): each
// pair is one climb apart.
void ClimbBetweenPairs() {
  if (world::PlayerIn(35)) {
    play.Handled = 1;
    story::MoveToRoom(36);
  }
  if (world::PlayerIn(36) && !Moved()) story::MoveToRoom(35);
  if (world::PlayerIn(46)) {
    play.Handled = 1;
    story::MoveToRoom(47);
  }
}

}  // namespace

void Climb() {
  play.Handled = 0;
  if (world::PlayerIn(42) || world::PlayerIn(4)) PrintLine(msg::ClimbBreakNeck);
  if (world::PlayerIn(21)) PrintLine(msg::ClimbWallsTooSmooth);
  if (world::PlayerIn(22)) {
    if (game.ObjectHeld[28] != kWorn) {
      PrintLine(msg::ClimbTooSlippery);
    } else {
      story::MoveToRoom(50);
    }
  }
  ClimbBetweenPairs();
  if (world::PlayerIn(49)) PrintLine(msg::ClimbTooFar);
  if (world::PlayerIn(47) && !Moved()) story::MoveToRoom(46);
  if (world::PlayerIn(44)) PrintLine(msg::ClimbGlacierTooSteep);
  // The room after any climb: arriving on the great rock is no reason for a refusal, but
  // standing on it already, with nothing above, is.
  int room = game.CurrentRoom;
  bool climbingRoom =
      std::find(kClimbingRooms.begin(), kClimbingRooms.end(), room) != kClimbingRooms.end();
  if (!climbingRoom || (room == 50 && !Moved())) text::RefuseAction("climb");
  play.Handled = 1;
}

}  // namespace kob::handlers
