// The words a player tries that the verb chain has no entry for: each is read as the game's
// own command where it means one, or answered in the room's own terms.
#include "handlers/other_words.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/state.h"
#include "handlers/examine_steps.h"
#include "handlers/presence.h"
#include "handlers/say.h"
#include "kob/msg/other_words.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/names.h"
#include "parser/word_tests.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/where.h"

namespace kob::handlers {
namespace {

using parser::CommandContains;
using parser::CommandIs;
using parser::CommandStarts;
using text::PrintLine;

// The command is this word alone, or begins with it and a blank.
bool Verb(std::string_view word) {
  return CommandIs(word) || CommandStarts(std::string(word) + " ");
}

bool Names(std::initializer_list<std::string_view> words) {
  for (std::string_view word : words)
    if (CommandContains(word)) return true;
  return false;
}

bool In(int room) {
  return world::PlayerIn(room);
}

// The command after its first `words` words: "SHAKE THE PIG" after one word is "THE PIG".
std::string After(int words) {
  std::string rest(play.CommandLine.View());
  for (int word = 0; word < words; ++word) {
    std::size_t blank = rest.find(' ');
    rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
  }
  return rest;
}

// What follows the first preposition: the Y of PUT X IN Y; empty when there is none.
std::string Target() {
  std::string_view command = play.CommandLine.View();
  for (std::string_view word :
       {" IN ", " INTO ", " INSIDE ", " ON ", " ONTO ", " AT ", " TO ", " DOWN ", " WITH "}) {
    std::size_t at = command.find(word);
    if (at != std::string_view::npos) return std::string(command.substr(at + word.size()));
  }
  return {};
}

bool Has(const std::string& text, std::initializer_list<std::string_view> words) {
  for (std::string_view word : words)
    if (text.find(word) != std::string::npos) return true;
  return false;
}

// The command means another that the game knows: the chain's own entries take it from here.
void ReadAs(std::string command) {
  while (!command.empty() && command.back() == ' ') command.pop_back();
  play.CommandLine = command;
  parser::TakeVerbKey();
  play.CommandLength = static_cast<Byte>(play.CommandLine.size());
  play.CommandObject = static_cast<std::int16_t>(parser::FindCarriedNoun());
}

// The command is answered: nothing later in the chain may take it again.
void Answer(std::string_view reply) {
  PrintLine(reply);
  play.Handled = 1;
  play.CommandLine.Clear();
  play.VerbKey.Clear();
}

bool ForcefieldOn() {
  return In(room::BlueCave) && game.ExitSouth[room::BlueCave] != room::PaintedCave;
}
bool EarmuffsOn() {
  return game.ObjectHeld[object::Earmuffs] == kWorn;
}
bool ChairLiesHere() {
  return world::LiesHere(object::Chair) && game.ObjectHeld[object::Chair] == kNotHeld;
}
bool IntoTheLoo(const std::string& where) {
  return In(room::CustomersLoo) && Has(where, {"LOO", "TOILE", "PAN", "BOWL"});
}

// PUT and PLACE (and the bell hung or tied): on the player is WEAR, down is DROP, and a few places
// take things in the game's own way; nowhere else takes anything.
void Put() {
  std::string rest = After(1), where = Target();
  if (CommandStarts("PUT ON")) return;  // the WEAR entry's
  if (rest.ends_with(" ON")) return ReadAs("WEAR " + rest.substr(0, rest.size() - 3));
  if (rest.ends_with(" DOWN")) return ReadAs("DROP " + rest.substr(0, rest.size() - 5));
  if (rest.starts_with("DOWN ")) return ReadAs("DROP " + rest.substr(5));
  if (where.empty()) return Answer(msg::PutWhere);
  if (IntoTheLoo(where)) return ReadAs("FLUSH " + rest);
  if (Names({"BELL"}) && Has(where, {"MAVIS", "COW", "COLLAR", "HOOK", "NECK"}))
    return Answer(msg::BellOnMavis);
  if (Has(where, {"SLOT"})) return ReadAs("INSERT " + rest);
  if (ForcefieldOn() && Has(where, {"FORCE", "FIELD", "PILLAR", "SHIMMER"}))
    return ReadAs("FUSE " + rest);
  if (Has(where, {"GROUND", "EARTH", "SOIL", "DIRT", "HOLE", "SAND", "FLOOR"})) {
    if (Names({"SEED"})) return ReadAs("PLANT " + rest);
    if (Names({"BODY", "POST"})) return ReadAs("BURY " + rest);
  }
  if (Has(where, {"LEVER"}) && Names({" OIL"})) return ReadAs("OIL LEVER");
  if (In(room::Greengrocers) && Has(where, {" BOX", "BOX", "HONEST"})) return ReadAs("PAY");
  if (Has(where, {"BASKET"}) && world::Carried(object::Basket)) return Answer(msg::PutInBasket);
  Answer(msg::PutNowhere);
}

// THROW is a drop with ambition; into the loo it is a flush.
void Throw() {
  std::string rest = After(1);
  if (IntoTheLoo(Target())) return ReadAs("FLUSH " + rest);
  if (parser::FindCarriedNoun() > 0) text::PrintText(msg::ThrowLead);
  ReadAs("DROP " + rest);
}

// POKE and TOUCH: with something, the forcefield is shorted and the balloon popped.
void Touch() {
  std::string rest = After(1);
  bool with = CommandContains(" WITH ");
  if (ForcefieldOn() && Names({"FORCE", "FIELD", "PILLAR", "SHIMMER"})) {
    if (with) return ReadAs("FUSE " + rest);
    return Answer(msg::TouchForcefield);
  }
  if (Names({"BALL"}) && (with || Names({"NEEDL"}))) return ReadAs("POP " + rest);
  if (In(room::PostOffice) && Names({"CABLE", "WIRE"})) return Answer(msg::TouchCables);
  if (Names({"BUTTO"})) return Answer(msg::TouchButton);
  if (Names({"ALAN", "GRIBB"}) && AlanHere()) return Answer(msg::TouchAlan);
  Answer(msg::TouchAnything);
}

// SHAKE: the pig rattles, hands are shaken, and anything else is waved about.
void Shake() {
  if (Names({"HAND"})) return Answer(AlanHere() ? msg::ShakeHandsAlan : msg::ShakeHandsAlone);
  if (Names({"PIG"}) && examine::IsHere(object::Pig)) return Answer(msg::ShakePig);
  ReadAs("WAVE " + After(1));
}

// A reply that belongs to a room, or to a thing of it, in one state of the room.
using Words = std::array<std::string_view, 4>;  // any one names the thing; none: anything

bool NamesAny(const Words& words) {
  bool any = false;
  for (std::string_view word : words) {
    if (word.empty()) continue;
    if (CommandContains(word)) return true;
    any = true;
  }
  return !any;
}

bool HasAny(const std::string& text, const Words& words) {
  for (std::string_view word : words)
    if (!word.empty() && text.find(word) != std::string::npos) return true;
  return false;
}

struct PlaceReply {
  int room;        // 0: any room
  Words words;     // the command must name one of them, if there are any
  bool (*when)();  // nullptr: always
  std::string_view reply;
};

bool Applies(const PlaceReply& row) {
  if (row.room != 0 && !In(row.room)) return false;
  if (!NamesAny(row.words)) return false;
  return row.when == nullptr || row.when();
}

// Answers with the first row that applies; false when none does.
template <std::size_t N>
bool AnswerFrom(const PlaceReply (&rows)[N]) {
  for (const PlaceReply& row : rows) {
    if (!Applies(row)) continue;
    Answer(row.reply);
    return true;
  }
  return false;
}

bool HatchUnfound() {
  return game.GorillaState == 0;
}
bool HatchFound() {
  return game.GorillaState != 0;
}
bool ErnieWatching() {
  return ErnieHere();
}
bool ErnieGone() {
  return !ErnieHere();
}
bool FruitWallStands() {
  return game.ExitSouth[room::FruitCave] == 0;
}
bool PaintedDoorShut() {
  return game.ExitSouth[room::PaintedCave] != room::LeverCave;
}

// LOOK UNDER and LOOK BEHIND.
// clang-format off
const PlaceReply kUnder[] = {
  {40, {" BED", "QUILT"},          nullptr,         msg::UnderTheBed},
  {23, {"SAND", "FLOOR"},          HatchUnfound,    msg::UnderTheHollowSand},
  {21, {"SAND"},                   ErnieWatching,   msg::UnderTheBeachSand},
  {21, {"SAND"},                   ErnieGone,       msg::UnderTheBeachSandAlone},
  {24, {"FRUIT", "WALL"},          FruitWallStands, msg::BehindTheFruit},
  {27, {"DOOR", "MURAL"},          PaintedDoorShut, msg::BehindThePaintedDoor},
  {42, {"CHAIN", " RING", "WALL"}, nullptr,         msg::BehindTheRing},
  {4,  {"STATU", "PLINTH"},        nullptr,         msg::UnderTheStatue},
  {10, {"CARPET", " RUG"},         nullptr,         msg::UnderTheCarpet},
};
// clang-format on

void LookUnder() {
  if (world::IsDark()) return ReadAs("LOOK AT");  // the look's own reply to the dark
  if (In(room::SandyCave) && HatchFound() && Names({"SAND", "FLOOR", "HATCH"}))
    return ReadAs("EXAMINE HATCH");
  if (!AnswerFrom(kUnder)) Answer(msg::LookUnderNothing);
}

// SEARCH: alone it is a look about, into a container a look inside, anything else a look at.
void Search() {
  std::string rest = After(1);
  if (rest.starts_with("THROUGH ")) rest = rest.substr(8);
  if (rest.empty()) return ReadAs("LOOK");
  if (rest == "ME" || rest == "MYSELF" || Names({"POCKET"})) return ReadAs("INVENTORY");
  if (Names({"SACK", "PIG", "SAFE", "TENT", " BIN", "BASKET"})) return ReadAs("LOOK IN " + rest);
  ReadAs("EXAMINE " + rest);
}

bool HatchUnfoundHere() {
  return game.GorillaState == 0;
}
bool AlarmRinging() {
  return game.TripwireSprung == 1;
}
bool AlarmQuiet() {
  return game.TripwireSprung != 1;
}
bool TermiteStill() {
  return game.ExitNorth[room::CliffTop] == 0;
}
bool TermiteGone() {
  return game.ExitNorth[room::CliffTop] != 0;
}
bool PirateAtHome() {
  return PirateHere();
}
bool PirateAway() {
  return !PirateHere();
}
bool BoxerInTheRing() {
  return BoxerHere();
}
bool TrollAtTheDoor() {
  return TrollHere();
}
bool FieldOn() {
  return ForcefieldOn();
}

// LISTEN, room by room.
// clang-format off
const PlaceReply kListen[] = {
  {1,  {}, nullptr,          msg::ListenSquare},
  {17, {}, nullptr,          msg::ListenSortingOffice},
  {18, {}, nullptr,          msg::ListenLoo},
  {23, {}, HatchUnfoundHere, msg::ListenHollowSand},
  {23, {}, nullptr,          msg::ListenCellarBelow},
  {25, {}, nullptr,          msg::ListenSewer},
  {26, {}, FieldOn,          msg::ListenForcefield},
  {28, {}, nullptr,          msg::ListenMachinery},
  {29, {}, BoxerInTheRing,   msg::ListenBoxer},
  {30, {}, AlarmRinging,     msg::ListenAlarm},
  {30, {}, AlarmQuiet,       msg::ListenLake},
  {49, {}, nullptr,          msg::ListenLake},
  {32, {}, TermiteStill,     msg::ListenStairwellDin},
  {33, {}, TermiteStill,     msg::ListenStairwellDin},
  {34, {}, TermiteGone,      msg::ListenCliffTop},
  {20, {}, nullptr,          msg::ListenSea},
  {21, {}, nullptr,          msg::ListenSea},
  {22, {}, nullptr,          msg::ListenSea},
  {35, {}, nullptr,          msg::ListenSea},
  {50, {}, nullptr,          msg::ListenSea},
  {36, {}, TrollAtTheDoor,   msg::ListenTroll},
  {40, {}, nullptr,          msg::ListenCell},
  {42, {}, nullptr,          msg::ListenDungeon},
  {44, {}, nullptr,          msg::ListenGlacier},
  {46, {}, nullptr,          msg::ListenGlacier},
  {47, {}, nullptr,          msg::ListenGlacier},
  {48, {}, PirateAtHome,     msg::ListenPirate},
  {48, {}, PirateAway,       msg::ListenComputer},
};
// clang-format on

void Listen() {
  if (EarmuffsOn())
    return Answer(In(room::CliffTop) && TermiteStill() ? msg::ListenTermite : msg::ListenEarmuffs);
  if (Names({"ALAN", "GRIBB"}) && AlanHere()) return Answer(msg::ListenAlan);
  if (!AnswerFrom(kListen)) Answer(msg::ListenAnywhere);
}

bool IronDoorLocked() {
  return game.ExitSouth[room::Sewer] == 0;
}
bool IronDoorOpen() {
  return game.ExitSouth[room::Sewer] != 0;
}
bool PaintedDoorOpen() {
  return !PaintedDoorShut();
}
bool RottingDoorShut() {
  return game.ExitNorth[room::TrollsCave] == 0;
}

// KNOCK: the doors of the town and the caves.
// clang-format off
const PlaceReply kKnock[] = {
  {17, {}, nullptr,         msg::KnockSortingOffice},
  {25, {}, IronDoorLocked,  msg::KnockIronDoor},
  {25, {}, IronDoorOpen,    msg::KnockOpenDoor},
  {27, {}, PaintedDoorShut, msg::KnockPaintedDoor},
  {27, {}, PaintedDoorOpen, msg::KnockOpenDoor},
  {36, {}, TrollAtTheDoor,  msg::KnockTroll},
  {36, {}, RottingDoorShut, msg::KnockRottingDoor},
  {36, {}, nullptr,         msg::KnockOpenDoor},
  {9,  {}, nullptr,         msg::KnockPinkDoor},
  {18, {}, nullptr,         msg::KnockLooDoor},
  {2,  {}, nullptr,         msg::KnockOpenDoor},
  {4,  {}, nullptr,         msg::KnockOpenDoor},
  {7,  {}, nullptr,         msg::KnockOpenDoor},
  {14, {}, nullptr,         msg::KnockOpenDoor},
  {15, {}, nullptr,         msg::KnockOpenDoor},
  {30, {}, nullptr,         msg::KnockOpenDoor},
  {40, {}, nullptr,         msg::KnockPadding},
};

// LEAN: what each place offers to lean on.
const PlaceReply kLean[] = {
  {20, {}, nullptr, msg::LeanRailings},
  {42, {}, nullptr, msg::LeanRing},
  {40, {}, nullptr, msg::LeanBed},
  {45, {}, nullptr, msg::LeanLookoutRock},
  {34, {}, nullptr, msg::LeanFence},
};
// clang-format on

void Lean() {
  if (In(room::LeverCave) && Names({"LEVER"})) return ReadAs("PULL LEVER");
  if (!AnswerFrom(kLean)) Answer(msg::LeanAnything);
}

// The rest of a MOVE that the movement entries take as a way to go.
bool IsDirection(const std::string& rest) {
  for (std::string_view alone : {"N", "S", "E", "W", "U", "D", "IN", "OUT"})
    if (rest == alone) return true;
  for (std::string_view start : {"NORT", "SOUT", "EAST", "WEST", "DOWN", "UP"})
    if (rest.starts_with(start)) return true;
  return false;
}

bool RockFallen() {
  return game.ExitSouth[room::Rocks] == 0;
}

// MOVE, where what follows is not a way to go.
// clang-format off
const PlaceReply kMove[] = {
  {22, {"ROCK"},  RockFallen, msg::MoveFallenRock},
  {23, {"ROCK"},  RockFallen, msg::MoveFallenRock},
  {40, {" BED"},  nullptr,    msg::MoveBed},
  {32, {"SAFE"},  nullptr,    msg::MoveSafe},
  {4,  {"STATU"}, nullptr,    msg::MoveStatue},
};
// clang-format on

void Move() {
  std::string rest = After(1);
  if (IsDirection(rest)) return;  // a way to go: the movement entries'
  if (In(room::LeverCave) && Names({"LEVER"})) return ReadAs("PULL LEVER");
  if (In(room::Dungeon) && Names({"CHAIN", " RING"})) return ReadAs("PULL CHAINS");
  if (AnswerFrom(kMove)) return;
  if (parser::FindCarriedNoun() > 0) return Answer(msg::MoveCarried);
  // MOVE ON, MOVE ALONG: the player wants to be off, and the movement entries ask where.
  for (std::string_view off : {"", "ON", "ALONG", "AWAY", "BACK", "OFF", "FORWARD"})
    if (rest == off) return;
  Answer(msg::MoveAnything);
}

// ENTER and IN where something is described that no way leads into: a door or a cave mouth
// leads another way, and a tent, a bus or a cubicle answers for itself.
struct WayIn {
  int room;
  Words words;
  bool alone;              // also the way of ENTER or IN with nothing named
  bool (*when)();          // nullptr: always
  std::string_view to;     // the direction it is read as, or
  std::string_view reply;  // the answer
};

// clang-format off
const WayIn kWaysIn[] = {
  {21, {"TENT", "FLAP"},                true,  ErnieWatching, "",  msg::TentErnieBarsTheWay},
  {21, {"TENT", "FLAP"},                true,  ErnieGone,     "",  msg::TentFull},
  {22, {"CAVE", "MOUTH"},               true,  nullptr,       "S", {}},
  {25, {"DOOR"},                        true,  nullptr,       "S", {}},
  {27, {"DOOR"},                        true,  nullptr,       "S", {}},
  {30, {"DOOR"},                        false, nullptr,       "E", {}},
  {36, {"DOOR", "HOLE"},                true,  nullptr,       "N", {}},
  {23, {"HATCH", "CELLAR"},             false, nullptr,       "D", {}},
  {19, {"SLIDE", "HOLE"},               false, nullptr,       "D", {}},
  {41, {"SLIDE", "CHUTE", "HOLE"},      false, nullptr,       "D", {}},
  {35, {"CAVE", "CRACK"},               true,  nullptr,       "D", {}},
  {44, {"BUS"},                         false, nullptr,       "",  msg::BusJammed},
  {44, {"HOLE", "TUNNEL"},              false, nullptr,       "D", {}},
  {48, {"HATCH", "LADDER"},             false, nullptr,       "U", {}},
  {1,  {"CUBICL", "TUBE", "PNEUM"},     true,  nullptr,       "",  msg::CubicleNeedsButton},
  {17, {"SORTING", "OFFICE", "DOOR"},   true,  nullptr,       "",  msg::OpenSortingOffice},
};
// clang-format on

// The words that ask to go in, and how many words they are.
int EnteringWords() {
  if (Verb("ENTER") || Verb("IN") || Verb("INTO") || Verb("INSIDE")) return 1;
  for (std::string_view two : {"GO IN", "GO INTO", "GO INSIDE", "GET IN", "GET INTO", "CLIMB IN",
                               "CLIMB INTO", "WALK IN", "WALK INTO", "STEP IN", "STEP INTO"})
    if (Verb(two)) return 2;
  return 0;
}

void GoIn(int words) {
  std::string rest = After(words);
  if (rest.starts_with("THE ")) rest = rest.substr(4);
  for (const WayIn& way : kWaysIn) {
    if (!In(way.room) || (way.when && !way.when())) continue;
    if (rest.empty() ? !way.alone : !HasAny(rest, way.words)) continue;
    if (!way.to.empty()) return ReadAs(std::string(way.to));
    return Answer(way.reply);
  }
  // ENTER alone or ENTER something is the chain's IN already; GO IN TENT becomes it too.
  if (!Verb("ENTER") && !Verb("INSIDE")) ReadAs("IN");
}

// HIRE: Ernie hires out chairs on his beach, and the chair on the sand is there to be taken.
void Hire() {
  if (!In(room::DeckchairBeach)) return Answer(msg::HireNothing);
  if (!ErnieHere()) return Answer(msg::HireNobody);
  if (!ChairLiesHere()) return Answer(msg::HireNoMoreChairs);
  text::PrintText(msg::HireTheChair);
  ReadAs("TAKE CHAIR");
}

// TAKE on Deckchair Beach: Ernie's own deckchair is his, and he has no other chair out.
bool TakesErniesChairs() {
  if (!In(room::DeckchairBeach) || !ErnieHere()) return false;
  if (!Verb("TAKE") && !Verb("GET") && !CommandStarts("PICK")) return false;
  if (Names({"DECKCH"})) {
    Answer(msg::TakeErniesDeckchair);
    return true;
  }
  if (Names({"CHAIR"}) && !ChairLiesHere() && !world::WithPlayer(object::Chair)) {
    Answer(msg::HireNoMoreChairs);
    return true;
  }
  return false;
}

}  // namespace

void ReadOtherWords() {
  if (Verb("PUT") || Verb("PLACE")) return Put();
  // HANG, TIE and ATTACH mean PUT only for the bell that Mavis's collar has a hook for.
  if ((Verb("HANG") || Verb("TIE") || Verb("ATTACH")) && Names({"BELL"})) return Put();
  // The magic word said bare is the magic word said (SAY answers before the chain runs).
  if (CommandIs("INVOICES") || CommandIs("INVOICE")) {
    ReadAs("SAY INVOICES");
    return Say();
  }
  // The loo's handle and chain are what FLUSH pulls.
  if ((Verb("PULL") || Verb("TUG") || Verb("YANK")) && In(room::CustomersLoo) &&
      Names({"HANDLE", "CHAIN", "FLUSH"}))
    return ReadAs("FLUSH");
  if (Verb("DROP") && IntoTheLoo(Target())) return ReadAs("FLUSH " + After(1));
  if (Verb("THROW") || Verb("TOSS") || Verb("HURL") || Verb("CHUCK")) return Throw();
  if (Verb("POKE") || Verb("PROD") || Verb("TOUCH") || Verb("PAT") || Verb("TICKLE"))
    return Touch();
  if (Verb("SHAKE") || Verb("RATTLE")) return Shake();
  for (std::string_view look : {"LOOK UNDER", "LOOK BEHIND", "LOOK BENEATH"})
    if (CommandStarts(look)) return LookUnder();
  if (Verb("SEARCH") || Verb("RUMMAGE")) return Search();
  if (Verb("LISTEN") || Verb("HARK")) return Listen();
  if (Verb("KNOCK") || Verb("RAP")) {
    if (!AnswerFrom(kKnock)) Answer(msg::KnockNothing);
    return;
  }
  if (Verb("LEAN")) return Lean();
  if (Verb("MOVE") || Verb("SHIFT")) return Move();
  if (int words = EnteringWords(); words > 0) return GoIn(words);
  if (Verb("HIRE") || Verb("RENT")) return Hire();
  TakesErniesChairs();
}

}  // namespace kob::handlers
