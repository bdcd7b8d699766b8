// Telling the player that the game can no longer be won: once for each dead end of the table
// (world/dead_ends.h), in the turn it first holds, and again when a lost game comes back from
// a file. Only words: the rules go on as ever, and --unforgiving keeps every one of them quiet.
#pragma once

namespace kob::story {

// Says the line of every dead end that holds now and has not been told, and marks it told.
// Nothing is said after a death, which speaks for itself. Reads game, run.TellDeadEnds;
// writes play.DeadEndsTold.
void TellNewDeadEnds();

// After a RESTORE or a carry-on: every dead end that holds counts as told, and one line says
// that the game restored can no longer be won. Writes play.DeadEndsTold.
void SayIfTheGameIsLost();

// Whether SCORE should add that the game can no longer be won. Reads game, run.TellDeadEnds.
bool TellThatTheGameIsLost();

}  // namespace kob::story
