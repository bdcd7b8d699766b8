// The obstacles that the player can come up against, by number: what HINT's questions wait
// for when a room or a thing is not enough (the troll has spoken, the padded cell is seen
// from inside). The game's rules mark them in the play's record of what was met; only HINT
// reads them.
#pragma once

namespace kob {

inline constexpr int kSightCount = 64;  // room for more: a record keeps all 64

// Each value is a slot of MetRecord::Sights and a digit of its line in the save file: a value
// never changes its meaning once a build has been released.
// The values run from 1.
enum class Sight : int {};

}  // namespace kob
