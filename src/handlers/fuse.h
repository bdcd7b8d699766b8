// FUSE and SHORT: the forcefield of room 26, blown with the spoon.
#pragma once

namespace kob::handlers {

// In room 26 while the forcefield still bars the way south: the spoon fuses it (slot 16)
// and opens the way to room 27; anything else is refused. Reads CommandObject; writes the
// way south of room 26.
void Fuse();

}  // namespace kob::handlers
