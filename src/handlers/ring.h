// RING: Mavis's brass cowbell.
#pragma once

namespace kob::handlers {

// Rings the carried bell (31), worth slot 30. Where Mavis is, she moos and starts following
// the player, or stops again at the next ring (MavisWandering). Without the bell, the
// standard refusal. Also called by WAVE with the bell.
void Ring();

}  // namespace kob::handlers
