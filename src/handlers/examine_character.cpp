// Looking at people, creatures and named scenery: one flat list of descriptions, each with
// the room and the state in which it applies. Every one that applies is printed.
#include "handlers/examine_character.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/state.h"
#include "handlers/cant_see.h"
#include "handlers/character_words.h"
#include "handlers/examine_steps.h"
#include "handlers/presence.h"
#include "kob/msg/clues.h"
#include "kob/msg/examine_people.h"
#include "kob/msg/startup.h"
#include "kob/names.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/puzzles.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

using text::PrintLine;
using text::PrintText;

// One row of the look-up: applies decides from the character number and from whether an earlier
// row has already printed, and say prints the reply. Both are plain function pointers, so each
// lambda in the table captures nothing.
struct Description {
  bool (*applies)(int c, bool answered);  // c: FindCharacter's number
  void (*say)();
};

// True as soon as the player is in one of the listed rooms; an empty list gives false. The elf row
// uses it for the four rooms where only something shy is glimpsed.
bool InAnyOf(std::initializer_list<int> rooms) {
  for (int room : rooms)
    if (world::PlayerIn(room)) return true;
  return false;
}

// Lets one row answer to either of two character words: X GROG and X GORILLA reach the same
// description.
bool Is(int c, int a, int b) {
  return c == a || c == b;
}

// Kind 2 rooms have plain walls (the parlour has its spirals), and so do the tube station,
// the sandy cave and the fruit cave once the fruit has been eaten through.
bool PlainWallsHere() {
  int room = game.CurrentRoom;
  // The fruit cave counts only once its south exit leads to the sewer; while that exit is 0 the
  // fruit-walls row further down answers there instead.
  return (RoomKind[room] == kIndoors && room != 10) || world::PlayerIn(room::TubeStation) ||
         world::PlayerIn(room::SandyCave) ||
         (world::PlayerIn(room::FruitCave) && game.ExitSouth[room::FruitCave] == room::Sewer);
}

// Pairs a room number with the line shown there, for a thing such as a sign or a button whose
// reply depends only on where the player stands.
struct RoomReply {
  int room;
  std::string_view text;
};

// Each room appears once here, so this table prints one sign line at most; the word market, the
// tailor's shop and the club street have their own sign rows further down.
constexpr RoomReply kSigns[] = {
    {16, msg::ExamineSignPostOffice},  {13, msg::ExamineSignPolice},
    {27, msg::ExamineSignPaintedDoor}, {25, msg::ExamineSignSewer},
    {34, msg::ExamineSignCliffTop},    {31, msg::ExamineSignTube},
    {4, msg::ExamineSignTemperance},   {3, msg::ExamineSignZoo},
    {12, msg::ExamineSignStationRoad}, {35, msg::ExamineSignHeadland},
};

// Five rooms, each with its own button line.
constexpr RoomReply kButtons[] = {
    {1, msg::ExamineButtonSquare},      {31, msg::ExamineButtonTube},
    {17, msg::ExamineButtonRoundsBell}, {39, msg::ExamineButtonCraft},
    {41, msg::ExamineButtonsExchange},
};

// The condition half: true if any row's room is the player's. A SIGN look in a room missing from
// the table leaves this row unanswered, so later rows or the not-here reply can speak.
template <std::size_t N>
bool HasRoom(const RoomReply (&table)[N]) {
  for (const RoomReply& row : table)
    if (world::PlayerIn(row.room)) return true;
  return false;
}

// The reply half, run only after HasRoom held: prints the line of every row for the player's room,
// in table order.
template <std::size_t N>
void SayForRoom(const RoomReply (&table)[N]) {
  for (const RoomReply& row : table)
    if (world::PlayerIn(row.room)) PrintLine(row.text);
}

