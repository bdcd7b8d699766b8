// Setting up the world for a new game: the map, the objects and every per-game variable.
#pragma once

namespace kob::world {

// Resets the world tables, in the order of a new game: clears the five variable exit tables,
// copies the postman's circuit, puts every object back with its name rebuilt, restores the
// balloon's and the safe's texts, clears the score, puts the player in the intro (room 51)
// with Alan, and sets the variable exits of the map.
// Writes game.Exit*, PostmanRoute, ObjectHeld, ObjectRoom, BalloonText, PuzzleScore,
// CurrentRoom, AlanState, SafeText and play.ObjectName.
void NewGameWorld();

// Resets every other variable of the game state to its new-game value once the intro has
// been shown, keeping what NewGameWorld built and TrollGone (the troll stays gone for the
// whole program run). The puzzle doors are shut a second time.
// Writes all of game and play except what NewGameWorld owns.
void ResetGameVariables();

}  // namespace kob::world
