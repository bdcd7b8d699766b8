// The game on a real terminal: sets the terminal up, runs the game, and restores it on the way
// out, however the game ends (return, sys::Exit, a fault, or SIGTERM, SIGHUP or SIGINT).
#pragma once

namespace kob::con {

// Runs `game` with the terminal front end installed and returns the program's exit code: 0
// when the game returns, the code of sys::Exit, 128 + the signal's number when a signal ends
// it. After a non-zero code from the game, the screen's text goes to standard error, so that
// a message such as the data-file error outlives the game's screen.
int RunOnTerminal(void (*game)());

}  // namespace kob::con
