// The parser step of a turn: from the line the editor returned to the command that the verb
// chain tests.
#pragma once

namespace kob::parser {

// Prepares CommandLine for the verb chain: the first word as typed, normalisation, VerbKey
// and CommandLength, the rude words, SAY TO, SAY YES and SAY NO, L for LOOK, IT and THEM,
// YES and NO, and CommandObject. Sets Handled := 0 before it answers anything itself.
// Returns false when the turn ends here (IT or THEM with nothing to stand for).
// Reads and writes play.CommandLine, FirstWord, EchoWord, VerbKey, CommandLength, Handled,
// QuestionPending, CommandObject; reads ItObject and the objects' tables.
bool ParseCommand();

}  // namespace kob::parser
