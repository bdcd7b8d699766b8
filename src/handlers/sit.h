// SIT and STAND: Ernie's flimsy chair.
#pragma once

namespace kob::handlers {

// Sitting on the chair (40), carried or lying here, makes it collapse and leave the game
// (slot 19). Reads CommandObject.
void Sit();

}  // namespace kob::handlers
