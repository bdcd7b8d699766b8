// The pieces of Examine that live in their own files: looking inside things, the extras
// printed after some object descriptions, and the scenery words.
#pragma once

namespace kob::handlers::examine {

// The object is carried, worn or lying in the player's room.
bool IsHere(int object);

// LOOK IN: answers a look into the named object, the blown safe or Ernie's tent, or finds
// nothing inside. Returns false only when the command looks into the hole, a glacier or the
// champers without naming a present object: those are examined as usual.
bool LookIn(int object);

// What some objects show on a closer look, printed in the description's paragraph.
void PrintExtra(int object);

// The fixed scenery words (computer, boxer, craft, glacier, bus, door, birds): each word the
// command names is answered for this room, or with its no-such-thing reply if nothing else
// has answered yet. Returns whether anything was printed.
bool SceneryWords();

// The other things that the room's description and its state sentences show (the statue, the
// cubicle, the fruit): each one the command names is described, and nothing else is printed.
// Asked only where the look would otherwise find nothing or say that the thing is not here.
// Returns whether anything was printed.
bool RoomThings();

}  // namespace kob::handlers::examine
