// The ways out of a room as the rules stand now.
#include "world/ways.h"

#include "world/where.h"

namespace kob::world {
namespace {

constexpr int kTownSquare = 1;

bool IsOpen(const OtherWay& way) {
  if (way.kind != WayKind::kTube) return true;
  // The cubicle hisses only on the card; Grog sitting in the square's keeps it there.
  return game.CardInserted == 1 && !(way.from == kTownSquare && game.GorillaStep == 1);
}

}  // namespace

const OtherWay* OtherWayAt(int room, int direction) {
  for (const OtherWay& way : OtherWays) {
    if (way.from == room && way.slot == direction) return &way;
  }
  return nullptr;
}

Byte WayTo(int room, int direction) {
  if (!RoomTable::Holds(room)) return 0;
  if (const Byte exit = ExitTo(direction, room); exit != 0) return exit;
  const OtherWay* other = OtherWayAt(room, direction);
  return other != nullptr && IsOpen(*other) ? other->to : 0;
}

WayKind KindOfWay(int room, int direction) {
  if (ExitTo(direction, room) != 0) return WayKind::kExit;
  const OtherWay* other = OtherWayAt(room, direction);
  return other != nullptr ? other->kind : WayKind::kExit;
}

}  // namespace kob::world
