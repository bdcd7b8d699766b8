// The start of the program and of every game, up to the first prompt.
#pragma once

namespace kob::shell {

// Once per program run: the colours, the clock, the save-file directory, the random
// generator, the display, the title screen and the country question.
void StartUp();

// Before every game: the notice screen, KOB.000 (on the first game only), the <MORE> pause,
// the offer to carry on a game that the autosave kept (the rest is skipped when taken),
// the hidden strings, the new world, the intro, and the player in room 42 with Alan.
// Returns true when a game was carried on: it goes on from its prompt (PlayGame).
bool StartNewGame();

// An empty line and the game's title, as the intro and the farewell show it.
void PrintTitleHeader();

// The whole program: the start-up, then game after game for as long as the player wants.
void RunGame();

}  // namespace kob::shell
