// DIG and PULL: the two verbs that change the map.
#pragma once

namespace kob::handlers {

// Digs with the spade: the bomb in room 21, the hatch in room 23, and in room 48 one layer
// of what is buried there per command.
void Dig();
// Pulls: the lever of room 28 (once oiled) rearranges the caves, sets the gorilla going,
// sends the postman round another way and brings the tailor back; in room 42 it is the way
// out of the start.
void Pull();

}  // namespace kob::handlers
