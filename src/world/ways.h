// The ways out of a room as the rules stand now: its exits, and the ways that a rule makes
// where no exit leads (the Tube, a climb, a swim, ...), each under its own slot.
#pragma once

#include "core/state.h"
#include "world/map.h"

namespace kob::world {

// Where the way of `room` in `direction` (1 north .. 8 out) leads now, 0 where there is
// none: the exit if there is one, otherwise the other way kept under that slot, if it is
// open now (the Tube runs only on the card, and not while Grog sits in the square's cubicle).
Byte WayTo(int room, int direction);

// How that way is travelled; kExit where there is none at all.
WayKind KindOfWay(int room, int direction);

// The other way kept under `direction` of `room`, whether open or not; nullptr if none.
const OtherWay* OtherWayAt(int room, int direction);

}  // namespace kob::world
