// The last hint of each question of HINT, made from the state the player is in: the whole way
// from here to the puzzle's points, with the warnings that apply, naming only what he has met.
#pragma once

#include <string>
#include <string_view>

#include "core/state.h"
#include "help/hint_questions.h"
#include "world/met.h"
#include "world/objects.h"

namespace kob::help {

// The answers of the town and the start (hint_answers_town.cpp) ...
Paragraphs AnswerDungeon();
Paragraphs AnswerBuzzards();
Paragraphs AnswerMilk();
Paragraphs AnswerInvoices();
Paragraphs AnswerPolice();
Paragraphs AnswerChampers();
Paragraphs AnswerBoxer();
Paragraphs AnswerTube();
Paragraphs AnswerPray();
Paragraphs AnswerChair();
Paragraphs AnswerErnie();
Paragraphs AnswerThief();
Paragraphs AnswerHatch();
Paragraphs AnswerBell();
Paragraphs AnswerPirate();
Paragraphs AnswerZoo();
Paragraphs AnswerSlide();
Paragraphs AnswerBout();

// ... of the postman and the glacier (hint_answers_postman.cpp) ...
Paragraphs AnswerPostman();
Paragraphs AnswerGlacier();

// ... and of the Kob and the caves (hint_answers_caves.cpp).
Paragraphs AnswerCell();
Paragraphs AnswerButtons();
Paragraphs AnswerSewer();
Paragraphs AnswerForce();
Paragraphs AnswerDoor();
Paragraphs AnswerLever();
Paragraphs AnswerRats();
Paragraphs AnswerSwim();
Paragraphs AnswerGuard();
Paragraphs AnswerSafe();
Paragraphs AnswerTermite();
Paragraphs AnswerTroll();
Paragraphs AnswerLaser();
Paragraphs AnswerCraft();

// What the answers ask of the state.
namespace ask {

inline bool With(int object) {
  return world::WithPlayer(object);
}
inline bool Worn(int object) {
  return game.ObjectHeld[object] == kWorn;
}
inline bool MetThing(int object) {
  return world::ObjectMet(object);
}
inline bool Solved(int slot) {
  return game.PuzzleScore[slot] != 0;
}
// In no room and not with the player: not made yet, or used up.
inline bool Nowhere(int object) {
  return game.ObjectRoom[object] == 0 && game.ObjectHeld[object] == kNotHeld;
}
inline bool Here(int room) {
  return game.CurrentRoom == room;
}
// The Great Lever has been pulled: the beach cave is shut, the shaft to the lake open.
inline bool LeverPulled() {
  return game.ExitDown[28] != 0;
}
// The way from the town back to the foot of the glacier, as far as the player knows it.
std::string_view TheWayBackToTheGlacier();
// Whether the question of `key` is in HINT's list now: a hint may send the player to it.
bool Listed(char key);
// A word of this game's own, in capitals as a command types it, without blanks around it.
std::string InCapitals(std::string_view word);

}  // namespace ask

}  // namespace kob::help