// Builds one line from pieces: the description, then what he is doing or what is left of him,
// ended by the closing PrintLine.
void Gorilla() {
  PrintText(msg::ExamineGorilla);
  // He walks his rounds from the lever to the cellar; at steps 65 and 67 he rests there.
  if (game.GorillaRoom == game.CurrentRoom && game.GorillaStep > 1 && game.GorillaStep < 65) {
    // Needs him in this very room with his step from 2 to 64; at step 1, or at 65 and beyond, only
    // the plain description prints. Step 1 is also when the square's cubicle shows him.
    PrintText(msg::ExamineGorillaOnHisRounds);
  }
  // State 4 is the same one in which the room things show the hatch wrecked and the cellar tidied.
  if (game.GorillaState == 4) PrintText(msg::ExamineGorillaSplinters);
  // Ends the line that the PrintText pieces above built.
  PrintLine("");
}

// ErnieState 1 adds that he is in a flap, the same state in which the beach shows his telegram; at
// 2 and above the deckchair and nose rows no longer show him on the beach.
void Ernie() {
  text::Print2(msg::ExamineErnie1, msg::ExamineErnie2);
  if (game.ErnieState == 1) PrintText(msg::ExamineErnieInAFlap);
  PrintLine("");
}

// The safe of room 32: shut and smug at first, blown open once the bomb has been down.
void Safe() {
  // Once the PuzzleScore for the bomb down the slide is exactly 100, the text comes from SafeText
  // in the game state; any other score gives the fixed closed text.
  PrintLine(game.PuzzleScore[puzzle::BombDownSlide] == 100 ? game.SafeText.View()
                                                           : msg::SafeClosedText);
}

// The hole asks the player something, and a YES or NO answers it.
void HoleWithAQuestion() {
  PrintLine(msg::ExamineHoleQuestion);
  // Set after the question is printed, so that the player's next command is taken as its answer.
  play.QuestionPending = true;
}

// At his post the guard's clipboard also holds his orders, should the postman go missing.
void Guard() {
  // At his post in room 32 the description and the orders print as one two-part reply; on patrol
  // only the description prints.
  if (GuardInRoom32Here()) {
    text::Print2L(msg::ExamineGuard, msg::GuardOrders);
  } else {
    PrintLine(msg::ExamineGuard);
  }
}

void Troll() {
  // Starts a line that the room lines end: at the door of the troll's cave, or seen below from the
  // headland.
  PrintText(msg::ExamineTroll);
  if (world::PlayerIn(room::TrollsCave)) PrintLine(msg::ExamineTrollAtTheDoor);
  if (world::PlayerIn(room::Headland)) PrintLine(msg::ExamineTrollBelow);
}

