// The layout of the world's prose: every key of data/world, its capacity, and the order of
// the 271 records of KOB.000.
#include "packer/layout.h"

namespace kob::packer {
namespace {

// A numbered table of data/world: `count` entries named Table.1 .. Table.count.
struct NumberedTable {
  std::string_view name;
  int count;
  int capacity;
  SlotKind kind;
  std::string_view role;
};

constexpr int kTitleCapacity = 18;
constexpr int kRoomLineCapacity = 80;

// The remark tables in the order in which KOB.000 holds them, before the room lines.
constexpr NumberedTable kRemarkRecords[] = {
    {"IntroText", 14, 50, SlotKind::kRecord, "an intro line"},
    {"MavisRemarks", 10, 45, SlotKind::kRecord, "a remark of Mavis"},
    {"ErnieRemarks", 8, 25, SlotKind::kRecord, "a line of Ernie"},
    {"PirateRemarks", 12, 40, SlotKind::kRecord, "a line of the pirate"},
    {"Room25Remarks", 7, 58, SlotKind::kRecord, "a line for room 25"},
    {"Room49Remarks", 6, 40, SlotKind::kRecord, "a line for rooms 49 and 30"},
    {"AlanRemarks", 19, 54, SlotKind::kRecord, "a remark of Alan"},
};

void AddTable(const NumberedTable& table, std::vector<Slot>& slots) {
  for (int i = 1; i <= table.count; ++i)
    slots.push_back({Key(table.name, i), table.capacity, table.kind, table.role});
}

}  // namespace

std::string Key(std::string_view table, int number, int line) {
  // Appended piece by piece: "." + std::to_string(...) trips a false -Wrestrict in g++ 12 at -O3.
  std::string key(table);
  key += '.';
  key += std::to_string(number);
  if (line > 0) {
    key += '.';
    key += std::to_string(line);
  }
  return key;
}

std::vector<Slot> WorldSlots() {
  std::vector<Slot> slots;
  AddTable({"RoomTitle", 50, kTitleCapacity, SlotKind::kTitle, "a room title"}, slots);
  for (const char* title : {"IntroTitle", "DarkTitle", "Room48Title2"})
    slots.push_back({title, kTitleCapacity, SlotKind::kTitle, "a title"});
  AddTable({"ObjectAdjective", 45, 9, SlotKind::kAdjective, "an object adjective"}, slots);
  AddTable({"ObjectNoun", 45, 8, SlotKind::kNoun, "an object noun"}, slots);
  for (const NumberedTable& table : kRemarkRecords) AddTable(table, slots);
  for (int room = 1; room <= 50; ++room)
    for (int line = 1; line <= 3; ++line)
      slots.push_back(
          {Key("RoomText", room, line), kRoomLineCapacity, SlotKind::kRecord, "a room line"});
  AddTable({"ObjectDescription", 45, kRoomLineCapacity, SlotKind::kRecord, "an object description"},
           slots);
  return slots;
}

}  // namespace kob::packer
