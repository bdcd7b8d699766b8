// The verb chain: the fixed sequence of tests that hands a command to its handlers. It
// stands above the handlers, since it calls them all.
#pragma once

namespace kob::handlers {

// Runs the whole chain once for the parsed command. The tests are independent and the chain
// never stops early, so a command that passes several tests gets all their actions, in
// chain order. Handled is still 0 afterwards only when nothing reacted.
// Reads and writes play.CommandLine, VerbKey, Handled, ItObject and GameOver; reads
// CommandObject, FirstWord, CommandLength, CurrentRoom, TrollGone and PuzzleScore[40].
void DispatchVerb();

// The parse of the line the editor returned, with the SAY verb heard half-way (see
// parser/parser.h). Returns false when the turn ends there.
bool ParseCommand();

// One command from the line the editor returned: the parser and then, unless the parser
// ended the turn, the verb chain.
void UnderstandCommand();

}  // namespace kob::handlers
