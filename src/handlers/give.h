// GIVE, SHOW, OFFER and FEED: handing a carried object to whoever is in the room.
#pragma once

namespace kob::handlers {

// GIVE, SHOW or OFFER a carried object. The room alone decides who takes it: the walrus and
// the wolf (7), the tailor (8), the pirate (48), the thief (50, or 20 and 22 during a
// hold-up), Ernie (21) and Yitshak (5). Reads and writes ObjectRoom, ObjectHeld,
// WalrusWolfGone, TailorState, TailorStage, PirateState, ThiefState, ThiefTimer, ErnieState,
// PuzzleScore and ItObject.
void Give();
// FEED: a gift to the walrus and the wolf while they are in the zoo; refused anywhere else.
void Feed();

}  // namespace kob::handlers
