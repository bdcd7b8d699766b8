// Looking at people, creatures and named scenery.
#pragma once

namespace kob::handlers {

// Describes whatever character word the command names (FindCharacter): every description
// whose condition holds is printed, so one look can find two things (the walls and the
// mural of the stairwell, the thief and the tailor). If none applies, the thing is not
// here. Reads the room, the exits, the characters' state, the objects' places, SafeText and
// PuzzleScore[23]; writes QuestionPending (the hole asks the player something).
void ExamineCharacter();

}  // namespace kob::handlers
