// The two movement blocks of the verb chain: the direction block turns the ways of asking to
// move into one of eight direction commands and refuses a direction without an exit; the
// move block, further down the chain, makes the move.
#pragma once

#include "core/state.h"

namespace kob::handlers {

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

}  // namespace kob::handlers
