// How the items of a list of objects are joined: the room's list and the inventory.
#pragma once

#include <string>
#include <string_view>

namespace kob::world {

// The n-th of `count` items (counting from 1) as one piece of packed text, so that the wrap
// can never part a name from its comma or full stop: "and " before the last of two or more,
// then the name, then `extra` (a remark such as the one about wearing it), then ", " between
// the items of a list of three or more, a blank alone after the first of two, and `end`
// after the last.
std::string ListItem(int n, int count, std::string_view name, std::string_view extra,
                     std::string_view end);

}  // namespace kob::world
