// CLIMB: the great rock, the troll's cave, the glacier's nest, and the places too steep.
#include "handlers/climb.h"

#include <algorithm>
#include <array>

#include "core/state.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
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
  if (world::PlayerIn(room::Headland)) {
    play.Handled = 1;
    story::MoveToRoom(room::TrollsCave);
  }
  if (world::PlayerIn(room::TrollsCave) && !Moved()) story::MoveToRoom(room::Headland);
  if (world::PlayerIn(room::BuzzardsNest)) {
    play.Handled = 1;
    story::MoveToRoom(room::OnTheGlacier);
  }
}

}  // namespace

void Climb() {
  play.Handled = 0;
  if (world::PlayerIn(room::Dungeon) || world::PlayerIn(room::TemperanceCorner))
    PrintLine(msg::ClimbBreakNeck);
  if (world::PlayerIn(room::DeckchairBeach)) PrintLine(msg::ClimbWallsTooSmooth);
  if (world::PlayerIn(room::Rocks)) {
    if (game.ObjectHeld[object::Boots] != kWorn) {
      PrintLine(msg::ClimbTooSlippery);
    } else {
      story::MoveToRoom(room::TopOfTheRock);
    }
  }
  ClimbBetweenPairs();
  if (world::PlayerIn(room::LakeIsland)) PrintLine(msg::ClimbTooFar);
  if (world::PlayerIn(room::OnTheGlacier) && !Moved()) story::MoveToRoom(room::BuzzardsNest);
  if (world::PlayerIn(room::FootOfGlacier)) PrintLine(msg::ClimbGlacierTooSteep);
  // The room after any climb: arriving on the great rock is no reason for a refusal, but
  // standing on it already, with nothing above, is.
  int room = game.CurrentRoom;
  bool climbingRoom =
      std::find(kClimbingRooms.begin(), kClimbingRooms.end(), room) != kClimbingRooms.end();
  if (!climbingRoom || (room == 50 && !Moved())) text::RefuseAction("climb");
  play.Handled = 1;
}

}  // namespace kob::handlers
