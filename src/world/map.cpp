// The constant world tables as data: the map at a new game, the objects, the routes.
#include "world/map.h"

#include <cstddef>

namespace kob {
namespace {

// Builds a Table from a plain list, refusing at compile time a list of the wrong length.
template <typename T, int First, int Last, std::size_t N>
constexpr Table<T, First, Last> TableOf(const T (&values)[N]) {
  static_assert(N == Table<T, First, Last>::kSize, "the list must fill the table exactly");
  Table<T, First, Last> table{};
  for (std::size_t i = 0; i < N; ++i) table.items[i] = values[i];
  return table;
}

// A route written as runs of steps spent in one room, as the characters walk it.
struct RouteRun {
  int firstStep, lastStep;
  Byte room;
};

template <int First, int Last, std::size_t N>
constexpr Table<Byte, First, Last> RouteOf(const RouteRun (&runs)[N]) {
  Table<Byte, First, Last> route{};
  int next = First;
  for (const RouteRun& run : runs) {
    if (run.firstStep != next || run.lastStep < run.firstStep) throw "runs must follow on";
    for (int step = run.firstStep; step <= run.lastStep; ++step) route[step] = run.room;
    next = run.lastStep + 1;
  }
  if (next != Last + 1) throw "runs must cover every step";
  return route;
}

// ---------------------------------------------------------------------------------------
// The map at a new game. Kind: 0 outdoors, 1 underground, 2 indoors; 0 in an exit column
// means no exit. The rooms 23 to 28 lead north to the room before. Entries marked "puzzle"
// are the doors that play opens and closes (ChangingExits).
// clang-format off
constexpr MapRow kMap[] = {
    // room kind   N    S    E    W    U    D   In  Out
    {  1,   0,   2,   4,   3,   5,   0,   0,   0,   0},
    {  2,   0,   0,   1,  14,   9,   0,   0,   6,   0},
    {  3,   0,  14,  12,   0,   1,   0,   0,   7,   0},
    {  4,   0,   1,   0,  12,  11,   0,   0,   8,   0},
    {  5,   0,   9,  11,   1,   0,   0,   0,   0,   0},
    {  6,   2,   0,   0,   0,   0,   0,   0,  29,   2},
    {  7,   0,   0,   0,   0,   0,   0,   0,  19,   3},
    {  8,   2,   0,   0,   0,   0,   0,   0,   0,   4},
    {  9,   0,   0,   5,   2,   0,   0,   0,  10,   0},
    { 10,   2,   0,   0,   0,   0,   0,   0,   0,   9},
    { 11,   0,   5,   0,   4,   0,   0,   0,   0,   0},
    { 12,   0,   3,   0,   0,   4,   0,   0,  13,   0},
    { 13,   2,   0,   0,   0,   0,   0,   0,   0,  12},
    { 14,   0,  16,   3,   0,   2,   0,   0,  15,   0},
    { 15,   2,   0,   0,   0,   0,   0,   0,  18,  14},
    { 16,   0,  20,  14,   0,   0,   0,   0,  17,   0},
    { 17,   2,   0,   0,   0,   0,   0,   0,   0,  16},
    { 18,   2,   0,   0,   0,   0,   0,   0,   0,  15},
    { 19,   2,   0,   0,   0,   0,   0,  23,   0,   7},  // puzzle: D (the slide)
    { 20,   0,   0,  16,  22,  21,   0,   0,   0,   0},
    { 21,   0,   0,   0,  20,   0,   0,   0,   0,   0},
    { 22,   0,   0,  23,   0,  20,   0,   0,   0,   0},  // puzzle: S
    { 23,   1,  22,  24,   0,   0,   0,   0,   0,   0},  // puzzle: N, D (the hatch)
    { 24,   1,  23,   0,   0,   0,   0,   0,   0,   0},  // puzzle: S
    { 25,   1,  24,   0,   0,   0,   0,   0,   0,   0},  // puzzle: S (the locked door)
    { 26,   1,  25,  50,   0,   0,   0,   0,   0,   0},  // puzzle: S (the forcefield)
    { 27,   1,  26,   0,   0,   0,   0,   0,   0,   0},  // puzzle: S (the door word)
    { 28,   1,  27,   0,   0,   0,   0,   0,   0,   0},  // puzzle: D (the lever)
    { 29,   2,   0,   0,   0,   0,   0,   0,   0,   6},
    { 30,   1,   0,   0,   0,   0,  28,   0,  31,   0},  // puzzle: E
    { 31,   1,   0,   0,   0,   0,   0,   0,   0,  30},
    { 32,   2,   0,   0,   0,  30,   0,   0,   0,   0},  // puzzle: U
    { 33,   2,   0,   0,   0,   0,  34,  32,   0,   0},
    { 34,   0,   0,   0,   0,   0,   0,  33,   0,   0},  // puzzle: N (the balloon)
    { 35,   0,   0,  34,   0,   0,   0,  36,   0,   0},
    { 36,   1,   0,   0,   0,   0,  35,   0,   0,   0},  // puzzle: N (the chopping)
    { 37,   1,  38,  36,   0,   0,   0,   0,   0,   0},
    { 38,   0,   0,  37,   0,   0,   0,   0,  39,   0},
    { 39,   2,   0,   0,   0,   0,   0,   0,   0,  38},
    { 40,   2,   0,   0,   0,   0,   0,   0,   0,   0},
    { 41,   2,   0,   0,   0,   0,   0,  42,   0,   0},
    { 42,   1,  43,   0,   0,   0,   0,   0,   0,   0},
    { 43,   1,   0,  42,   0,   0,  44,   0,   0,   0},
    { 44,   0,  45,   0,   0,   0,   0,  43,   0,   0},
    { 45,   0,   0,  44,   0,   0,   0,   0,   0,   0},
    { 46,   0,   0,   0,   0,   0,   0,  47,   0,   0},
    { 47,   0,   0,   0,  44,   0,  46,   0,   0,   0},
    { 48,   1,   0,   0,   0,   0,  23,   0,   0,   0},
    { 49,   1,   0,   0,   0,   0,   0,   0,   0,   0},
    { 50,   0,   0,   0,   0,   0,   0,  22,   0,   0},
};
// clang-format on

constexpr bool RowsNumbered(const MapRow (&rows)[50]) {
  for (int i = 0; i < 50; ++i)
    if (rows[i].room != i + 1) return false;
  return true;
}
static_assert(std::size(kMap) == kRoomCount, "one map row per room");
static_assert(RowsNumbered(kMap), "map rows run from room 1 to room 50 in order");

constexpr RoomTable ColumnOf(Byte MapRow::*column) {
  RoomTable table{};
  for (const MapRow& row : kMap) table[row.room] = row.*column;
  return table;
}

// ---------------------------------------------------------------------------------------
// The objects: the noun word by which a command names each one, and its start room.
struct ObjectRow {
  Byte object;
  std::string_view noun;
  Byte startRoom;
};

constexpr ObjectRow kObjects[] = {
    {1, "CARN", 1},    {2, "FLAG", 22},   {3, "BLUE", 0},   {4, "BALL", 20},   {5, "CUCU", 0},
    {6, " OIL", 0},    {7, "SPOON", 0},   {8, "CARD", 0},   {9, "AXE", 0},     {10, "KEY", 0},
    {11, "MONEY", 46}, {12, "TORCH", 45}, {13, "MIRR", 0},  {14, "BASK", 15},  {15, "GLOV", 0},
    {16, "TELE", 0},   {17, "WAND", 10},  {18, "WATC", 26}, {19, "AQUA", 0},   {20, "UNIF", 0},
    {21, "BOMB", 0},   {22, "MILK", 0},   {23, "SPAD", 6},  {24, "GRIS", 7},   {25, "BODY", 0},
    {26, "MEDI", 47},  {27, "SKAT", 0},   {28, "BOOT", 13}, {29, " PAPE", 0},  {30, "SACK", 0},
    {31, "BELL", 23},  {32, "CHEE", 0},   {33, "TAPE", 42}, {34, "NEEDL", 49}, {35, "CARRO", 0},
    {36, "BROC", 17},  {37, "CHAM", 8},   {38, "TICK", 0},  {39, "PIG", 52},   {40, "CHAIR", 21},
    {41, "PARC", 12},  {42, "BOOK", 14},  {43, "SEED", 0},  {44, " EAR", 0},   {45, "CROW", 2},
};

constexpr bool ObjectsNumbered() {
  for (int i = 0; i < kObjectCount; ++i)
    if (kObjects[i].object != i + 1 || kObjects[i].noun.size() > 5) return false;
  return true;
}
static_assert(std::size(kObjects) == kObjectCount, "one row per object");
static_assert(ObjectsNumbered(), "objects run from 1 to 45 in order; noun words hold 5 letters");

constexpr Table<std::string_view, 1, 45> NounsOf() {
  Table<std::string_view, 1, 45> table{};
  for (const ObjectRow& row : kObjects) table[row.object] = row.noun;
  return table;
}

constexpr ObjectTable StartRoomsOf() {
  ObjectTable table{};
  for (const ObjectRow& row : kObjects) table[row.object] = row.startRoom;
  return table;
}

// ---------------------------------------------------------------------------------------
// The routes.
constexpr Byte kPostmanRouteStart[] = {17, 16, 20, 21, 20, 22, 23, 24, 23, 22, 20, 16, 14, 2,  6, 2,
                                       9,  10, 9,  5,  11, 4,  8,  4,  12, 13, 12, 3,  14, 16, 17};
constexpr Byte kPostmanDetour[] = {20, 16, 14, 15, 18, 15};  // steps 7 to 12

constexpr RouteRun kGorillaRoute[] = {
    {49, 52, 28}, {53, 53, 27}, {54, 54, 26}, {55, 55, 25},
    {56, 56, 24}, {57, 63, 23}, {64, 67, 48},
};
constexpr RouteRun kGuardRoute[] = {
    {19, 19, 32}, {20, 25, 30}, {26, 29, 31}, {30, 33, 30}, {34, 37, 28}, {38, 41, 27},
    {42, 45, 26}, {46, 49, 25}, {50, 53, 24}, {54, 56, 23}, {57, 58, 48},
};

}  // namespace

// Every table below is built at compile time (constinit), so a list that does not fit its
// table stops the build.
constinit const Table<MapRow, 1, 50> MapAtNewGame = TableOf<MapRow, 1, 50>(kMap);
constinit const RoomTable RoomKind = ColumnOf(&MapRow::kind);
constinit const RoomTable ExitWest = ColumnOf(&MapRow::west);
constinit const RoomTable ExitIn = ColumnOf(&MapRow::in);
constinit const RoomTable ExitOut = ColumnOf(&MapRow::out);

constinit const std::array<ChangingExit, 13> ChangingExits = {{
    {&GameState::ExitDown, 19, 0},    // the slide breaks
    {&GameState::ExitSouth, 22, 0},   // the lever lets the rock fall
    {&GameState::ExitNorth, 23, 0},   //   over the cave mouth
    {&GameState::ExitDown, 23, 48},   // the hatch, opened (and shut again)
    {&GameState::ExitSouth, 24, 25},  // the fruit eaten out of the wall
    {&GameState::ExitSouth, 25, 26},  // the iron door unlocked
    {&GameState::ExitSouth, 26, 27},  // the forcefield shorted: no more flight into the sea
    {&GameState::ExitSouth, 27, 28},  // the painted door opened by its word
    {&GameState::ExitDown, 28, 30},   // the Great Lever pulled
    {&GameState::ExitEast, 30, 32},   // the rats gone after the cheese
    {&GameState::ExitUp, 32, 33},     // the guard lets the postman up
    {&GameState::ExitNorth, 34, 35},  // the termite frightened off the fence
    {&GameState::ExitNorth, 36, 37},  // the troll's door chopped through
}};

// The ways that a rule makes: the room left, its slot, the room reached, and how.
constinit const std::array<OtherWay, 8> OtherWays = {{
    {1, 6, 31, WayKind::kTube},       // down from the square
    {31, 5, 1, WayKind::kTube},       // up from the station
    {22, 5, 50, WayKind::kClimb},     // up the great rock
    {30, 4, 49, WayKind::kSwim},      // out to the island
    {49, 3, 30, WayKind::kSwim},      // back to the shore
    {42, 3, 1, WayKind::kHole},       // the hole behind the chains
    {40, 6, 41, WayKind::kTrapdoor},  // down through the trapdoor
    {44, 5, 46, WayKind::kBuzzards},  // up with the buzzards
}};

constinit const Table<std::string_view, 1, 45> NounTable = NounsOf();
constinit const ObjectTable ObjectStartRoom = StartRoomsOf();

constinit const Table<Byte, 1, 31> PostmanRouteStart = TableOf<Byte, 1, 31>(kPostmanRouteStart);
constinit const Table<Byte, 7, 12> PostmanDetour = TableOf<Byte, 7, 12>(kPostmanDetour);
constinit const Table<Byte, 49, 67> GorillaRoute = RouteOf<49, 67>(kGorillaRoute);
constinit const Table<Byte, 19, 58> GuardRoute = RouteOf<19, 58>(kGuardRoute);

constinit const std::array<Byte, 8> WearableObjects = {1, 15, 18, 19, 20, 44, 27, 28};

}  // namespace kob
