// OPEN, UNLOCK, CLOSE and SHUT: the iron door of the sewer, the hatch of the sandy cave, the
// Mayor's safe, the sorting office and the china pig.
#pragma once

namespace kob::handlers {

// The key unlocks the iron door of room 25 (slot 15); the crowbar opens the hatch of room 23
// once it has been dug up; the safe of room 32 and the sorting office of room 17 stay shut.
// Reads CommandObject, GorillaState and the mirror (13); writes the ways south of room 25
// and down from room 23.
void Open();

// The hatch of room 23 can be shut again while Grog is not below; the open iron door of
// room 25 will not move. Reads GorillaState and GorillaRoom; writes the way down of room 23.
void Close();

}  // namespace kob::handlers
