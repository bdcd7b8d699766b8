// ASK: the game's only conversation, "ASK someone ABOUT something".
#pragma once

#include <string_view>

namespace kob::handlers {

// Works out whom the player asks (a person named within the first eleven characters, else
// the last person named) and about what (a topic word, another person, or an object), and
// lets whoever is here answer from their own table, with the scenery's silence, the
// can't-see reply or the don't-know-whom reply when nobody does. Reads CommandLine,
// CommandLength, LastCharacterWord, the room and the characters' state; sets ItObject when
// an object is the topic, QuestionPending after the replies that ask something,
// EventsArmed := false and Handled := 1. Leaves CommandLine as typed and LastCharacterWord
// as the addressee search left it. Draws Random(5) once, and the answering person's own
// draws.
void Ask();

// The lowest-numbered topic word (1..49) that the question contains; 0 if none does.
int FindTopic(std::string_view question);

}  // namespace kob::handlers
