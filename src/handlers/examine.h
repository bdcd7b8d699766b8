// Looking at things: EXAMINE, X, EX, LOOK AT, LOOK IN and READ.
#pragma once

namespace kob::handlers {

// Describes what the command looks at: a carried or present object (with the extras of the
// watch, the telegram, the ID paper and a few more), the fixed scenery words room by room,
// the inside of a container, the safe or the tent; people, creatures and named scenery go on
// to ExamineCharacter. Reads the command, the objects' places, the clock, PostmanDead,
// PostmanName, BoxerState and the exits; writes ItObject, QuestionPending (the bus),
// ObjectRoom[13] (the mirror taken out of the blown safe), CommandLine (an outlet, a tunnel
// or the darkness is looked at as the hole, the dead postman as his body) and Handled.
void Examine();

}  // namespace kob::handlers
