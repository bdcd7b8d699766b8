// The reply for a thing or a person that is not here, shared by every handler that looks
// for somebody or something in the player's room.
#pragma once

#include <string_view>

namespace kob::handlers {

// "You can't see <name> here." as one line; name is an object's ObjectName or a
// character's CharacterName (packed).
void PrintCantSee(std::string_view name);

}  // namespace kob::handlers
