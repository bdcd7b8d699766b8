// The questions of HINT: each one's letter, its nudges, the last hint made for the state the
// player is in, when it comes up and what answers it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"

namespace kob::help {

// A hint as the menu prints it: paragraphs, each a packed message, some with a word of this
// game's own in it (the postman's name, the door word).
using Paragraphs = std::vector<std::string>;

struct HintQuestion {
  char key;                                // its letter or figure, the same all game long
  std::string_view question;               // one line of the list
  std::array<std::string_view, 2> nudges;  // given first, one at a time; an empty one is left out
  Paragraphs (*answer)();                  // the last hint: the whole way from where the player is
  std::array<Byte, 5> solvedBy;            // PuzzleScore slots; all awarded = answered
  bool (*met)();                           // whether the player has met its obstacle
  bool (*settled)() = nullptr;             // what answers it besides its slots (or instead)
};

// Every question, in the order of their keys (A to Z, then 1 to 8), which is about the order
// in which a game meets them.
std::span<const HintQuestion> HintQuestions();

// The question of `key` (a capital or a figure), or nullptr.
const HintQuestion* QuestionOfKey(char key);

}  // namespace kob::help
