// Whether a state read from a save file is one that a game could be in.
#include "save/plausible_state.h"

#include <algorithm>

#include "world/map.h"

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
bool IsPlayersRoom(int value) {
  return IsRoom(value) || value == kIntroRoom;
}

bool IsHeldValue(int value) {
  return value == kNotHeld || value == kCarried || value == kWorn || value == kBuried ||
         value == kGoneForGood;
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
  return IsPlayersRoom(state.CurrentRoom) &&
         (IsPlayersRoom(state.PreviousRoom) || state.PreviousRoom == kNoRoomYet) &&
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
  return std::all_of(state.ObjectRoom.begin(), state.ObjectRoom.end(),
                     [](Byte room) { return room <= kLastHiddenPlace; }) &&
         std::all_of(state.ObjectHeld.begin(), state.ObjectHeld.end(), IsHeldValue);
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
  return PlacesAreReal(state) && StepsAreReal(state) && ObjectsAreReal(state) && WaysAreReal(state);
}

}  // namespace kob::save
