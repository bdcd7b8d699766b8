// The questions of HINT: what each one asks, its hints from a nudge to the plain answer, the
// places and things that make it come up, and the puzzle slots that answer it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/state.h"

namespace kob::help {

struct HintQuestion {
  std::string_view question;              // one line of the list
  std::array<std::string_view, 3> hints;  // in the order given; an empty one ends them early
  std::array<Byte, 5> solvedBy;           // PuzzleScore slots; all awarded = off the list
  std::array<Byte, 3> rooms;              // it comes up once one of these rooms is met,
  std::array<Byte, 2> objects;            // or one of these objects
  Byte after = 0;                         // and only once this slot is awarded (0: at once)
};

// Every question, in the order in which a game usually meets them.
std::span<const HintQuestion> HintQuestions();

}  // namespace kob::help
