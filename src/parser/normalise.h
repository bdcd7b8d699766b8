// Turning the typed line into the form every handler tests: the first word as typed, then
// upper case without punctuation and without double or trailing blanks.
#pragma once

#include "core/pstring.h"

namespace kob::parser {

// Takes FirstWord (upper case) and EchoWord (lower case) from CommandLine as typed: the
// characters up to the first blank, at most 15 of them.
void TakeFirstWord();

// Upper-cases the letters a to z, deletes the punctuation "!" to "/" and every blank that
// another blank follows, then deletes the blanks at the end. Other bytes stay as they are.
void NormaliseCommand(PString<255>& line);

}  // namespace kob::parser
