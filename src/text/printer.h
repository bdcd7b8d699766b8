// The word-wrapping printer: expands packed text, wraps it at WrapColumn, counts lines and
// pauses with <MORE> when a screenful has gone by since the player last acted.
#pragma once

#include <string_view>

#include "core/state.h"
#include "text/expand.h"

namespace kob::text {

// The game's own two dictionaries, for expanding packed text outside the printer.
Dictionaries GameDictionaries();

void PrintText(std::string_view s);  // expands and prints s with word wrap; no line end
void PrintLine(std::string_view s);  // PrintText, then ends and counts the line
// The pieces of one call wrap as one text, so that a name and the punctuation that follows it
// in the next piece stay together on a line.
void Print2(std::string_view a, std::string_view b);
void Print3(std::string_view a, std::string_view b, std::string_view c);
void Print2L(std::string_view a, std::string_view b);
void Print3L(std::string_view a, std::string_view b, std::string_view c);
void EmptyLine();
void MorePrompt();
void NormalColours();
// PrintText of s in HighlightColour, then back to the normal colours.
void PrintHighlighted(std::string_view s);
// The standard reply that nothing here takes that action; the stem is e.g. "tak" or "clos".
void RefuseAction(std::string_view verbStem);

// Sets WrapColumn for as long as it lives and puts the column it found back when it goes, so
// a screen that wraps wider leaves the game's own wrap as it was, whichever way it ends.
class WrapColumnScope {
 public:
  explicit WrapColumnScope(Byte column) : saved_(run.WrapColumn) { run.WrapColumn = column; }
  ~WrapColumnScope() { run.WrapColumn = saved_; }
  WrapColumnScope(const WrapColumnScope&) = delete;
  WrapColumnScope& operator=(const WrapColumnScope&) = delete;

 private:
  Byte saved_;
};

}  // namespace kob::text
