// Taking and dropping: GET, TAKE, PICK UP, DROP, their ALL forms, WEAR, REMOVE, INVENTORY.
#pragma once

namespace kob::handlers {

// GET, TAKE or PICK one object: the carrying limit, the pirate of room 48 and the thief of
// room 50 in the way, the bottles, the costume and the body.
void GetObject();
// DROP one carried or worn object, with what becomes of it in rooms 33, 50, 44, 30, 29, 48.
void DropObject();
// GET ALL (get = true) or DROP ALL: every object in turn until the carrying limit or the end
// of the game stops it. Empties CommandLine and VerbKey so that the later tests of the chain
// do not take the same command again.
void TakeDropAll(bool get);
// REMOVE or TAKE ... OFF a worn object. Leaves VerbKey "REMO" so that GET does not follow.
void RemoveObject();
// WEAR or PUT ON one of the eight wearable objects, or the costume.
void Wear();
// The inventory: handled, but it takes no game time.
void Inventory();
// Once the basket has left the player (dropped, or given away) and he still holds seven
// things or more, says that seven are now all he can carry. hadBasket: he had it before.
void NoteTheBasketGone(bool hadBasket);
// The pirate hands the postman's body back to the player.
void PirateReturnsBody();

}  // namespace kob::handlers
