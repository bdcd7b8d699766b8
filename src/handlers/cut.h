// CUT: nothing in the game is cut; the axe, the spade and the needle say what they are for.
#pragma once

namespace kob::handlers {

// Reads CommandObject (the carried thing to cut with) and sets it to -1 once one of the
// three tools has answered; asks which object when none is carried.
void Cut();

}  // namespace kob::handlers
