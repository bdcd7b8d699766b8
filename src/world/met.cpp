// What the player meets: noted into play.Met at every prompt, and rebuilt from a game's own
// state when a saved game comes without its record.
#include "world/met.h"

#include "world/ways.h"
#include "world/where.h"

namespace kob::world {
namespace {

// Where each slot of the points table is awarded; 0 for the puzzles solved anywhere.
constexpr Table<Byte, 1, 40> kSlotRoom{{
    42, 0,  0,  8,  29, 40, 21, 23, 44, 47,  //  1..10
    7,  13, 28, 0,  25, 26, 27, 0,  0,  30,  // 11..20
    30, 32, 33, 34, 36, 37, 0,  31, 48, 0,   // 21..30
    21, 21, 18, 8,  0,  8,  0,  0,  0,  39,  // 31..40
}};

bool InTheWorld(int room) {
  return room >= 1 && room <= kRoomCount;
}

bool WithThePlayer(int object) {
  return game.ObjectHeld[object] == kCarried || game.ObjectHeld[object] == kWorn;
}

void NoteRoom(int room, Byte how) {
  Byte& visited = play.Met.RoomVisited[room];
  if (visited < how) visited = how;
}

void NoteSolvedPuzzles() {
  for (int slot = 1; slot <= 40; ++slot) {
    if (game.PuzzleScore[slot] != 0 && kSlotRoom[slot] != 0) NoteRoom(kSlotRoom[slot], kVisitedLit);
  }
}

void NoteThingsCarried() {
  for (int object = 1; object <= kObjectCount; ++object) {
    if (WithThePlayer(object)) play.Met.ObjectMet[object] = 1;
  }
}

// The way out of `from` that leads where the player now stands, if one does: an exit, or a
// way that a rule makes (the Tube, the climb, the swim, ...), kept under its slot.
void NoteWayTaken(int from) {
  const int here = game.CurrentRoom;
  if (!InTheWorld(from) || from == here) return;
  for (int direction = 1; direction <= 8; ++direction) {
    if (WayTo(from, direction) == here) {
      play.Met.ExitsTaken[from] |= ExitBit(direction);
      return;
    }
  }
}

// A lit room shows the things that lie in it.
void NoteWhatIsInSight(int here) {
  for (int object = 1; object <= kObjectCount; ++object) {
    if (game.ObjectRoom[object] == here) play.Met.ObjectMet[object] = 1;
  }
}

}  // namespace

Byte RoomOfSlot(int slot) {
  return kSlotRoom[slot];
}

void NoteWhatThePlayerMeets() {
  NoteSolvedPuzzles();
  NoteThingsCarried();
  const int here = game.CurrentRoom;
  if (InTheWorld(here)) {
    NoteWayTaken(play.RoomAtLastPrompt);
    const bool lit = !IsDark();
    NoteRoom(here, lit ? kVisitedLit : kVisitedInTheDark);
    if (lit) NoteWhatIsInSight(here);
  }
  play.RoomAtLastPrompt = InTheWorld(here) ? static_cast<Byte>(here) : 0;
}

void AddWhatTheStateShows() {
  play.RoomAtLastPrompt = 0;
  NoteSolvedPuzzles();
  NoteThingsCarried();
  if (InTheWorld(game.CurrentRoom)) NoteRoom(game.CurrentRoom, kVisitedLit);
}

void NoteExitsListed() {
  const int here = game.CurrentRoom;
  if (!InTheWorld(here)) return;
  for (int direction = 1; direction <= 8; ++direction) {
    if (ExitTo(direction, here) != 0) play.Met.ExitsSeen[here] |= ExitBit(direction);
  }
}

bool RoomMet(int room) {
  return play.Met.RoomVisited[room] != kNotVisited || game.CurrentRoom == room;
}

bool ObjectMet(int object) {
  return play.Met.ObjectMet[object] != 0 || WithThePlayer(object);
}

bool Seen(Sight sight) {
  return play.Met.Sights[static_cast<int>(sight)] != 0;
}

void NoteSight(Sight sight) {
  play.Met.Sights[static_cast<int>(sight)] = 1;
}

}  // namespace kob::world
