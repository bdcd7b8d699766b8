// SWIM and PADDLE: across the lake between rooms 30 and 49, and water elsewhere.
#pragma once

namespace kob::handlers {

// Reads CurrentRoom, the aqualung (19), the body (25), the torch (12) and GorillaStep;
// may move the player, score slot 20 or drown him.
void Swim();

}  // namespace kob::handlers
