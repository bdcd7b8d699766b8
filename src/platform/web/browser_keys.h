// The keys of a browser's keyboard events as the game reads them.
#pragma once

#include <optional>
#include <string_view>

#include "platform/frontend.h"

namespace kob::con {

// The modifier keys held with a browser key.
struct Modifiers {
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The game's key for a keyboard event's `key` value ("ArrowLeft", "F1", "a", "é"), or nothing
// for a key that means nothing to the game: a letter outside code page 437, a function key
// other than F1 and F10, or a combination with Ctrl (other than Ctrl+Left and Ctrl+Right), Alt
// or the system key, which the browser and the system keep for themselves.
std::optional<Key> TranslateBrowserKey(std::string_view key, Modifiers held);

}  // namespace kob::con
