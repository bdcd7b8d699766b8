// A typed line as the words that the prompt and the questions answer before the parser sees
// anything (UNDO, AGAIN, HINT, U): blanks, a full stop or an exclamation mark at the end, and
// capitals all left aside, so that "undo", " Undo. " and "UNDO!" are read alike.
#pragma once

#include <string>
#include <string_view>

namespace kob::text {

struct TypedWord {
  std::string word;   // the first word, in capitals, without a full stop or "!" at its end
  bool more = false;  // other words follow it
};

// The first word of `line` and whether more follows; an empty word for a blank line.
TypedWord FirstTypedWord(std::string_view line);

// Whether `line` is `capitals` alone, read as above.
bool IsTypedAlone(std::string_view line, std::string_view capitals);

}  // namespace kob::text
