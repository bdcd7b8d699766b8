// The two halves of the status line, apart so that each can be checked by itself.
#pragma once

#include <string_view>

namespace kob::story {

// The title the status line shows for where the player is now. Reads game.CurrentRoom,
// game.GorillaState and the darkness.
std::string_view StatusTitle();

// Draws row 1 with `title` (packed) and the score, and leaves the text window ready for
// game text. StatusLine() is DrawStatusLine(StatusTitle()).
void DrawStatusLine(std::string_view title);

}  // namespace kob::story
