// The two movement blocks of the verb chain: the direction block turns the ways of asking to
// move into one of eight direction commands and refuses a direction without an exit; the
// move block, further down the chain, makes the move.
#pragma once

#include "world/state.h"

namespace kob::parser {

enum class Direction { kNorth, kSouth, kEast, kWest, kUp, kDown, kIn, kOut };

// Whether the command, as it stands, asks for that direction: N or NORTH (any command whose
// VerbKey is NORT), S, E, W and D likewise, U or anything beginning with UP, and exactly IN
// or OUT.
bool AsksFor(Direction direction);

// The room reached from `room` in that direction; 0 when there is no way, when `room` is not
// a room, or when the table holds something that is not a room.
Byte ExitFrom(Direction direction, int room);

// Entries 29 to 36: SLIDE, GO, MOVE, WALK, RUN, ENTER, INSIDE, LEAVE, EXIT and OUTSIDE are
// rewritten (GO, MOVE, WALK and RUN set Handled := 98 until a direction takes over), VerbKey
// is taken afresh, and a direction without an exit gets NoExit.
// Reads and writes play.CommandLine, VerbKey, Handled; reads CommandLength, CurrentRoom.
void DirectionBlock();

// Entries 61 and 62: the first direction asked for with an exit from the room of the moment
// moves the player there; a stripped movement verb that nothing took asks for a direction.
// Reads CommandLine, VerbKey and the exits; writes CurrentRoom (through MoveToRoom) and
// Handled.
void MoveBlock();

}  // namespace kob::parser
