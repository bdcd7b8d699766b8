// The notice that a terminal window too small for the game's 80 x 25 screen shows instead.
#pragma once

#include <string>
#include <vector>

namespace kob::con {

// The notice wrapped to a window of `width` x `height`, one string per row. The size the game
// needs comes first, so that even a tiny window shows it; a word longer than a row is cut
// into row-long pieces. Empty for a window without a column.
std::vector<std::string> TooSmallNotice(int width, int height);

}  // namespace kob::con
