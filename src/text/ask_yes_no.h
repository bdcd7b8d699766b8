// The yes-or-no question on the command row, answered with the console's own line input.
#pragma once

#include <string>
#include <string_view>

namespace kob::text {

// Asks `question` (packed) followed by " (Y/N) " until the answer, stripped of leading
// blanks, starts with y or n. Returns "Y" or "N". Keys typed before the question was shown
// are thrown away: they answer nothing.
std::string AskYesNo(std::string_view question);

// The same question with a third answer, after a death that UNDO can take back: `question`
// followed by " (Y/N, or U to undo) ". U or UNDO alone, read as the prompt reads them
// ("undo.", "UNDO!"), returns "U"; Y and N as above.
std::string AskYesNoOrUndo(std::string_view question);

}  // namespace kob::text
