// Looking at people, creatures and named scenery: one flat list of descriptions, each with
// the room and the state in which it applies. Every one that applies is printed.
#include "handlers/examine_character.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/state.h"
#include "handlers/cant_see.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/examine_people.h"
#include "kob/msg/startup.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

using text::PrintLine;
using text::PrintText;

struct Description {
  bool (*applies)(int c, bool answered);  // c: FindCharacter's number
  void (*say)();
};

bool InAnyOf(std::initializer_list<int> rooms) {
  for (int room : rooms)
    if (world::PlayerIn(room)) return true;
  return false;
}

bool Is(int c, int a, int b) {
  return c == a || c == b;
}

// Kind 2 rooms have plain walls (the parlour has its spirals), and so do the tube station,
// the sandy cave and the fruit cave once the fruit has been eaten through.
bool PlainWallsHere() {
  int room = game.CurrentRoom;
  return (RoomKind[room] == kIndoors && room != 10) || world::PlayerIn(31) || world::PlayerIn(23) ||
         (world::PlayerIn(24) && game.ExitSouth[24] == 25);
}

struct RoomReply {
  int room;
  std::string_view text;
};

constexpr RoomReply kSigns[] = {
    {16, msg::ExamineSignPostOffice},  {13, msg::ExamineSignPolice},
    {27, msg::ExamineSignPaintedDoor}, {25, msg::ExamineSignSewer},
    {34, msg::ExamineSignCliffTop},    {31, msg::ExamineSignTube},
    {4, msg::ExamineSignTemperance},   {3, msg::ExamineSignZoo},
    {12, msg::ExamineSignStationRoad}, {35, msg::ExamineSignHeadland},
};

constexpr RoomReply kButtons[] = {
    {1, msg::ExamineButtonSquare},      {31, msg::ExamineButtonTube},
    {17, msg::ExamineButtonRoundsBell}, {39, msg::ExamineButtonCraft},
    {41, msg::ExamineButtonsExchange},
};

template <std::size_t N>
bool HasRoom(const RoomReply (&table)[N]) {
  for (const RoomReply& row : table)
    if (world::PlayerIn(row.room)) return true;
  return false;
}

template <std::size_t N>
void SayForRoom(const RoomReply (&table)[N]) {
  for (const RoomReply& row : table)
    if (world::PlayerIn(row.room)) PrintLine(row.text);
}

void Gorilla() {
  PrintText(msg::ExamineGorilla);
  if (game.GorillaRoom == game.CurrentRoom && game.GorillaStep > 1) {
    PrintText(msg::ExamineGorillaOnHisRounds);
  }
  if (game.GorillaState == 4) PrintText(msg::ExamineGorillaSplinters);
  PrintLine("");
}

void Ernie() {
  text::Print2(msg::ExamineErnie1, msg::ExamineErnie2);
  if (game.ErnieState == 1) PrintText(msg::ExamineErnieInAFlap);
  PrintLine("");
}

// The safe of room 32: shut and smug at first, blown open once the bomb has been down.
void Safe() {
  PrintLine(game.PuzzleScore[23] == 100 ? game.SafeText.View() : msg::SafeClosedText);
}

// The hole asks the player something, and a YES or NO answers it.
void HoleWithAQuestion() {
  PrintLine(msg::ExamineHoleQuestion);
  play.QuestionPending = true;
}

void Troll() {
  PrintText(msg::ExamineTroll);
  if (world::PlayerIn(36)) PrintLine(msg::ExamineTrollAtTheDoor);
  if (world::PlayerIn(35)) PrintLine(msg::ExamineTrollBelow);
}

