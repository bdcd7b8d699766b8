// The cursor's shape on terminals that can change it: a block for the tall cursor of the
// editor's overwrite mode, an underline for the normal one, and the player's own cursor back
// on every way out.
#pragma once

#include "platform/screen.h"

namespace kob::con {

// Looks up how this terminal sets the cursor's style: the Ss and Se capabilities of its
// description, or else the xterm sequence where TERM names an xterm-like terminal. A terminal
// with neither keeps its cursor as it is. Call once curses has started.
void SetUpCursorStyles();

// Sends the style for `shape` to the terminal at once, after the cells that were already sent;
// a style already shown is not sent again. The hidden cursor keeps the style it had.
void ShowCursorStyle(CursorShape shape);

// Forgets the style last sent, so that the next ShowCursorStyle sends it afresh (after the
// terminal was lent to the shell, or redrawn from scratch).
void ForgetCursorStyle();

// Writes the sequence that gives the player's own cursor back, straight to the terminal; safe
// in a signal handler. Call after endwin(). Does nothing where no style was ever sent.
void RestoreCursorStyle();

}  // namespace kob::con
