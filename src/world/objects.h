// Where the objects are: the tests that every handler makes of ObjectRoom and ObjectHeld.
#pragma once

namespace kob::world {

// The object lies in the player's room.
bool LiesHere(int object);
// The object is carried in the player's hands (not worn).
bool Carried(int object);
// The object is with the player: carried or worn.
bool WithPlayer(int object);
// The number of objects the player carries or wears.
int CountHeld();

}  // namespace kob::world
