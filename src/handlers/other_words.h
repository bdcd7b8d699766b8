// The words that players of such games try and that no entry of the verb chain takes as they
// stand: PUT, THROW, POKE and TOUCH, SHAKE, LOOK UNDER and BEHIND, SEARCH, LISTEN, KNOCK,
// LEAN, MOVE, ENTER, HIRE.
#pragma once

namespace kob::handlers {

// Entry 0 of the verb chain. A command that means something the game does is read as that
// command: CommandLine is rewritten (PUT KEY IN LOO is FLUSH KEY IN LOO) and VerbKey,
// CommandLength and CommandObject are taken afresh, for the chain's own entries to answer.
// Any other such word is answered here, fitting the room, and CommandLine and VerbKey are
// emptied so that no later entry takes the command again; Handled := 1. Every other command
// is left as it is. Reads the room, the objects and the characters' state; changes nothing
// else, and makes no draw.
void ReadOtherWords();

}  // namespace kob::handlers
