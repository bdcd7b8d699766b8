// The yes-or-no question on the command row, answered with the console's own line input.
#pragma once

#include <string>
#include <string_view>

namespace kob::text {

// Asks `question` (packed) followed by " (Y/N) " until the answer, stripped of leading
// blanks, starts with y or n. Returns "Y" or "N".
std::string AskYesNo(std::string_view question);

}  // namespace kob::text
