// What must hold of the world between any two turns, whatever the player has done: every
// object in one place, every room and route step in range, the score made of whole awards,
// and the status line showing the room the player is in. The soak and the fuzz targets ask
// after every turn; the answer names each broken rule, so that a failure says what broke.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "core/state.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "platform/headless.h"
#include "story/describe.h"
#include "story/score.h"
#include "support/transcript.h"
#include "world/map.h"
#include "world/where.h"

namespace kob::testing {

// The points of each puzzle slot: a slot holds 0 or exactly these (slot 14 is never awarded).
inline constexpr std::array<int, 41> kSlotPoints = {
    0,                                            // (no slot 0)
    10,  25,  25,  25,  50,  75, 50, 50, 75, 55,  //  1..10
    65,  25,  80,  0,   100, 75, 75, 40, 40, 75,  // 11..20
    100, 100, 100, 100, 30,  60, 50, 10, 75, 50,  // 21..30
    70,  75,  50,  75,  75,  40, 60, 60, 40, 20,  // 31..40
};
inline constexpr int kHighestScore = 2255;  // every award earned

namespace invariants {

// Adds the broken rule that `what` names; the name is built only for a rule that broke, since
// the fuzz targets ask after every execution and almost every answer is "all hold".
template <typename Describe>
inline void Check(std::string& faults, bool holds, Describe&& what) {
  if (!holds) faults += what() + "\n";
}

inline bool IsRoom(int value) {
  return value >= 1 && value <= kRoomCount;
}
inline bool IsRoomOrNone(int value) {
  return value == 0 || IsRoom(value);
}

// Where an object lies when it is not with the player: a room, nowhere, or for two objects a
// hiding place (the mirror inside the safe at 51, the pig under the cellar at 51 or 52).
inline bool IsPlaceOf(int object, int room) {
  if (IsRoomOrNone(room)) return true;
  if (object == object::Mirror) return room == 51;
  if (object == object::Pig) return room == 51 || room == 52;
  return false;
}

inline bool IsWearable(int object) {
  return std::find(WearableObjects.begin(), WearableObjects.end(), object) != WearableObjects.end();
}

inline void CheckObjects(std::string& faults) {
  for (int i = 1; i <= kObjectCount; ++i) {
    const int held = game.ObjectHeld[i], room = game.ObjectRoom[i];
    const auto name = [&] {
      return "object " + std::to_string(i) + " (held " + std::to_string(held) + ", room " +
             std::to_string(room) + ")";
    };
    const bool bodyOnly = held == kBuried || held == kGoneForGood;
    Check(faults, held == kNotHeld || held == kCarried || held == kWorn || (bodyOnly && i == 25),
          [&] { return name() + ": no such way of being held"; });
    if (held != kNotHeld)
      Check(faults, room == 0, [&] { return name() + ": with the player and in a room too"; });
    Check(faults, IsPlaceOf(i, room), [&] { return name() + ": in a place that does not exist"; });
    if (held == kWorn)
      Check(faults, IsWearable(i), [&] { return name() + ": worn, but it cannot be worn"; });
  }
}

inline void CheckPlaces(std::string& faults) {
  Check(faults, IsRoom(game.CurrentRoom),
        [&] { return "CurrentRoom " + std::to_string(game.CurrentRoom); });
  Check(faults, IsRoom(game.PreviousRoom) || game.PreviousRoom == kNoRoomYet,
        [&] { return "PreviousRoom " + std::to_string(game.PreviousRoom); });
  Check(faults, IsRoom(game.MavisRoom),
        [&] { return "MavisRoom " + std::to_string(game.MavisRoom); });
  Check(faults, IsRoomOrNone(game.GorillaRoom),
        [&] { return "GorillaRoom " + std::to_string(game.GorillaRoom); });
  Check(faults, IsRoomOrNone(game.GuardRoom),
        [&] { return "GuardRoom " + std::to_string(game.GuardRoom); });
  for (int room = 1; room <= kRoomCount; ++room) {
    for (const RoomTable* exits :
         {&game.ExitNorth, &game.ExitSouth, &game.ExitEast, &game.ExitUp, &game.ExitDown}) {
      Check(faults, IsRoomOrNone((*exits)[room]), [&] {
        return "an exit of room " + std::to_string(room) + " leads to " +
               std::to_string((*exits)[room]);
      });
    }
  }
}

inline void CheckSteps(std::string& faults) {
  Check(faults, game.PostmanStep >= 1 && game.PostmanStep <= 31,
        [&] { return "PostmanStep " + std::to_string(game.PostmanStep); });
  for (int step = 1; step <= 31; ++step) {
    Check(faults, IsRoom(game.PostmanRoute[step]), [&] {
      return "PostmanRoute[" + std::to_string(step) + "] " +
             std::to_string(game.PostmanRoute[step]);
    });
  }
  const int grog = game.GorillaStep;
  Check(faults, grog == 0 || grog == 1 || grog == 30 || (grog >= 49 && grog <= 67),
        [&] { return "GorillaStep " + std::to_string(grog); });
  Check(faults, game.GuardStep <= 58,
        [&] { return "GuardStep " + std::to_string(game.GuardStep); });
  Check(faults, game.DayClock <= 119, [&] { return "DayClock " + std::to_string(game.DayClock); });
  Check(faults, game.CarrotEaten <= 14,
        [&] { return "CarrotEaten " + std::to_string(game.CarrotEaten); });
  Check(faults, game.BodyTimer <= 10,
        [&] { return "BodyTimer " + std::to_string(game.BodyTimer); });
  Check(faults, game.BoxerState <= 7,
        [&] { return "BoxerState " + std::to_string(game.BoxerState); });
}

inline void CheckScore(std::string& faults) {
  int sum = 0;
  for (int slot = 1; slot <= 40; ++slot) {
    const int points = game.PuzzleScore[slot];
    sum += points;
    Check(faults, points == 0 || points == kSlotPoints[slot],
          [&] { return "slot " + std::to_string(slot) + " holds " + std::to_string(points); });
  }
  Check(faults, story::Score() == sum, [&] {
    return "Score " + std::to_string(story::Score()) + ", slots " + std::to_string(sum);
  });
  Check(faults, sum <= kHighestScore, [&] { return "a score of " + std::to_string(sum); });
}

}  // namespace invariants

// The broken rules of the world as it stands, one per line; empty when all hold.
inline std::string WorldFaults() {
  std::string faults;
  invariants::CheckObjects(faults);
  invariants::CheckPlaces(faults);
  invariants::CheckSteps(faults);
  invariants::CheckScore(faults);
  return faults;
}

// The title that row 1 must show for the player's room: the cellar's second title once Grog
// has forced the hatch, the darkness title where the player cannot see, else the room's.
inline std::string ExpectedTitle() {
  if (game.CurrentRoom == room::PiratesCellar && game.GorillaState == 4)
    return Plain(worldtext::Room48Title2);
  if (world::IsDark()) return Plain(worldtext::DarkTitle);
  return Plain(worldtext::RoomTitle[game.CurrentRoom]);
}

// What is wrong with screen row 1 just after the status line was drawn: it must hold the
// title, blanks up to column 67 and "Score:" with the score, and nothing after it.
inline std::string StatusLineFault(const con::Headless& screen) {
  if (!invariants::IsRoom(game.CurrentRoom)) return {};  // reported by WorldFaults
  std::string title = ExpectedTitle();
  std::string expected = title + std::string(title.size() < 67 ? 67 - title.size() : 0, ' ') +
                         "Score:" + std::to_string(story::Score());
  std::string shown = screen.RowText(1);
  if (shown == expected) return {};
  return "the status line shows \"" + shown + "\" in room " + std::to_string(game.CurrentRoom) +
         ", not \"" + expected + "\"\n";
}

}  // namespace kob::testing
