// The word tests that every handler uses. Matching is by substring and by fixed-length
// prefixes of CommandLine, never by splitting it into words: a stored word that must not
// match inside other words carries a leading blank (" IT", " OIL").
#pragma once

#include <cstdint>
#include <string_view>

namespace kob::parser {

// The match rules of the verb chain.
bool CommandContains(std::string_view text);  // text occurs anywhere in CommandLine
// The same test on other text that a handler searches as it would the command: a part of the
// command, or a name; CommandLine stays as it is.
bool CommandContains(std::string_view command, std::string_view text);
bool CommandStarts(std::string_view text);    // CommandLine begins with text (never if shorter)
bool CommandIs(std::string_view text);        // CommandLine is exactly text
bool VerbKeyIs(std::string_view key);         // VerbKey (the first four characters) is key
bool FirstWordIs(std::string_view word);      // the first word as typed, upper-cased, is word

// Up to `count` characters of CommandLine from position `first` on (counted from 1); empty
// when the command is shorter than that.
std::string_view CommandChars(int first, int count);

// VerbKey := the first four characters of CommandLine (fewer when it is shorter).
void TakeVerbKey();

// The highest-numbered object carried or worn whose noun word occurs in the command; 0 if
// none does.
int FindCarriedNoun();

// Names, one line each, every object the command mentions that the player neither carries
// nor wears; the last one named becomes ItObject. Returns whether it named any.
bool NameObjectsNotCarried();

// For a handler that needs an instrument and found none among the player's things: names
// every object the command mentions that the player does not have (the last one named
// becomes ItObject), or asks which object to use when the command names none.
void AskWhichObject();

// Answers YES or NO (the first character of CommandLine): to the question the last reply
// asked, or with the reply that nobody asked anything. Sets Handled := 1.
void AnswerYesNo();

}  // namespace kob::parser
