// The parser step of a turn: from the line the editor returned to the command that the verb
// chain tests.
#pragma once

namespace kob::parser {

// What the first half of the parse leaves for the second: whether a rude word's retort asked
// a question, whether the command answered one already, and whether it is a SAY that the
// SAY verb must hear before the parse goes on.
struct HeardCommand {
  bool retortAsks = false;
  bool answered = false;
  bool sayFollows = false;
};

// The parse prepares CommandLine for the verb chain in two halves, with the SAY verb between
// them (the chain calls it): first the first word as typed, normalisation, VerbKey and
// CommandLength, the rude words, SAY TO, SAY YES and SAY NO; then L for LOOK, IT and THEM,
// YES and NO, and CommandObject. Sets Handled := 0 before it answers anything itself.
// ParseRestOfCommand returns false when the turn ends there (IT or THEM with nothing to
// stand for).
// Read and write play.CommandLine, FirstWord, EchoWord, VerbKey, CommandLength, Handled,
// QuestionPending, CommandObject; read ItObject and the objects' tables.
HeardCommand ParseFirstWords();
bool ParseRestOfCommand(HeardCommand heard);

}  // namespace kob::parser
