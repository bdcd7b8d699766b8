// KOB.CFG, the colour configuration: five colour numbers on the odd lines from line 3 on.
#pragma once

#include <optional>
#include <string_view>

#include "core/state.h"

namespace kob::shell {

// Converts one value line as a signed integer: optional leading blanks, an optional sign,
// then decimal digits or "$" and hexadecimal digits, and nothing else (a trailing blank is an
// error, and so is an empty line). The value is kept modulo 256, so "-1" gives 255.
std::optional<Byte> ConvertColourValue(std::string_view line);

// Sets the five colour roles of run to their defaults and then, if KOB.CFG can be read and
// all five values convert, to the file's values. A missing or faulty file keeps the
// defaults without a word.
void LoadColourConfig();

}  // namespace kob::shell
