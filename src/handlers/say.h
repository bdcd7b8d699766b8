// SAY and a word: the magic word, the door word, the postman's name and the troll's password.
#pragma once

namespace kob::handlers {

// Answers SAY (the parser has already taken SAY TO, SAY YES and SAY NO). INVOICES whisks the
// player to Alan's cell; the door word opens the painted door of room 27; the dead postman's
// name gets the player past the guard of room 32, and anything else said there gets him
// thrown out; the password sends the troll of room 36 away. Other words earn one of three
// replies at random.
// Reads and writes game.CurrentRoom, AlanState, ExitSouth[27], ExitUp[32], GuardStep,
// GuardRoom, TrollGone, PuzzleScore[17] and [22]; reads DoorWord, PostmanName, PostmanDead,
// ThiefState and run.TrollPassword; sets play.Handled.
void Say();

}  // namespace kob::handlers
