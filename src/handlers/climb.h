// CLIMB: the great rock, the troll's cave, the glacier's nest, and the places too steep.
#pragma once

namespace kob::handlers {

// Climbs between rooms 35 and 36 and between 46 and 47 (either way), up the great rock from
// room 22 to 50 in the boots, and refuses elsewhere. Reads CurrentRoom and the boots (28);
// may move the player (MoveToRoom describes the new room). Handled doubles as the did-move
// flag while it runs, so that one climb never carries the player straight back.
void Climb();

}  // namespace kob::handlers
