// The escape sequences that terminals send for keys, and which of the game's keys each means.
//
// Terminals disagree about the bytes of Home, End, F1 and the arrows, and a terminal
// description often lists only one of several forms (tmux sends Home as Esc [ 1 ~ even where
// the description it runs under says Esc O H). The table below holds the sequences of the
// usual terminals, so that the terminal front end can teach every one of them to curses;
// ReadEscapeSequence reads any sequence by its shape, so that one the table lacks (a key with
// a modifier, a key the game has no use for, Alt with a letter) is still taken whole and
// never read as an Esc followed by typed letters.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/frontend.h"

namespace kob::con {

// One sequence that a common terminal sends, and the game's key for it.
struct KeySequence {
  std::string_view bytes;
  Key key;
  std::string_view sentBy;  // which terminals send it, for whoever reads the table
};

// The sequences of the keys that the game uses, as xterm and VTE (in both cursor modes), tmux
// and screen, rxvt and the Linux console send them, Ctrl+Left and Ctrl+Right included.
std::span<const KeySequence> KnownKeySequences();

// The first escape sequence in `bytes`, which start with Esc: `length` 0 while it could still
// go on; else how many bytes it has and the game's key for it, or none for a sequence that
// means nothing to the game. Ctrl or Alt with Left or Right is Ctrl+Left or Ctrl+Right; any
// other modifier leaves the key as it is (Shift+Home is Home), and an Esc before a whole
// sequence (Alt with that key) too.
struct EscapeSequence {
  std::size_t length = 0;
  std::optional<Key> key;
};
EscapeSequence ReadEscapeSequence(std::string_view bytes);

}  // namespace kob::con