// clang-format off
constexpr Description kDescriptions[] = {
  {[](int c, bool) { return c == chr::kPostman && PostmanHere(); },
   [] { PrintLine(msg::ExaminePostman); }},
  {[](int c, bool) { return Is(c, chr::kAlan, chr::kGribbley) && AlanHere(); },
   [] { text::Print2L(msg::ExamineAlan1, msg::ExamineAlan2); }},
  {[](int c, bool) {
     return c == chr::kWalls && PlainWallsHere();
   },
   [] { PrintLine(msg::ExamineWalls); }},
  {[](int c, bool) { return Is(c, chr::kThief, chr::kMan) && ThiefHere(); },
   [] { text::Print2L(msg::ExamineThief1, msg::ExamineThief2); }},
  {[](int c, bool) { return Is(c, chr::kMavis, chr::kCows) && MavisHere(); },
   [] { PrintLine(msg::ExamineMavis); }},
  {[](int c, bool) { return Is(c, chr::kGorilla, chr::kGrog) && GorillaHere(); }, Gorilla},
  {[](int c, bool) { return Is(c, chr::kYitshak, chr::kElf) && ElvesHere(); },
   [] { PrintLine(msg::ExamineElvesAndYitshak); }},
  {[](int c, bool) {
     return (c == chr::kErnie || c == chr::kMan || c == chr::kAttendant) && ErnieHere();
   },
   Ernie},
  {[](int c, bool) { return world::PlayerIn(21) && c == chr::kWalls; },
   [] { PrintLine(msg::ExamineBeachWalls); }},
  {[](int c, bool) { return world::PlayerIn(21) && c == chr::kTent; }, [] { PrintLine(msg::ExamineTent); }},
  {[](int c, bool) {
     return Is(c, chr::kSecurity, chr::kGuard) && (GuardInRoom32Here() || GuardOnPatrolHere());
   },
   [] { PrintLine(msg::ExamineGuard); }},
  {[](int c, bool) { return Is(c, chr::kMan, chr::kTailor) && TailorHere(); },
   [] { PrintLine(msg::ExamineTailor); }},
  {[](int c, bool) { return c == chr::kWalrus && WalrusAndWolfHere(); },
   [] { PrintLine(msg::ExamineWalrus); }},
  {[](int c, bool) { return c == chr::kWolf && WalrusAndWolfHere(); },
   [] { PrintLine(msg::ExamineWolf); }},
  {[](int c, bool) { return c == chr::kTermite && TermiteHere(); },
   [] { PrintLine(msg::ExamineTermite); }},
  {[](int c, bool) { return c == chr::kPirate && PirateHere(); },
   [] { PrintLine(msg::ExaminePirate); }},
  {[](int c, bool) {
     return (c == chr::kRats && world::PlayerIn(28)) || (c == chr::kElf && InAnyOf({1, 29, 6, 11}));
   },
   [] { PrintLine(msg::ExamineSomethingShy); }},
  {[](int c, bool) { return c == chr::kRats && RatsHere(); }, [] { PrintLine(msg::ExamineRats); }},
  {[](int c, bool) { return Is(c, chr::kMural, chr::kWalls) && world::PlayerIn(27); },
   [] { PrintLine(msg::ExamineMuralOfTheDoor); }},
  {[](int c, bool) { return Is(c, chr::kMural, chr::kWalls) && world::PlayerIn(33); },
   [] { PrintLine(msg::ExamineMuralOfTheWar); }},
  {[](int c, bool) { return Is(c, chr::kLoo, chr::kToilet) && world::PlayerIn(18); },
   [] {
     PrintText(msg::ExamineLoo);
     PrintLine("yellow");
   }},
  {[](int c, bool) { return c == chr::kPlant && world::PlayerIn(13); }, [] { PrintLine(msg::ExaminePlant); }},
  {[](int c, bool) { return c == chr::kSign && HasRoom(kSigns); }, [] { SayForRoom(kSigns); }},
  {[](int c, bool) { return c == chr::kSign && world::PlayerIn(5); },
   [] {
     PrintLine(msg::ExamineSignWordMarket1);
     PrintLine(msg::ExamineSignWordMarket2);
   }},
  {[](int c, bool) { return c == chr::kSafe && world::PlayerIn(32); }, Safe},
  {[](int c, bool) { return c == chr::kSlide && world::PlayerIn(19) && game.ExitDown[19] == 0; },
   [] { PrintLine(msg::ExamineSlideBroken); }},
  {[](int c, bool answered) { return c == chr::kSlide && (world::PlayerIn(19) || world::PlayerIn(41)) && !answered; },
   [] { PrintLine(msg::ExamineSlide); }},
  {[](int c, bool) { return c == chr::kChains && world::PlayerIn(42); }, [] { PrintLine(msg::ExamineChains); }},
  {[](int c, bool) {
     return (c == chr::kSewage || c == chr::kSewer || c == chr::kHole) && world::PlayerIn(25);
   },
   [] { PrintLine(msg::ExamineSewage); }},
  {[](int c, bool) { return c == chr::kLake && (world::PlayerIn(30) || world::PlayerIn(49)); },
   [] { PrintLine(msg::ExamineLake); }},
  {[](int c, bool) { return Is(c, chr::kBanner, chr::kSign) && world::PlayerIn(8); },
   [] { PrintLine(msg::ExamineBannerTailor); }},
  {[](int c, bool) { return Is(c, chr::kBanner, chr::kSign) && world::PlayerIn(2); },
   [] { PrintLine(msg::ExamineBannerClub); }},
  {[](int c, bool) {
     return c == chr::kHole && (world::PlayerIn(44) || (world::PlayerIn(48) && game.ObjectRoom[39] < 52) ||
                                (world::PlayerIn(36) && game.ExitNorth[36] == 37));
   },
   HoleWithAQuestion},
  {[](int c, bool) { return c == chr::kHole && world::PlayerIn(31); }, [] { PrintLine(msg::ExamineTubeHole); }},
  {[](int c, bool) { return c == chr::kHole && world::PlayerIn(23); },
   [] { PrintLine(msg::ExamineHoleInTheRoof); }},
  {[](int c, bool) { return c == chr::kHole && world::PlayerIn(42); },
   [] { PrintLine(msg::ExamineDungeonHole); }},
  {[](int c, bool) {
     return c == chr::kHole && ((world::PlayerIn(19) && game.ExitDown[19] == 23) || world::PlayerIn(41));
   },
   [] { PrintLine(msg::ExamineOpenHole); }},
  {[](int c, bool) { return c == chr::kHole && world::PlayerIn(19) && game.ExitDown[19] == 0; },
   [] { PrintLine(msg::ExamineClosedHole); }},
  {[](int c, bool) { return c == chr::kRock && (world::PlayerIn(44) || world::PlayerIn(45)); },
   [] { PrintLine(msg::ExamineHillsideRocks); }},
  {[](int c, bool) { return c == chr::kRock && world::PlayerIn(22); }, [] { PrintLine(msg::ExamineGreatRock); }},
  {[](int c, bool) { return c == chr::kRock && world::PlayerIn(23) && game.ExitNorth[23] == 0; },
   [] { PrintLine(msg::ExamineFallenRock); }},
  {[](int c, bool) { return c == chr::kRock && world::PlayerIn(32); },
   [] { PrintLine(msg::ExamineGuardroomRock); }},
  {[](int c, bool) { return c == chr::kRock && world::PlayerIn(50); }, [] { PrintLine(msg::ExamineRockTop); }},
  {[](int c, bool) { return c == chr::kWalls && world::PlayerIn(10); },
   [] { PrintLine(msg::ExamineSpiralWalls); }},
  {[](int c, bool) { return c == chr::kWalls && world::PlayerIn(24) && game.ExitSouth[24] == 0; },
   [] { PrintLine(msg::ExamineFruitWalls); }},
  {[](int c, bool) { return Is(c, chr::kArchway, chr::kWalls) && world::PlayerIn(25); },
   [] { PrintLine(msg::ExamineArchway); }},
  {[](int c, bool) { return c == chr::kAnemone && world::PlayerIn(50); },
   [] { PrintLine(msg::ExamineAnemoneOnTheRock); }},
  {[](int c, bool) { return c == chr::kAnemone && world::PlayerIn(22); },
   [] { PrintLine(msg::ExamineAnemoneInThePool); }},
  {[](int c, bool) { return c == chr::kButton && HasRoom(kButtons); },
   [] { SayForRoom(kButtons); }},
  {[](int c, bool) { return c == chr::kTroll && TrollHere(); }, Troll},
};
// clang-format on

}  // namespace

void ExamineCharacter() {
  int c = FindCharacter();
  bool answered = false;
  for (const Description& description : kDescriptions) {
    if (!description.applies(c, answered)) continue;
    description.say();
    answered = true;
  }
  if (!answered && c > 0) PrintCantSee(play.CharacterName);
}

}  // namespace kob::handlers
