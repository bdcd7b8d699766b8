// WAVE: the flag, the mirror in the laser tunnel, the bell, the pig, the wand before Alan,
// the gristle and the cheese.
#pragma once

namespace kob::handlers {

// Waves the carried object named in the command (CommandObject). The mirror in room 37
// turns the laser back on its turret (Room37Boom, slot 26); the wand sends Alan into a
// trance, and in his cell (40) that opens the trapdoor into room 41 (slot 6); the bell
// rings. Writes CurrentRoom and PreviousRoom on the way through the trapdoor.
void Wave();

}  // namespace kob::handlers
