// The inventory: what the player carries and wears, as one sentence.
#include <string>
#include <string_view>

#include "core/state.h"
#include "handlers/take_drop.h"
#include "kob/msg/objects.h"
#include "platform/system.h"
#include "text/printer.h"
#include "world/object_list.h"
#include "world/objects.h"

namespace kob::handlers {

// Lists the objects with the player. The listing leaves Handled at a value other than 0 and
// 1: the command counts as handled, but the characters do not act on the next turn.
void Inventory() {
  int count = world::CountHeld();
  text::PrintText(msg::InventoryOpen);
  if (count == 0) text::PrintText(msg::InventoryNothing);
  int listed = 0;
  for (int object = 1; object <= kObjectCount; ++object) {
    if (!world::WithPlayer(object)) continue;
    ++listed;
    std::string_view worn = game.ObjectHeld[object] == kWorn ? msg::InventoryWorn : "";
    std::string item = world::ListItem(listed, count, play.ObjectName[object], worn, msg::InventoryEnd);
    text::PrintText(item);
  }
  if (game.SeedInMouth == 1 && sys::Random(5) == 1) text::PrintText(msg::SeedTaste);
  if (game.ThiefState == 3)
    text::Print2(msg::ThiefEyesBelongingsOpen, msg::ThiefEyesBelongingsClose);
  text::EmptyLine();
  play.Handled = kObjectCount;  // the counter the listing ends on: handled, but no time passes
}

}  // namespace kob::handlers
