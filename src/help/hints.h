// HINT: the questions a player may have by now, and graded hints for each, one at a time.
#pragma once

#include <string_view>
#include <vector>

#include "help/hint_questions.h"

namespace kob::help {

// Whether a typed line asks for HINT or HINTS, in any mix of capitals, with a full stop or an
// exclamation mark or not ("hint.", "HINTS!"), and whatever words follow (the menu lists the
// questions). It is understood before the parser, so no rule of the game ever sees it.
bool IsHintCommand(std::string_view line);

// The questions the player may have now: met, and not yet answered by a solved puzzle.
// Reads the record of play and the state of game; changes neither.
std::vector<const HintQuestion*> OpenQuestions();

// The hint menu: the open questions by letter, and a chosen question's hints one at a time,
// each only when asked for. Enter or Esc goes back to the game. It changes no state of the
// game and draws no random number; it costs no time.
void HintMenu();

}  // namespace kob::help
