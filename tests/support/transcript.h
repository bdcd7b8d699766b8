// Reading what the game printed: packed messages as the player reads them, and the printer's
// word wrap undone so that a test can look for a whole sentence.
#pragma once

#include <string>
#include <string_view>

#include "text/printer.h"

namespace kob::testing {

// A packed message as the player reads it.
inline std::string Plain(std::string_view packed) {
  return text::Expand(packed, text::GameDictionaries()).Str();
}

// Printed text with the printer's word wrap undone: a line that the wrap ended after a blank
// runs on into the next, so that a test can look for a whole sentence.
inline std::string Unwrapped(std::string printed) {
  for (std::size_t at; (at = printed.find(" \n")) != std::string::npos;) printed.erase(at + 1, 1);
  return printed;
}

// Printed text with every line end taken out, wrapped or not: for a test that looks for pieces
// that the game printed one after another, whatever lines they fell on.
inline std::string WithoutLineEnds(std::string printed) {
  std::erase(printed, '\n');
  return printed;
}

// Whether `printed` holds `expected` once the wrap is undone in both.
inline bool Shows(const std::string& printed, std::string_view expected) {
  return Unwrapped(printed).find(Unwrapped(std::string(expected))) != std::string::npos;
}

}  // namespace kob::testing
