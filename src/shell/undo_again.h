// UNDO and AGAIN: typed as the whole command, they are answered before the game's parser
// sees anything, so no rule of the game changes. UNDO puts back the state from before the
// last command (save/undo_ring.h); AGAIN (or G) gives the game the last command once more.
// The last command is part of the state that UNDO puts back: after UNDO, AGAIN repeats the
// command before the one taken back, as the game now stands.
#pragma once

namespace kob::shell {

// The prompt of a turn: PrepareForPrompt, the autosave of the game as it stands, then the line
// editor until a command for the game is in play.CommandLine. HINT shows its menu, UNDO takes
// back, UNDO or AGAIN with more words say how they are used, and each prompts again; AGAIN
// becomes the last command. Every command for the game is remembered with the state from just
// before it was typed.
void ReadCommand();

// Puts back the state from before the last command remembered, names that command and
// describes the room; with nothing to take back, says so. Returns whether it took back.
bool TakeBack();

// The play-again question after a death that UNDO can take back: Y, N or U (UNDO). U takes
// the fatal command back and returns true (the game goes on from the prompt); otherwise the
// answer ("Y" or "N") is left in play.CommandLine and the return is false. Without a death
// or anything to take back, it is the question of AskPlayAgain and always returns false.
bool AskPlayAgainOrUndo();

// Forgets the commands to take back and to repeat: a new game, a carry-on.
void ForgetCommands();

}  // namespace kob::shell
