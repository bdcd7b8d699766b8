// What the turn loop does with the typed command. For now the game understands only QUIT;
// the verb chain takes this over.
#pragma once

namespace kob::shell {

// Runs play.CommandLine: takes the first word as typed, normalises the line, sets VerbKey
// and Handled, and asks the quit question for QUIT. Every other command is left unhandled
// (Handled = 0), so that the turn ends with the not-understood reply.
void RunCommand();

// The quit question: Y keeps "QUIT" in CommandLine so that the game ends at the end of the
// turn; N says so and empties CommandLine. Sets Handled := 1.
void QuitQuestion();

}  // namespace kob::shell
