// PRESS and PUSH: the Rounds Bell of the Post Office, the five coloured buttons of the
// button room, the Pneumatic Tube and the button that takes the craft home.
#pragma once

namespace kob::handlers {

// Presses whatever button the room has. Bare hands on the electric buttons of rooms 17 and
// 41 are fatal; a coloured button swaps a pair of objects in the room painted its colour; the
// Tube carries the player (and a following Mavis) between rooms 1 and 31 once the card is in
// its slot; in room 39, with Alan asleep at home, the craft leaves and the game is won.
// Reads and writes game.CurrentRoom, PreviousRoom, ObjectRoom, BoxerState, MilkState,
// AlanState, PuzzleScore[40]; reads ObjectHeld, CardInserted, GorillaStep, MavisWandering;
// writes play.CommandLine ("QUIT" after the winning move), GameOver, Handled.
void Press();

// The death by bare hands on Orve Tesk's wiring. Sets play.GameOver.
void PressEnding();

}  // namespace kob::handlers
