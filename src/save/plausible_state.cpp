// Whether a state read from a save file is one that a game could be in.
#include "save/plausible_state.h"

#include <algorithm>
#include <array>

#include "kob/names.h"
#include "world/map.h"
#include "world/puzzles.h"

namespace kob::save {
namespace {

constexpr int kLastTick = 119;       // the day clock starts again after it
constexpr int kLastNightSight = 14;  // the carrot's night sight ends at its fifteenth tick
constexpr int kLastBodyTick = 10;    // the postman's body is missed no longer after that
constexpr int kLastBoxerStage = 7;
constexpr int kLastHiddenPlace = 52;  // 51 inside the safe, 52 buried deep under room 48

bool IsRoom(int value) {
  return value >= 1 && value <= kRoomCount;
}
bool IsRoomOrNone(int value) {
  return value == 0 || IsRoom(value);
}

// What each puzzle's slot holds once it is solved; slot 14 is never awarded.
constexpr std::array<Byte, 40> kPuzzlePoints = {
    10,  25,  25,  25,  50,  75, 50, 50, 75, 55,  //  1..10
    65,  25,  80,  0,   100, 75, 75, 40, 40, 75,  // 11..20
    100, 100, 100, 100, 30,  60, 50, 10, 75, 50,  // 21..30
    70,  75,  50,  75,  75,  40, 60, 60, 40, 20,  // 31..40
};
static_assert(kPuzzlePoints.size() == puzzle::kPuzzleCount);
static_assert(kPuzzlePoints[puzzle::NeverAwarded - 1] == 0 && kPuzzlePoints[puzzle::Win - 1] == 20);

bool IsWearable(int object) {
  return std::find(WearableObjects.begin(), WearableObjects.end(), object) != WearableObjects.end();
}

// Only the postman's body is ever buried or gone for good, only what can be worn is worn,
// and whatever is with the player (or under the ground, or gone) lies in no room.
bool IsHeldValue(int object, int held) {
  if (held == kBuried || held == kGoneForGood) return object == object::Body;
  return held == kNotHeld || held == kCarried || (held == kWorn && IsWearable(object));
}

// A room, nowhere, or one of the two hiding places: the mirror in the safe (51), the pig
// under the cellar floor (51, then 52 deeper down).
bool IsPlaceOf(int object, int room) {
  if (IsRoomOrNone(room)) return true;
  if (object == object::Mirror) return room == kIntroRoom;
  return object == object::Pig && (room == kIntroRoom || room == kLastHiddenPlace);
}

// Grog sits in room 24 (0), in room 1 (1) or in room 30 (30), or walks his route.
bool IsGorillaStep(int value) {
  return value == 0 || value == 1 || value == 30 || GorillaRoute.Holds(value);
}

// Below the guard's route the same byte counts the fruit's illness, 1 to 18.
bool IsGuardStep(int value) {
  return value <= GuardRoute.kLast;
}

bool PlacesAreReal(const GameState& state) {
  // The intro's room 51 is left before the first prompt, so no game is saved in it.
  return IsRoom(state.CurrentRoom) &&
         (IsRoom(state.PreviousRoom) || state.PreviousRoom == kNoRoomYet) &&
         IsRoomOrNone(state.GorillaRoom) && IsRoomOrNone(state.GuardRoom) &&
         IsRoom(state.MavisRoom);
}

bool StepsAreReal(const GameState& state) {
  return state.PostmanRoute.Holds(state.PostmanStep) && IsGorillaStep(state.GorillaStep) &&
         IsGuardStep(state.GuardStep) && state.DayClock <= kLastTick &&
         state.CarrotEaten <= kLastNightSight && state.BodyTimer <= kLastBodyTick &&
         state.BoxerState <= kLastBoxerStage;
}

bool ObjectsAreReal(const GameState& state) {
  for (int object = 1; object <= kObjectCount; ++object) {
    const int held = state.ObjectHeld[object], room = state.ObjectRoom[object];
    if (!IsHeldValue(object, held) || !IsPlaceOf(object, room)) return false;
    if (held != kNotHeld && room != 0) return false;
  }
  return true;
}

bool ScoreIsReal(const GameState& state) {
  for (int slot = 1; slot <= state.PuzzleScore.kLast; ++slot) {
    const Byte points = state.PuzzleScore[slot];
    if (points != 0 && points != kPuzzlePoints[slot - 1]) return false;
  }
  return true;
}

bool WaysAreReal(const GameState& state) {
  for (const ChangingExit& exit : ChangingExits)
    if (!IsRoomOrNone((state.*exit.table)[exit.room])) return false;
  for (int step = 1; step <= state.PostmanRoute.kLast; ++step)
    if (!IsRoom(state.PostmanRoute[step])) return false;
  return true;
}

}  // namespace

bool CouldBeAGame(const GameState& state) {
  return PlacesAreReal(state) && StepsAreReal(state) && ObjectsAreReal(state) &&
         WaysAreReal(state) && ScoreIsReal(state);
}

}  // namespace kob::save
