// CHOP: the axe and the rotting wooden door of the troll's cave.
#pragma once

namespace kob::handlers {

// With the axe (9) carried: in room 36, once the troll has gone, the door breaks (slot 25)
// and the way north to room 37 opens; the troll stops a player who has not said the
// password. Reads TrollGone; writes the way north of room 36.
void Chop();

}  // namespace kob::handlers
