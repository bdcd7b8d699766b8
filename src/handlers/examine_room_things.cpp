// The things that a room's description and its state sentences show besides the fixed scenery
// words and the named scenery of the characters' list: the statue of Temperance Corner, the
// Tube's cubicles, the fruit of Grog's cave and the rest. A look asks them only when it would
// otherwise find nothing, or say that the thing named is not here.
#include <array>
#include <string_view>

#include "core/state.h"
#include "handlers/examine_steps.h"
#include "handlers/presence.h"
#include "kob/names.h"
#include "kob/msg/examine.h"
#include "kob/msg/examine_people.h"
#include "kob/msg/examine_rooms.h"
#include "parser/word_tests.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/puzzles.h"
#include "world/where.h"

namespace kob::handlers::examine {
namespace {

// One entry of the ordered search: the words that name it, the rooms where it stands, the state it
// needs and the line it prints. A thing whose look changes with the state has one row per state,
// each with its own when.
struct RoomThing {
  // Unused slots are empty and Names skips them, so a row with one word matches on that word
  // alone.
  std::array<std::string_view, 4> words;  // any one of them names the thing
  // A 0 in the first slot means the row follows a person rather than a place: it stands wherever
  // its when holds, as Grog's book and lantern do.
  std::array<int, 6> rooms;               // where it is shown (0: no more rooms)
  bool (*when)();                         // the state in which it is shown; nullptr: always
  // Printed as one whole line. Rows may share a text: X WATER gives the lake both from the shore
  // of room 30 and from the island of room 49.
  std::string_view text;
};

// The states that decide whether a thing is shown, and how it looks.
bool GrogInTheCubicle() { return game.GorillaStep == 1; }
// Together with GrogInTheCubicle this splits GorillaStep in two, so a cubicle look in room 1
// always finds one of its two rows.
bool GrogNotInTheCubicle() { return game.GorillaStep != 1; }
// The guard's lamp is seen in either of his two places.
bool GuardHere() { return GuardOnPatrolHere() || GuardInRoom32Here(); }
// WalrusWolfGone at 0 shows the enclosure with its animals; any other value shows the empty one.
bool AnimalsInTheEnclosure() { return game.WalrusWolfGone == 0; }
bool EnclosureEmpty() { return game.WalrusWolfGone != 0; }
// Only TailorState 1 shows the holiday notice; in any other state a NOTICE look in room 8 finds
// nothing in this table, because the other NOTICE rows stand in rooms 15, 17 and 44.
bool TailorAway() { return game.TailorState == 1; }
// ErnieState 0 or 1 keeps the deckchair and his nose on the beach; 2 and above takes both away.
bool ErnieOnTheBeach() { return game.ErnieState < 2; }
bool ErnieHasHisTelegram() { return game.ErnieState == 1; }
// BombDug picks which of the two sand rows of room 21 answers: 0 for the untouched sand, anything
// else for the dug one.
bool BombUndug() { return game.BombDug == 0; }
bool BombDug() { return game.BombDug != 0; }
// Room 22's south exit at 23 means the cave mouth is open and at 0 that it is blocked; any other
// value shows neither cave-mouth row.
bool CaveMouthOpen() { return game.ExitSouth[22] == 23; }
bool CaveMouthBlocked() { return game.ExitSouth[22] == 0; }
// GorillaState also drives room 23: 0 leaves the sand hollow, 1 shows the hatch shut, 2 open and 4
// wrecked. At state 3 the sand shows dug, but no hatch or ladder row applies, so X HATCH there
// finds nothing here.
bool HatchUnfound() { return game.GorillaState == 0; }
bool HatchFound() { return game.GorillaState != 0; }
bool HatchShut() { return game.GorillaState == 1; }
bool HatchOpen() { return game.GorillaState == 2; }
bool HatchWrecked() { return game.GorillaState == 4; }
// The ladder down is seen only with the hatch open or wrecked, states 2 and 4.
bool HatchUsable() { return game.GorillaState == 2 || game.GorillaState == 4; }
// OiledFlag 0 shows the great lever rusty; any other value shows it oiled.
bool LeverRusty() { return game.OiledFlag == 0; }
bool LeverOiled() { return game.OiledFlag != 0; }
// The forcefield is on while room 26's south exit is anything but 27; with it off there is no
// forcefield row, only the silent pillars.
bool ForcefieldOn() { return game.ExitSouth[26] != 27; }
bool ForcefieldOff() { return game.ExitSouth[26] == 27; }
// Only TripwireSprung 1 counts as ringing; the tripwire of room 32 and both alarm rows of room 30
// show only then.
bool AlarmRinging() { return game.TripwireSprung == 1; }
// The slot of room 31 is described only while CardInserted is 0.
bool CardOutOfTheSlot() { return game.CardInserted == 0; }
bool TrollAbout() { return game.TrollGone == 0; }
bool TrollGone() { return game.TrollGone != 0; }
// Room37Boom at 0 keeps the beam in room 37; any other value shows the turret's remains in room 38
// instead.
bool BeamOn() { return game.Room37Boom == 0; }
bool BeamGone() { return game.Room37Boom != 0; }
// Object 39's place must be exactly 51 for the two pig rows of room 48 to show.
bool PigShowing() { return game.ObjectRoom[39] == 51; }
// Object 34 at place 49 is in the tree on the island, which is room 49; at any other place the
// tree shows bare.
bool NeedleInTheTree() { return game.ObjectRoom[34] == 49; }
bool NeedleTaken() { return game.ObjectRoom[34] != 49; }
// ThiefState 0 shows his mallet and 1 the dent on the rock; other values show neither.
bool ThiefOnHisRock() { return game.ThiefState == 0; }
bool ThiefPaidOff() { return game.ThiefState == 1; }
// True once the pirate state is set, except when the cellar is tidied, so the left and tidied rows
// for GAMES never both hold. Whichever GAMES row comes first in the table and holds is the one
// that answers.
bool PirateGone() { return game.PirateState != 0 && game.GorillaState != 4; }
bool CellarTidied() { return game.GorillaState == 4; }
// Asks whether the earmuffs are worn, not merely carried.
bool EarmuffsOn() { return game.ObjectHeld[object::Earmuffs] == kWorn; }
// The two alarm rows split the ringing alarm by the earmuffs; with no alarm ringing, X ALARM in
// room 30 matches neither.
bool AlarmUnmuffled() { return AlarmRinging() && !EarmuffsOn(); }
bool AlarmMuffled() { return AlarmRinging() && EarmuffsOn(); }
// Both tests are needed: the money's place is still the nest and the money is not held.
bool MoneyInTheNest() {
  return game.ObjectRoom[object::Money] == room::BuzzardsNest &&
         game.ObjectHeld[object::Money] == kNotHeld;
}
// The exact negation, so each NEST look in rooms 46 and 47 finds one of its pair.
bool NestPicked() { return !MoneyInTheNest(); }
// The vine shrivels back into the ground as soon as the bird has gone.
bool VinePlanted() { return game.PuzzleScore[puzzle::PlantSeed] != 0; }

// Searched in this order; the first row that the command names and that stands in the
// player's room is the one described, so the narrower words come before the wider ones
// (SEAWEED before SEA).
// clang-format off
constexpr RoomThing kThings[] = {
  // The town.
  {{"CUBICL", "TUBE", "PNEUM", "PIPE"}, {1}, GrogInTheCubicle,   msg::SceneryCubicleWithGrog},
  {{"CUBICL", "TUBE", "PNEUM", "PIPE"}, {1}, GrogNotInTheCubicle, msg::SceneryCubicleSquare},
  {{"BOOK"},                           {0},  GorillaHere,         msg::SceneryGrogsReading},
  {{"COBBL"},                          {1, 2}, nullptr,           msg::SceneryCobbles},
  {{"GRATING", "GRATE", "DRAIN"},      {1},  nullptr,             msg::SceneryDrainGrating},
  {{"SQUAR"},                          {1},  nullptr,             msg::SceneryTownSquare},
  {{"STREET"},                         {1},  nullptr,             msg::SceneryStreetsOfTheSquare},
  {{"CLUB"},                           {2},  nullptr,             msg::SceneryClub},
  {{"ROADWO", "TRENCH"},               {2},  nullptr,             msg::SceneryRoadworks},
  {{"STREET", " LANE", " ROAD"},       {2, 3, 9, 12, 14, 16}, nullptr, msg::SceneryStreet},
  {{"GATE"},                           {3, 7}, nullptr,           msg::SceneryZooGate},
  {{" ZOO"},                           {3},  nullptr,             msg::SceneryZooThroughTheGate},
  {{" ZOO"},                           {7},  nullptr,             msg::SceneryZoo},
  {{"STATU", " HAND", "FOUNDER"},      {4},  nullptr,             msg::SceneryStatue},
  {{"PLINTH"},                         {4},  nullptr,             msg::SceneryPlinth},
  {{"DRAIN"},                          {4},  nullptr,             msg::SceneryDrain},
  {{"SCISSOR", "SHOP", "WINDOW"},      {4},  nullptr,             msg::SceneryTailorsFromOutside},
  {{"AWNING"},                         {5},  nullptr,             msg::SceneryAwning},
  {{"STALL"},                          {5},  nullptr,             msg::SceneryStall},
  {{"YARD", "MARKET"},                 {5},  nullptr,             msg::SceneryWordMarket},
  {{" JAR", " WORD"},                  {5},  nullptr,             msg::SceneryJarsOfWords},
  {{"SHELF", " CUP", "MARROW", "TROPH"}, {6}, nullptr,            msg::SceneryClubShelf},
  {{"CEILING", "PAINT"},               {6},  nullptr,             msg::SceneryRedCeiling},
  {{" RING"},                          {6},  nullptr,             msg::SceneryRingFromTheLobby},
  {{"ENCLOS", " POOL", "FENCE"},       {7},  AnimalsInTheEnclosure, msg::SceneryEnclosure},
  {{"ENCLOS", " POOL", "FENCE"},       {7},  EnclosureEmpty,      msg::SceneryEnclosureEmpty},
  {{"AVIAR", "CAGE", "PIGEON", "SIGN"}, {7}, nullptr,             msg::ExamineAviary},
  {{"HOUSE", "BUILDI"},                {7},  nullptr,             msg::ScenerySlideHouseOutside},
  {{"STATU", " HAND", "WINDOW"},       {8},  nullptr,             msg::SceneryStatueFromTheShop},
  {{"CLOTH", "BOLT"},                  {8},  nullptr,             msg::SceneryCloth},
  {{"DUMM", "PINCUSH", " PINS"},       {8},  nullptr,             msg::SceneryDummies},
  {{"COUNTER"},                        {8},  nullptr,             msg::SceneryTailorsCounter},
  {{"MEASUR", "RIBBON"},              {8},  TailorHere,          msg::SceneryMeasuringRibbon},
  {{"AQUA"},                           {8},  TailorHere,          msg::SceneryAqualungForSale},
  {{"NOTICE", "HOLIDAY"},              {8},  TailorAway,          msg::SceneryGoneOnHoliday},
  {{"PLATE"},                          {9},  nullptr,             msg::SceneryBrassPlate},
  {{"HOUSE"},                          {9},  nullptr,             msg::SceneryLaneHouses},
  {{"SPIRAL"},                         {10}, nullptr,             msg::ExamineSpiralWalls},
  {{"CARPET", "CURTAIN", "PARLOUR"},   {10}, nullptr,             msg::SceneryPinkParlour},
  {{"GATE"},                           {11}, nullptr,             msg::SceneryMeadowGate},
  {{"FIELD", "GRASS", "MEADOW"},       {11}, nullptr,             msg::SceneryMeadow},
  {{"BUTTERC", "HOOF", "HOOVE"},       {11}, nullptr,             msg::SceneryButtercups},
  {{"LAMP"},                           {12}, nullptr,             msg::SceneryBlueLamp},
  {{"STATION", "STEPS", "POLIC"},      {12}, nullptr,             msg::SceneryPoliceStation},
  {{"CUPBOA", "PROPERT"},              {13}, nullptr,             msg::SceneryLostProperty},
  {{"SERGEAN", "DESK"},                {13}, nullptr,             msg::SceneryDeskSergeant},
  {{"CROSSW", "PENCIL"},               {13}, nullptr,             msg::SceneryCrossword},
  {{"COUNTER"},                        {13}, nullptr,             msg::SceneryPoliceCounter},
  {{"CABBAG", "SHOP", "GREENGR", "FRONT"}, {14}, nullptr,         msg::SceneryGreengrocersFront},
  {{"HONEST", " BOX"},                 {15}, nullptr,             msg::SceneryHonestyBox},
  {{"CRATE", "TURNIP", "CABBAG"},      {15}, nullptr,             msg::SceneryGreengrocersCrates},
  {{"NOTICE"},                         {15}, nullptr,             msg::SceneryPayInTheBox},
  {{" LOO", "TOILE"},                  {15}, nullptr,             msg::SceneryLooThroughTheDoor},
  {{"OFFICE", "STEPS"},                {16}, nullptr,             msg::SceneryPostOfficeOutside},
  {{" SEA", " AIR"},                   {16}, nullptr,             msg::ScenerySeaAir},
  {{"LINO"},                           {17}, nullptr,             msg::SceneryLino},
  {{" BIN"},                           {17}, nullptr,             msg::SceneryUndeliveredBin},
  {{"NOTICE"},                         {17}, nullptr,             msg::SceneryPostOfficeNotices},
  {{"CABLE", "WIRE"},                  {17}, nullptr,             msg::SceneryFrayedCables},
  {{"COUNTER"},                        {17}, nullptr,             msg::SceneryPostOfficeCounter},
  {{"SORTING", "STAMP", "OFFICE"},     {17}, nullptr,             msg::ScenerySortingOffice},
  {{"CISTERN", "HANDLE", "CHAIN"},     {18}, nullptr,             msg::SceneryCistern},
  {{"SEAT", " LID"},                   {18}, nullptr,             msg::SceneryLooSeat},
  {{"CEILING", "PAINT"},               {18}, nullptr,             msg::SceneryYellowCeiling},
  {{"PLATFORM"},                       {19}, nullptr,             msg::SceneryPlatform},
  {{"HOUSE", "BUILDI"},                {19}, nullptr,             msg::ScenerySlideHouseInside},
  {{"SACK"},                           {0},  PostmanHere,         msg::SceneryPostmansSack},
  {{" PAPE", " ID", "POCKET"},         {0},  PostmanHere,         msg::SceneryPostmansPaper},
  {{"DIPLOMA", "CERTIF"},              {0},  AlanHere,            msg::SceneryAlansDiploma},
  {{" VINE"},                          {0},  VinePlanted,         msg::SceneryVineGone},
  // The seafront.
  {{"RAILING"},                        {20}, nullptr,             msg::SceneryRailings},
  {{"PUDDLE"},                         {20}, nullptr,             msg::SceneryPuddles},
  {{"KIOSK", "ICECREAM"},              {20}, nullptr,             msg::SceneryKiosk},
  {{"STEPS"},                          {20}, nullptr,             msg::SceneryPromenadeSteps},
  {{"ROCK"},                           {20}, nullptr,             msg::SceneryRocksFromThePromenade},
  {{"SAND"},                           {21}, BombUndug,           msg::SceneryBeachSand},
  {{"SAND"},                           {21}, BombDug,             msg::SceneryBeachSandDug},
  {{"STONE"},                          {21}, nullptr,             msg::ExamineBeachWalls},
  {{"DECKCH"},                         {21}, ErnieOnTheBeach,     msg::SceneryDeckchair},
  {{"NOSE"},                           {21}, ErnieOnTheBeach,     msg::SceneryErniesNose},
  {{"TELEG"},                          {21}, ErnieHasHisTelegram, msg::SceneryErniesTelegram},
  {{"SEAWEED"},                        {22}, nullptr,             msg::ScenerySeaweed},
  {{" POOL"},                          {22}, nullptr,             msg::SceneryTidePools},
  {{"CLIFF"},                          {22}, nullptr,             msg::SceneryCliffFromTheRocks},
  {{"CAVE", "MOUTH"},                  {22}, CaveMouthOpen,       msg::SceneryCaveMouth},
  {{"CAVE", "MOUTH"},                  {22}, CaveMouthBlocked,    msg::SceneryCaveMouthBlocked},
  // The caves.
  {{"SAND", "FLOOR", "FOOTPR"},        {23}, HatchUnfound,        msg::SceneryHollowSand},
  {{"SAND", "FLOOR", "FOOTPR"},        {23}, HatchFound,          msg::SceneryDugSand},
  {{"ROOF"},                           {23}, nullptr,             msg::ExamineHoleInTheRoof},
  {{"HATCH"},                          {23}, HatchShut,           msg::SceneryHatchShut},
  {{"HATCH"},                          {23}, HatchOpen,           msg::SceneryHatchOpen},
  {{"HATCH"},                          {23}, HatchWrecked,        msg::SceneryHatchWrecked},
  {{"LADDER"},                         {23}, HatchUsable,         msg::SceneryLadderDown},
  {{"FRUIT", "PEAR"},                  {24}, nullptr,             msg::SceneryPurpleFruit},
  {{"CORE", "PILE"},                   {24}, nullptr,             msg::SceneryCores},
  {{"LEDGE"},                          {25}, nullptr,             msg::SceneryLedge},
  {{"RIVER"},                          {25}, nullptr,             msg::ExamineSewage},
  {{"ROCK", "WALL", "GLITTER"},        {26}, nullptr,             msg::SceneryBlueRock},
  {{"PILLAR"},                         {26}, ForcefieldOn,        msg::SceneryForcefieldPillars},
  {{"PILLAR"},                         {26}, ForcefieldOff,       msg::SceneryPillarsSilent},
  {{"FORCEF", "FIELD", "SHIMMER"},     {26}, ForcefieldOn,        msg::SceneryForcefield},
  {{"MACHIN", "COG", " ROD", "PIPE"},  {28}, nullptr,             msg::SceneryMachinery},
  {{"LEVER"},                          {28}, LeverRusty,          msg::SceneryGreatLever},
  {{"LEVER"},                          {28}, LeverOiled,          msg::SceneryGreatLeverOiled},
  {{" RING", "FLOOR"},                 {29}, nullptr,             msg::SceneryBoxingRing},
  {{"ROPE", "STOOL", "LINIMEN"},       {29}, nullptr,             msg::SceneryRingRopes},
  {{"ISLAND"},                         {30}, nullptr,             msg::SceneryIslandFarOut},
  {{"WATER"},                          {30, 49}, nullptr,         msg::ExamineLake},
  {{"LADDER"},                         {30}, nullptr,             msg::SceneryLadderToTheLever},
  {{"CUBICL", "TUBE", "PNEUM"},        {30}, nullptr,             msg::SceneryCubicleOnTheShore},
  {{"SHORE", "SHINGLE"},               {30}, nullptr,             msg::SceneryLakeShore},
  {{"ALARM"},                          {30}, AlarmUnmuffled,      msg::SceneryAlarm},
  {{"ALARM"},                          {30}, AlarmMuffled,        msg::SceneryAlarmMuffled},
  {{"LANTERN"},                        {0},  GorillaHere,         msg::SceneryGrogsLantern},
  {{"TANK", "KNITT", "CARDIG"},        {0},  GorillaHere,         msg::SceneryGrogsTankTop},
  {{"CUBICL", "TUBE", "PNEUM"},        {31}, nullptr,             msg::SceneryLowerCubicle},
  {{"PIPE"},                           {31}, nullptr,             msg::ExamineTubeHole},
  {{"SLOT"},                           {31}, CardOutOfTheSlot,    msg::SceneryCardSlot},
  {{"STAIR"},                          {32}, nullptr,             msg::SceneryGuardroomStairs},
  {{"TRIPW", "WIRE"},                  {32}, AlarmRinging,        msg::SceneryTripwire},
  {{"LAMP"},                           {0},  GuardHere,           msg::SceneryGuardsLamp},
  {{"FLOOR", "SLOPE", "STAIR"},        {33}, nullptr,             msg::SceneryStairwellFloor},
  // The headlands.
  {{"FENCE"},                          {34}, nullptr,             msg::SceneryCliffFence},
  {{"CLIFF", "EDGE"},                  {34}, nullptr,             msg::SceneryCliffEdge},
  {{"STAIR"},                          {34}, nullptr,             msg::SceneryCliffStairs},
  {{"CRACK", "CLIMB"},                 {35}, nullptr,             msg::SceneryTrollsCrack},
  {{"CAVE"},                           {35}, TrollAbout,          msg::SceneryCaveBelowTroll},
  {{"CAVE"},                           {35}, TrollGone,           msg::SceneryCaveBelowQuiet},
  {{"HEADLAND"},                       {35, 38}, nullptr,         msg::SceneryHeadland},
  {{"BROCH"},                          {36}, TrollAbout,          msg::SceneryTrollsBrochures},
  {{"BONE", " MAP", "WRAPPER", "TOFFEE"}, {36}, nullptr,          msg::SceneryTrollsLitter},
  {{"WALL", "SCORCH", "MARK"},         {37}, nullptr,             msg::SceneryScorchedWalls},
  {{"BEAM", "LASER"},                  {37}, BeamOn,              msg::SceneryLaserBeam},
  {{"HOLE"},                           {37}, nullptr,             msg::SceneryLongTunnel},
  {{"STONE"},                          {38}, nullptr,             msg::SceneryWhitewashedStones},
  {{"HATCH"},                          {38}, nullptr,             msg::SceneryCraftHatch},
  {{"TURRET", "REMAIN", "LASER"},      {38}, BeamGone,            msg::SceneryTurretRemains},
  {{"HOLE"},                           {38}, nullptr,             msg::SceneryTunnelBack},
  {{"CABIN"},                          {39}, nullptr,             msg::SceneryCraftCabin},
  {{"SEAT"},                           {39}, nullptr,             msg::SceneryCraftSeat},
  {{"HATCH"},                          {39}, nullptr,             msg::SceneryCraftHatchInside},
  // The Kob.
  {{"PADD", "TARTAN", "CELL", "CEILING"}, {40}, nullptr,          msg::SceneryTartanPadding},
  {{" BED", "QUILT"},                  {40}, nullptr,             msg::SceneryAlansBed},
  {{"FLOOR"},                          {40}, nullptr,             msg::SceneryCellFloor},
  {{"STOOL"},                          {40}, nullptr,             msg::SceneryCellStool},
  {{"PORTRAIT", "SPONDO", "PICTURE"},  {40}, nullptr,             msg::SceneryPortraitOfSpondo},
  {{"PANEL", "SPARK", " RIM"},         {41}, nullptr,             msg::SceneryButtonPanel},
  {{"PLATE"},                          {41}, nullptr,             msg::SceneryExchangePlate},
  {{" RING"},                          {42}, nullptr,             msg::SceneryDungeonRing},
  {{"WALL", "CRUMBL"},                 {42}, nullptr,             msg::SceneryCrumblingWall},
  {{"HOLE"},                           {43}, nullptr,             msg::ScenerySlopingTunnel},
  {{"PATH", "LOOKOUT"},                {44}, nullptr,             msg::SceneryPathToTheLookout},
  {{"HILLSIDE"},                       {44}, nullptr,             msg::SceneryHillside},
  {{"WHEEL"},                          {44}, nullptr,             msg::SceneryBusWheels},
  {{"LUGGAGE", "GLINT", "SUITCASE"},   {44}, nullptr,             msg::SceneryLuggageOnTheIce},
  {{"NOTICE", "WINDOW"},               {44}, nullptr,             msg::SceneryBusNotice},
  {{" ICE"},                           {44}, nullptr,             msg::ExamineGlacierFromBelow},
  {{"VALLEY", "TOWN"},                 {45}, nullptr,             msg::SceneryValley},
  {{"HEADLAND"},                       {45}, nullptr,             msg::ExamineCraftFromLookout},
  {{"PATH"},                           {45}, nullptr,             msg::SceneryPathBack},
  {{"LOOKOUT", "LEDGE"},               {45}, nullptr,             msg::SceneryLookout},
  {{"GLINT", "SHINY", "HOARD"},        {46}, MoneyInTheNest,      msg::SceneryGlintInTheNest},
  {{"NEST", "TWIG", "BONE", "WRAPPER"},  {46}, MoneyInTheNest,    msg::SceneryNest},
  {{"NEST", "TWIG", "BONE", "WRAPPER"},  {46}, NestPicked,        msg::SceneryNestPicked},
  {{" ICE", "SLOPE"},                  {46}, nullptr,             msg::SceneryIceBelowTheNest},
  {{" ICE", "SLOPE"},                  {47}, nullptr,             msg::ExamineGlacierUnderfoot},
  {{"NEST", "GLINT"},                  {47}, MoneyInTheNest,      msg::SceneryNestAbove},
  {{"NEST"},                           {47}, NestPicked,          msg::SceneryNestAbovePicked},
  // The cellar, the island and the thief's rock.
  {{"PIG", "CHINA", "CURLY", "TAIL"},  {48}, PigShowing,          msg::SceneryPigInTheFloor},
  {{"PINK"},                           {48}, PigShowing,          msg::SceneryPigInTheFloor},
  {{"GAMES", "HEAP"},                  {48}, PirateHere,          msg::SceneryPiratedGames},
  {{"GAMES", "HEAP"},                  {48}, PirateGone,          msg::SceneryPiratedGamesLeft},
  {{"GAMES", "HEAP"},                  {48}, CellarTidied,        msg::SceneryPiratedGamesTidied},
  {{"PACKING", " CASE"},               {48}, nullptr,             msg::SceneryPackingCase},
  {{"SKULL", "CROSSBON"},              {48}, nullptr,             msg::ScenerySkullAndCrossbones},
  {{"LADDER", "HATCH"},                {48}, nullptr,             msg::SceneryCellarLadder},
  {{"FLOOR", "DIRT", "MOUND"},         {48}, nullptr,             msg::SceneryCellarFloor},
  {{"PARROT"},                         {48}, PirateHere,          msg::SceneryStuffedParrot},
  {{"TREE", "TRUNK"},                  {49}, NeedleInTheTree,     msg::SceneryDeadTree},
  {{"TREE", "TRUNK"},                  {49}, NeedleTaken,         msg::SceneryDeadTreeBare},
  {{"SHORE"},                          {49}, nullptr,             msg::SceneryShoreFarOff},
  {{"ISLAND"},                         {49}, nullptr,             msg::SceneryIslandUnderfoot},
  {{"MALLET"},                         {50}, ThiefOnHisRock,      msg::SceneryThiefsMallet},
  {{"DENT"},                           {50}, ThiefPaidOff,        msg::ExamineRockTop},
  {{" POOL"},                          {50}, nullptr,             msg::ExamineAnemoneOnTheRock},
  {{" SEA", "WAVE", "SPRAY"},          {20, 22, 34, 35, 50}, nullptr, msg::ScenerySea},
};
// clang-format on

bool StandsHere(const RoomThing& thing) {
  // A person's row passes the room test anywhere: X SACK matches in whatever room PostmanHere
  // holds, because its state is asked afterwards.
  if (thing.rooms[0] == 0) return true;  // wherever its state puts it
  // Slots after the listed rooms are 0, as in {1, 2}, and those zeros are passed over.
  for (int room : thing.rooms)
    if (room != 0 && world::PlayerIn(room)) return true;
  return false;
}

// Any one non-empty word found in the command names the row; a leading blank, as in " ZOO" or "
// ICE", is part of what must be found. X TUBE in room 30 matches the cubicle on the shore this
// way.
bool Names(const RoomThing& thing) {
  for (std::string_view word : thing.words)
    if (!word.empty() && parser::CommandContains(word)) return true;
  return false;
}

}  // namespace

// Walks the table in order, prints the first row whose words, room and state all hold, then stops,
// so a look prints at most one line from here. For X STREET in room 1 the square's own street row
// comes first and answers; in room 2 the general street row does. False means no row matched, and
// the caller gives its own reply.
bool RoomThings() {
  for (const RoomThing& thing : kThings) {
    // The word test comes first and the state test last, so when is called only for a row that the
    // command names and that stands in this room.
    if (!Names(thing) || !StandsHere(thing) || (thing.when && !thing.when())) continue;
    text::PrintLine(thing.text);
    return true;
  }
  return false;
}

}  // namespace kob::handlers::examine
