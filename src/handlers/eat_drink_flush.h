// EAT, DRINK and FLUSH: the three verbs that use up or dispose of carried things.
#pragma once

namespace kob::handlers {

// EAT, CHEW, MUNCH or NIBBLE a carried object: the five edible ones are gone for good (the
// carrot brings night sight); in room 24 the fruit wall is eaten through once, which opens
// the way south and starts the illness. Reads and writes ObjectRoom, ObjectHeld,
// ExitSouth[24], GuardStep, CarrotEaten, PuzzleScore[35] and ItObject.
void Eat();
// DRINK or SWALLOW: the milk is refused, the medicine kills, and the champers in the tailor's
// shop scatters the player's belongings and the player over rooms 1 to 20. Reads and writes
// ObjectRoom, ObjectHeld, CurrentRoom, SeedInMouth, PuzzleScore[36], GameOver and ItObject.
void Drink();
// FLUSH in the loo of room 18: a carried object goes down the pan and comes out in the
// sewer (room 25). Reads and writes ObjectRoom, ObjectHeld and ItObject.
void Flush();

}  // namespace kob::handlers
