// The sentences that tell how far each puzzle of a room has gone, added to its description
// in a fixed order.
#include <string_view>

#include "core/state.h"
#include "kob/msg/describe.h"
#include "kob/names.h"
#include "story/characters.h"
#include "story/describe_steps.h"
#include "text/printer.h"
#include "world/objects.h"
#include "world/puzzles.h"

namespace kob::story {
namespace {

using text::PrintText;

int Previous() {
  return game.PreviousRoom;
}

// Wearing the uniform past the doorman of room 13.
void InUniform() {
  PrintText(msg::Room13InUniform);
  if (world::Carried(object::Body)) {
    PrintText(msg::Room13BodySeen);
    story::CaughtEnding();
    return;
  }
  PrintText(game.MavisWandering == 0 ? msg::Room13Alone : msg::Room13WithCow);
  PrintText(msg::Room13Closing);
}

// The state of room 48's floor: the pig half dug up, the buried body or the empty hole.
void Room48Floor() {
  if (game.ObjectHeld[object::Body] == kBuried) {
    PrintText(msg::Room48BodyBuried);
  } else if (game.ObjectHeld[object::Body] != kGoneForGood && game.ObjectRoom[object::Pig] <= 50) {
    PrintText(msg::Room48OpenHole);
  }
}

// The tailor's first meeting: he hands over the uniform and goes about his business.
bool TailorGivesUniform() {
  return game.TailorStage == 0 && game.MavisWandering != 1 && game.TailorState == 0 &&
         game.ObjectHeld[object::Body] == kNotHeld;
}
void TailorsGift() {
  game.PuzzleScore[puzzle::TailorsGift] = 25;
  text::Print2(msg::TailorsGift1, msg::TailorsGift2);
  game.TailorStage = 255;
  play.ItObject = object::Uniform;
  game.ObjectHeld[object::Uniform] = kCarried;
  game.ObjectRoom[object::Uniform] =
      0;  // with the player now, so in no room, wherever a saved game had it
  game.TailorState = 1;
}

void HatchState() {
  switch (game.GorillaState) {
    case 0:
      PrintText(msg::Room23HatchUnfound);
      break;
    case 1:
      PrintText(msg::Room23HatchShut);
      break;
    case 2:
      PrintText(msg::Room23HatchOpen);
      break;
    case 4:
      PrintText(msg::Room23HatchWrecked);
      break;
    default:
      break;
  }
}

// The cave passage between rooms 22 and 23, open until the lever of room 28 brings the
// roof down.
void PassageOpen() {
  if (game.CurrentRoom == room::FruitCave) PrintText(msg::Room24PassageOpen);
  if (game.CurrentRoom == room::Rocks) PrintText(msg::Room22PassageOpen);
}
void PassageClosed() {
  if (game.CurrentRoom == room::SandyCave) PrintText(msg::Room23PassageClosed);
  if (game.CurrentRoom == room::Rocks) PrintText(msg::Room22PassageClosed);
  if (game.CurrentRoom == room::FruitCave) PrintText(msg::Room24PassageClosed);
}

// The guard at the foot of the stairs of room 32, who knows a body when he sees one.
void GuardAtStairs() {
  PrintText(msg::Room32GuardAtStairs);
  if (world::Carried(object::Body)) {
    PrintText(msg::Room32GuardSeesBody);
    play.GuardAlerted = 1;
    story::CaughtEnding();
  }
}

// The Mayor's periscopes in rooms 31 and 32 while the guard is out on his rounds.
bool PeriscopeWatches() {
  return game.GuardRoom > 1 && game.GuardRoom != game.CurrentRoom && world::Carried(object::Body);
}
void PeriscopeSeesBody() {
  PrintText(msg::PeriscopeSeesBody);
  play.GuardAlerted = 1;
  story::CaughtEnding();
}

struct StateSentence {
  int room;        // the room the row belongs to
  bool (*when)();  // the row's condition
  void (*say)();   // the sentence and its effect
};

// The card stays known to the slot once it has been in it, but the slot shows it only while it
// is there: a card taken out again is in the player's pocket, not sticking out of the wall.
bool CardInTheSlot() {
  return game.CardInserted == 1 && game.ObjectRoom[object::Card] == room::TubeStation &&
         !world::WithPlayer(object::Card);
}

// clang-format off
constexpr StateSentence kStateSentences[] = {
  {7,  [] { return game.BoxerState >= 3 && game.BoxerState <= 6; },
       [] { text::Print3(msg::Room7WordOpening, Room19Words[game.BoxerState],
                         msg::Room7WordClosing); }},
  {17, [] { return true; },                            [] { PrintText(msg::Room17Counter); }},
  {19, [] { return game.ExitDown[room::SlideHouse] == 0; },          [] { PrintText(msg::Room19SlideBroken); }},
  {24, [] { return game.GorillaStep == 0; },          [] { PrintText(msg::Room24GrogAtHome); }},
  {24, [] { return game.ExitSouth[room::FruitCave] == 0; },         [] { PrintText(msg::Room24SouthBlocked); }},
  {27, [] { return game.ExitSouth[room::PaintedCave] == room::LeverCave; },        [] { PrintText(msg::Room27SouthOpen); }},
  {28, [] { return game.OiledFlag == 0; },            [] { PrintText(msg::Room28LeverRusty); }},
  {28, [] { return game.OiledFlag != 0 && game.ExitDown[room::LeverCave] == 0; },
       [] { PrintText(msg::Room28LeverOiled); }},
  {28, [] { return game.ExitDown[room::LeverCave] != 0; }, [] { PrintText(msg::Room28LeverPulled); }},
  {31, [] { return CardInTheSlot(); },                 [] { PrintText(msg::Room31CardInSlot); }},
  {36, [] { return game.ExitNorth[room::TrollsCave] == 0; },         [] { PrintText(msg::Room36NorthClosed); }},
  {36, [] { return game.ExitNorth[room::TrollsCave] == room::LongTunnel; },        [] { PrintText(msg::Room36NorthOpen); }},
  {36, [] { return Previous() == 36 && game.TrollGone == 0; },
       [] { PrintText(msg::Room36TrollWaits); }},
  {35, [] { return true; },
       [] { PrintText(game.TrollGone == 0 ? msg::Room35TrollAbout : msg::Room35TrollGone); }},
  {4,  [] { return true; },                            [] { PrintText(msg::Room4Statue); }},
  {25, [] { return game.ExitSouth[room::Sewer] == 0; },         [] { PrintText(msg::Room25SouthClosed); }},
  {25, [] { return game.ExitSouth[room::Sewer] == room::BlueCave; },        [] { PrintText(msg::Room25SouthOpen); }},
  {26, [] { return game.ExitSouth[room::BlueCave] != room::PaintedCave; },        [] { PrintText(msg::Room26Forcefield); }},
  {50, [] { return game.ThiefState == 1; },            [] { PrintText(msg::Room50ThiefPaid); }},
  {50, [] { return world::LiesHere(object::Carrot); },                    [] { PrintText(msg::Room50CarrotAwash); }},
  {50, [] { return game.ThiefState == 0; },            [] { PrintText(msg::Room50ThiefWaits); }},
  {7,  [] { return game.WalrusWolfGone == 0; },
       [] { text::Print2(msg::Room7Walrus, msg::Room7Wolf); }},
  {13, [] { return game.ObjectHeld[object::Uniform] == kWorn && Previous() == 12; }, InUniform},
  {30, [] { return game.ExitEast[room::LakeShore] == 0; },          [] { PrintText(msg::Room30RatsBarTheWay); }},
  {48, [] { return game.ObjectRoom[object::Pig] == 51; },       [] { PrintText(msg::Room48PigShowing); }},
  {48, [] { return true; },                            Room48Floor},
  {48, [] { return game.PirateState == 0; },           [] { PrintText(msg::Room48Pirate); }},
  {21, [] { return game.ErnieState == 0; },          [] { PrintText(msg::Room21ErnieWaits); }},
  {21, [] { return game.ErnieState == 1; },          [] { PrintText(msg::Room21ErnieFretting); }},
  {8,  TailorGivesUniform,                             TailorsGift},
  {8,  [] { return game.TailorState == 0; },           [] { PrintText(msg::Room8Tailor); }},
  {23, [] { return true; },                            HatchState},
  {24, [] { return game.ExitSouth[room::Rocks] == room::SandyCave; },        PassageOpen},
  {22, [] { return game.ExitSouth[room::Rocks] == room::SandyCave; },        PassageOpen},
  {23, [] { return game.ExitSouth[room::Rocks] == 0; },         PassageClosed},
  {22, [] { return game.ExitSouth[room::Rocks] == 0; },         PassageClosed},
  {24, [] { return game.ExitSouth[room::Rocks] == 0; },         PassageClosed},
  {32, [] { return game.ExitUp[room::Guardroom] == room::PaintedStairwell; },           [] { PrintText(msg::StairsUpFrom32); }},
  {33, [] { return true; },                            [] { PrintText(msg::StairsUpFrom32); }},
  {32, [] { return game.ExitUp[room::Guardroom] == 0; },            GuardAtStairs},
  {31, PeriscopeWatches,                                  PeriscopeSeesBody},
  {32, PeriscopeWatches,                                  PeriscopeSeesBody},
  {34, [] { return game.ExitNorth[room::CliffTop] == 0; },         [] { PrintText(msg::Room34TermiteMound); }},
  {38, [] { return game.Room37Boom == 1; },            [] { PrintText(msg::Room38Safe); }},
  {37, [] { return game.Room37Boom == 0; },            [] { PrintText(msg::Room37Danger); }},
};
// clang-format on

}  // namespace

void StateSentences() {
  for (const StateSentence& row : kStateSentences)
    if (row.room == game.CurrentRoom && row.when()) row.say();
}

}  // namespace kob::story
