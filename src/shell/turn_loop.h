// The turn loop: the world moves on, the weather and the room events, one command, and the
// status line or the not-understood reply, until the player dies or quits.
#pragma once

namespace kob::shell {

// A whole game from its first turn (or, `fromPrompt`, from the prompt of a game carried on):
// the turns, the score report and the question whether to play again. Returns true when the
// player wants another game; false too when the input ends during the game (con::InputEnded),
// after the score report. After a death the question also takes UNDO: the fatal command is
// taken back and the game goes on from its prompt. The autosave goes when the game has ended
// for good: at once after QUIT or the win, after a death once the question is answered.
bool PlayGame(bool fromPrompt = false);

// Plays turns until a turn ends with play.GameOver set or play.CommandLine exactly "QUIT".
// The autosave is kept at every prompt (ReadCommand).
void PlayTurns();

// One whole turn, in the order below; the dead ends that the characters' tick or the
// command have made are told as soon as each is done.
void PlayOneTurn();
// True once the game is over: a death, or a confirmed (or winning) QUIT.
bool GameHasEnded();

// The steps of a turn, in order (separate so that each can be tested by itself).
void LetTimePass();       // the characters act for the command before: 0, 1, 3 or 4 ticks
void RunWeather();        // rain starts, stops or goes on outdoors
void RunRoomEvents();     // Alan, Mavis, Ernie and the pirate, unless a description just ran
void RunRoomRemarks();    // the odd line of rooms 25, 49 and 30
void RunHoldUp();         // the thief in rooms 20 and 22
void PrepareForPrompt();  // the day clock's wrap, EventsArmed, LineCount, the empty line
void EndTurn();           // any dead end just made, the status line or the not-understood reply

}  // namespace kob::shell
