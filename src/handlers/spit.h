// SPIT: a disgusting habit, except for the grape seed left in the mouth by the champers.
#pragma once

namespace kob::handlers {

// The pirate of room 48 approves; the seed (43), if it is in the player's mouth
// (SeedInMouth), lands in the room and becomes IT (slot 37).
void Spit();

}  // namespace kob::handlers
