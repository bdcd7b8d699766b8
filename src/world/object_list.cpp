// How the items of a list of objects are joined: the room's list and the inventory.
#include "kob/msg/describe.h"
#include "world/object_list.h"


namespace kob::world {

std::string ListItem(int n, int count, std::string_view name, std::string_view extra,
                     std::string_view end) {
  std::string item;
  if (n == count && count > 1) item += msg::ObjectListLastWord;
  item += name;
  item += extra;
  if (n < count) {
    item += count == 2 ? msg::PairSeparator : msg::ListSeparator;  // "a and b", "a, b and c"
  } else {
    item += end;
  }
  return item;
}

}  // namespace kob::world