// clang-format off
constexpr Description kDescriptions[] = {
  {[](int c, bool) { return c == chr::kPostman && PostmanHere(); },
   [] { PrintLine(msg::ExaminePostman); }},
  {[](int c, bool) { return Is(c, chr::kAlan, chr::kGribbley) && AlanHere(); },
   [] { text::Print2L(msg::ExamineAlan1, msg::ExamineAlan2); }},
  {[](int c, bool) {
     // Can print alongside another walls row: where plain walls hold and a mural row also holds,
     // both lines come out, since every row that applies is printed.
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
     // MAN is also taken by the thief and tailor rows, so X MAN prints every one of them who is
     // here, each on its own line.
     return (c == chr::kErnie || c == chr::kMan || c == chr::kAttendant) && ErnieHere();
   },
   Ernie},
  {[](int c, bool) { return world::PlayerIn(room::DeckchairBeach) && c == chr::kWalls; },
   [] { PrintLine(msg::ExamineBeachWalls); }},
  {[](int c, bool) { return world::PlayerIn(room::DeckchairBeach) && c == chr::kTent; }, [] { PrintLine(msg::ExamineTent); }},
  {[](int c, bool) {
     // The guard answers whether he is at his post in room 32 or out on patrol; Guard itself tells
     // the two apart.
     return Is(c, chr::kSecurity, chr::kGuard) && (GuardInRoom32Here() || GuardOnPatrolHere());
   },
   Guard},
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
     // Rats in the lever cave, or an elf sought in rooms 1, 29, 6 or 11, give only a glimpse of
     // something shy; the full rats row below may print as well when RatsHere holds.
     return (c == chr::kRats && world::PlayerIn(room::LeverCave)) || (c == chr::kElf && InAnyOf({1, 29, 6, 11}));
   },
   [] { PrintLine(msg::ExamineSomethingShy); }},
  {[](int c, bool) { return c == chr::kRats && RatsHere(); }, [] { PrintLine(msg::ExamineRats); }},
  {[](int c, bool) { return Is(c, chr::kMural, chr::kWalls) && world::PlayerIn(room::PaintedCave); },
   [] { PrintLine(msg::ExamineMuralOfTheDoor); }},
  {[](int c, bool) { return Is(c, chr::kMural, chr::kWalls) && world::PlayerIn(room::PaintedStairwell); },
   [] { PrintLine(msg::ExamineMuralOfTheWar); }},
  {[](int c, bool) { return Is(c, chr::kLoo, chr::kToilet) && world::PlayerIn(room::CustomersLoo); },
   [] {
     PrintText(msg::ExamineLoo);
     // The loo's line ends with its colour, printed after the shared text.
     PrintLine("yellow");
   }},
  {[](int c, bool) { return c == chr::kPlant && world::PlayerIn(room::PoliceStation); }, [] { PrintLine(msg::ExaminePlant); }},
  {[](int c, bool) { return c == chr::kSign && HasRoom(kSigns); }, [] { SayForRoom(kSigns); }},
  {[](int c, bool) { return c == chr::kSign && world::PlayerIn(room::WordMarket); },
   [] {
     PrintLine(msg::ExamineSignWordMarket1);
     PrintLine(msg::ExamineSignWordMarket2);
   }},
  {[](int c, bool) { return c == chr::kSafe && world::PlayerIn(room::Guardroom); }, Safe},
  {[](int c, bool) { return c == chr::kSlide && world::PlayerIn(room::SlideHouse) && game.ExitDown[room::SlideHouse] == 0; },
   [] { PrintLine(msg::ExamineSlideBroken); }},
  {[](int c, bool answered) { return c == chr::kSlide && (world::PlayerIn(room::SlideHouse) || world::PlayerIn(room::ButtonRoom)) && !answered; },
   [] { PrintLine(msg::ExamineSlide); }},
  {[](int c, bool) { return c == chr::kChains && world::PlayerIn(room::Dungeon); }, [] { PrintLine(msg::ExamineChains); }},
  {[](int c, bool) {
     // Any of three words in the sewer reaches the sewage; a HOLE looked at there prints this, and
     // no hole row below names the sewer.
     return (c == chr::kSewage || c == chr::kSewer || c == chr::kHole) && world::PlayerIn(room::Sewer);
   },
   [] { PrintLine(msg::ExamineSewage); }},
  {[](int c, bool) { return c == chr::kLake && (world::PlayerIn(room::LakeShore) || world::PlayerIn(room::LakeIsland)); },
   [] { PrintLine(msg::ExamineLake); }},
  {[](int c, bool) { return Is(c, chr::kBanner, chr::kSign) && world::PlayerIn(room::TailorsShop); },
   [] { PrintLine(msg::ExamineBannerTailor); }},
  {[](int c, bool) { return Is(c, chr::kBanner, chr::kSign) && world::PlayerIn(room::ClubStreet); },
   [] { PrintLine(msg::ExamineBannerClub); }},
  {[](int c, bool) {
     // The holes that ask a question: at the foot of the glacier, in the pirate's cellar while the
     // pig's place is below 52, and in the troll's cave once its north exit leads to the long
     // tunnel. With the pig's place at 51, for one, the question is asked.
     return c == chr::kHole && (world::PlayerIn(room::FootOfGlacier) || (world::PlayerIn(room::PiratesCellar) && game.ObjectRoom[object::Pig] < 52) ||
                                (world::PlayerIn(room::TrollsCave) && game.ExitNorth[room::TrollsCave] == room::LongTunnel));
   },
   HoleWithAQuestion},
  {[](int c, bool) { return c == chr::kHole && world::PlayerIn(room::TubeStation); }, [] { PrintLine(msg::ExamineTubeHole); }},
  {[](int c, bool) { return c == chr::kHole && world::PlayerIn(room::SandyCave); },
   [] { PrintLine(msg::ExamineHoleInTheRoof); }},
  {[](int c, bool) { return c == chr::kHole && world::PlayerIn(room::Dungeon); },
   [] { PrintLine(msg::ExamineDungeonHole); }},
  {[](int c, bool) {
     // The slide house counts only while its down exit leads to the sandy cave, and the button
     // room always counts; a down exit of 0 goes to the closed-hole row below instead.
     return c == chr::kHole && ((world::PlayerIn(room::SlideHouse) && game.ExitDown[room::SlideHouse] == room::SandyCave) || world::PlayerIn(room::ButtonRoom));
   },
   [] { PrintLine(msg::ExamineOpenHole); }},
  {[](int c, bool) { return c == chr::kHole && world::PlayerIn(room::SlideHouse) && game.ExitDown[room::SlideHouse] == 0; },
   [] { PrintLine(msg::ExamineClosedHole); }},
  {[](int c, bool) { return c == chr::kRock && (world::PlayerIn(room::FootOfGlacier) || world::PlayerIn(room::LookoutRock)); },
   [] { PrintLine(msg::ExamineHillsideRocks); }},
  {[](int c, bool) { return c == chr::kRock && world::PlayerIn(room::Rocks); }, [] { PrintLine(msg::ExamineGreatRock); }},
  {[](int c, bool) { return c == chr::kRock && world::PlayerIn(room::SandyCave) && game.ExitNorth[room::SandyCave] == 0; },
   [] { PrintLine(msg::ExamineFallenRock); }},
  {[](int c, bool) { return c == chr::kRock && world::PlayerIn(room::Guardroom); },
   [] { PrintLine(msg::ExamineGuardroomRock); }},
  {[](int c, bool) { return c == chr::kRock && world::PlayerIn(room::TopOfTheRock); }, [] { PrintLine(msg::ExamineRockTop); }},
  {[](int c, bool) { return c == chr::kWalls && world::PlayerIn(room::PinkParlour); },
   [] { PrintLine(msg::ExamineSpiralWalls); }},
  {[](int c, bool) { return c == chr::kWalls && world::PlayerIn(room::FruitCave) && game.ExitSouth[room::FruitCave] == 0; },
   [] { PrintLine(msg::ExamineFruitWalls); }},
  {[](int c, bool) { return Is(c, chr::kArchway, chr::kWalls) && world::PlayerIn(room::Sewer); },
   [] { PrintLine(msg::ExamineArchway); }},
  {[](int c, bool) { return c == chr::kAnemone && world::PlayerIn(room::TopOfTheRock); },
   [] { PrintLine(msg::ExamineAnemoneOnTheRock); }},
  {[](int c, bool) { return c == chr::kAnemone && world::PlayerIn(room::Rocks); },
   [] { PrintLine(msg::ExamineAnemoneInThePool); }},
  {[](int c, bool) { return c == chr::kButton && HasRoom(kButtons); },
   [] { SayForRoom(kButtons); }},
  {[](int c, bool) { return c == chr::kTroll && TrollHere(); }, Troll},
};
// clang-format on

}  // namespace

// Finds the character word once, then walks every row; the loop never stops at the first match.
void ExamineCharacter() {
  int c = FindCharacter();
  // Stays false until a row prints. Only the second slide row reads it, so when the broken-slide
  // row has answered, the plain slide text is left out.
  bool answered = false;
  for (const Description& description : kDescriptions) {
    if (!description.applies(c, answered)) continue;
    description.say();
    answered = true;
  }
  // A word that holds a character's word (the notices of the Post Office hold no postman) may
  // name something this room shows; only when nothing does is the thing not here.
  if (!answered && c > 0 && !examine::RoomThings()) PrintCantSee(play.CharacterName);
}

}  // namespace kob::handlers
