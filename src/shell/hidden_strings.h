// The troll's password and the author line, kept in the program only in scrambled form.
#pragma once

#include "core/pstring.h"

namespace kob::shell {

// The troll's password as the SAY handler keeps it: still scrambled (ReverseShiftDown of it
// gives the word), in upper case like a normalised command.
PString<19> DecodeTrollPassword();
// The studio's name, printed in the rights lines.
PString<13> DecodeAuthorLine();

// Rebuilds run.TrollPassword and run.AuthorLine from their stored forms; done at the start
// of every game.
void RebuildHiddenStrings();

}  // namespace kob::shell
