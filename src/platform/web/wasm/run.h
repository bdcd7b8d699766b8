// The game in a web page: sets up the files and the front end, runs the game, and tells the
// page how it ended.
#pragma once

namespace kob::con {

// Runs `game` with the web front end installed and returns the program's exit code: 0 when the
// game returns, the code of sys::Exit, 70 after a fault of the game's own.
int RunInBrowser(void (*game)());

}  // namespace kob::con
