// TURN, LIGHT and EXTINGUISH: the torch is always on, and nothing else switches.
#pragma once

namespace kob::handlers {

// Reads CommandLine, VerbKey and the objects; writes ItObject and Handled only.
void TurnLight();

}  // namespace kob::handlers
