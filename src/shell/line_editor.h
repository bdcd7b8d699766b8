// The command line: the "> " prompt on the bottom row, editing keys, and the history.
#pragma once

namespace kob::shell {

// The longest command the player can type.
inline constexpr int kMaxCommandLength = 64;

// Prints the prompt and lets the player edit a command until Enter (or F1, Esc, F10).
// Returns with a non-empty play.CommandLine, stored as typed in run.CommandHistory (entry
// 10 the newest) with run.HistoryIndex := 1. Empties play.FirstWord and play.EchoWord and
// sets run.LineCount := 0 at every prompt. An empty Enter gives a fresh prompt.
void LineEditor();

}  // namespace kob::shell
