// Attacking: HIT, KICK, KILL and the other violent verbs, and what each victim makes of it.
#pragma once

namespace kob::handlers {

// Answers a violent command. A carried bomb or pig is the weapon before anybody is looked
// at; then every rule for the person or thing named applies in turn (the postman's death and
// his name, Alan's warning and his zap, the cow sent off, the guard throwing the player out,
// the scenery rebukes, ...); what is left gets the not-carrying, carried-object,
// don't-know-what or can't-see reply.
// Reads and writes game (the characters' state, PostmanName, ObjectRoom, PuzzleScore[27],
// CurrentRoom) and play.GameOver, Handled, CommandLine (through FindCharacter).
void Attack();

}  // namespace kob::handlers
