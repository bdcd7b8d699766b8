// The game as plain text on standard input and output, and when to play it so.
#pragma once

#include <string_view>

namespace kob::con {

// Plain text is the only way when either end is not a terminal (a pipe, a file) or the
// terminal says it can do nothing (TERM dumb, empty or unset).
bool NeedsPlainText(bool inputIsTerminal, bool outputIsTerminal, const char* term);

// Runs `game` on the plain front end over standard input and output and returns the program's
// exit code: 0 when the game returns, the code of sys::Exit, 70 for a fault of the game (which
// is then named on standard error).
int RunPlain(void (*game)());

}  // namespace kob::con
