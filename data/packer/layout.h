// The layout of the world's prose: every key of data/world, its capacity, and the order of
// the 271 records of KOB.000.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kob::packer {

inline constexpr int kMessageCapacity = 255;      // a packed message, and any expansion
inline constexpr int kObjectNameCapacity = 19;    // adjective and noun together
inline constexpr int kDataFileRecordCount = 271;  // the records after the leading character

// Where a world text ends up in the game.
enum class SlotKind {
  kTitle,      // a status-line title, compiled into the program
  kAdjective,  // ObjectAdjective, compiled into the program
  kNoun,       // ObjectNoun, compiled into the program
  kRecord,     // one record of KOB.000
};

struct Slot {
  std::string key;   // "RoomText.12.3"
  int capacity = 0;  // packed bytes the game keeps
  SlotKind kind = SlotKind::kRecord;
  std::string_view role;  // how an error names it: "a room line", "a remark of Alan"
};

// Every key of data/world: the titles, the object adjectives and nouns, then the records in
// the order KOB.000 holds them (intro, Mavis, Ernie, pirate, room 25, rooms 49 and 30, Alan,
// room lines 1 to 3 of rooms 1 to 50, object descriptions).
std::vector<Slot> WorldSlots();

// The key of a numbered entry: Key("RoomText", 12, 3) is "RoomText.12.3".
std::string Key(std::string_view table, int number, int line = 0);

}  // namespace kob::packer
