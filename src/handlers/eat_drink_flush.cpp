// EAT, DRINK and FLUSH: the three verbs that use up or dispose of carried things.
#include "handlers/eat_drink_flush.h"

#include "core/state.h"
#include "kob/msg/eat.h"
#include "kob/msg/objects.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "parser/word_tests.h"
#include "platform/system.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/objects.h"
#include "world/puzzles.h"

namespace kob::handlers {
namespace {

using parser::CommandContains;
using parser::FindCarriedNoun;
using text::Print3L;
using text::PrintLine;
using text::PrintText;

// A working object number of -1 means "dealt with": IT then stands for nothing (255).
constexpr int kDealtWith = -1;

bool IsEdible(int obj) {
  return obj == object::Carnation || obj == object::Bluefish || obj == object::Cucumber ||
         obj == object::Cheese || obj == object::Carrot;
}

void GoneForGood(int obj) {
  game.ObjectRoom[obj] = 0;
  game.ObjectHeld[obj] = kNotHeld;
}

// The purple fruit of room 24 hides the way south; eating through it makes the player ill
// until the loo of room 18 is reached.
bool EatsTheFruitWall() {
  return game.CurrentRoom == room::FruitCave && game.ExitSouth[room::FruitCave] == 0 &&
         (CommandContains("WALL") || CommandContains("FRUIT"));
}

// One draw per call: a room of the town, 1 to 20.
Byte RandomTownRoom() {
  return static_cast<Byte>(sys::Random(20) + 1);
}

// The tailor's champers: a party, and the player wakes up somewhere in town with every
// belonging, worn ones too, scattered one draw each over the town, and a seed in the mouth.
void ChampersParty() {
  GoneForGood(object::Champers);
  for (int i = 1; i <= kObjectCount; ++i) {
    if (game.ObjectHeld[i] != kCarried && game.ObjectHeld[i] != kWorn) continue;
    game.ObjectHeld[i] = kNotHeld;
    game.ObjectRoom[i] = RandomTownRoom();
  }
  game.CurrentRoom = RandomTownRoom();
  game.PuzzleScore[puzzle::DrinkChampers] = 40;
  PrintText(msg::DrinkChampers1);
  PrintText(msg::DrinkChampers2);
  PrintText(msg::DrinkChampersWaking);  // ends with the description's opening words
  game.SeedInMouth = 1;
  story::DescribeRoomBody();
  PrintLine("");
}

// Whatever was dropped in the loo lies on its floor, not in the pan, and a flush leaves it
// there: only what the player holds goes into the pan.
bool SomethingOnTheFloor() {
  for (int object = 1; object <= kObjectCount; ++object)
    if (world::LiesHere(object)) return true;
  return false;
}

}  // namespace

void Eat() {
  int obj = FindCarriedNoun();
  if (EatsTheFruitWall()) {
    PrintLine(msg::EatFruitWall);
    game.GuardStep = 1;  // the illness begins
    game.ExitSouth[room::FruitCave] = room::Sewer;
    obj = kDealtWith;
  }
  if (IsEdible(obj)) {
    Print3L(msg::EatenLead, play.ObjectName[obj], msg::EatenTail);
    GoneForGood(obj);
  }
  if (obj == object::Seed) PrintLine(msg::EatSeed);
  if (obj == object::Carrot) {
    game.CarrotEaten = 1;  // night sight from the next tick
    game.PuzzleScore[puzzle::EatCarrot] = 75;
  }
  if (obj > 1 && !IsEdible(obj) && obj != object::Seed) {
    Print3L(msg::EatCannotLead, worldtext::ObjectNoun[obj], msg::EatCannotTail);
  }
  if (obj == 0) PrintLine(msg::NotCarryingThat);
  play.ItObject = static_cast<Byte>(obj);
  play.Handled = 1;
}

void Drink() {
  int obj = FindCarriedNoun();
  if (obj == object::Milk) PrintLine(msg::DrinkMilk);
  if (obj == object::Medicine) {
    Print3L(msg::DrinkMedicine1, msg::DrinkMedicine2, msg::DrinkMedicine3);
    play.GameOver = true;
  }
  if (obj == object::Champers && game.CurrentRoom != room::TailorsShop)
    PrintLine(msg::DrinkChampersNotHere);
  if (obj == object::Champers && game.CurrentRoom == room::TailorsShop) ChampersParty();
  if (obj != 0 && obj != object::Milk && obj != object::Medicine && obj != object::Champers) {
    Print3L(msg::DrinkCannotLead, play.ObjectName[obj], msg::DrinkCannotTail);
  }
  if (obj == 0) PrintLine(msg::NotCarryingThat);
  if (obj > 0) play.ItObject = static_cast<Byte>(obj);
  play.Handled = 1;
}

void Flush() {
  int obj = FindCarriedNoun();
  if (game.CurrentRoom == room::CustomersLoo) {
    if (obj == 0) {  // FLUSH alone, FLUSH LOO, FLUSH TOILET: the handle is pulled all the same
      PrintLine(msg::FlushTheLoo);
      if (SomethingOnTheFloor()) PrintLine(msg::FlushFloorStays);
      obj = kDealtWith;
    }
    if (obj == object::Body || obj == object::Chair) {
      PrintLine(msg::FlushTooBig);
      obj = kDealtWith;
    }
    if (obj > 0) {
      Print3L(msg::FlushedLead, worldtext::ObjectNoun[obj], msg::FlushedTail);
      game.ObjectHeld[obj] = kNotHeld;
      game.ObjectRoom[obj] = room::Sewer;  // out of the sewer's archway
      PrintLine(msg::FlushTheLoo);
    }
  }
  if (game.CurrentRoom != room::CustomersLoo) PrintLine(msg::FlushNothingHere);
  play.ItObject = static_cast<Byte>(obj);
  play.Handled = 1;
}

}  // namespace kob::handlers
