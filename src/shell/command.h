// What the turn loop does with the typed command. For now the game understands only QUIT;
// the parser and the verb chain take this over.
#pragma once

#include <string_view>

namespace kob::shell {

// The first blank-free run of the line as typed, at most 15 characters: FirstWord in upper
// case, EchoWord in lower case (only the letters A to Z change).
void TakeFirstWord(std::string_view typed);

// Runs play.CommandLine: sets FirstWord, EchoWord, VerbKey and Handled, and asks the quit
// question for QUIT. Every other command is left unhandled (Handled = 0).
void RunCommand();

// The quit question: Y keeps "QUIT" in CommandLine so that the game ends at the end of the
// turn; N says so and empties CommandLine. Sets Handled := 1.
void QuitQuestion();

}  // namespace kob::shell
