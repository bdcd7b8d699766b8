// EAT, DRINK and FLUSH: the three verbs that use up or dispose of carried things.
#include "handlers/eat_drink_flush.h"

#include "core/state.h"
#include "kob/msg/eat.h"
#include "kob/msg/objects.h"
#include "kob/world_text.h"
#include "parser/word_tests.h"
#include "platform/system.h"
#include "story/describe.h"
#include "text/printer.h"

namespace kob::handlers {
namespace {

using parser::CommandContains;
using parser::FindCarriedNoun;
using text::Print3L;
using text::PrintLine;
using text::PrintText;

// A working object number of -1 means "dealt with": IT then stands for nothing (255).
constexpr int kDealtWith = -1;

constexpr int kBluefish = 3, kCucumber = 5, kMilk = 22, kBody = 25, kMedicine = 26, kCheese = 32,
              kCarrot = 35, kChampers = 37, kChair = 40, kSeed = 43;

bool IsEdible(int obj) {
  return obj == 1 || obj == kBluefish || obj == kCucumber || obj == kCheese || obj == kCarrot;
}

void GoneForGood(int obj) {
  game.ObjectRoom[obj] = 0;
  game.ObjectHeld[obj] = kNotHeld;
}

// The purple fruit of room 24 hides the way south; eating through it makes the player ill
// until the loo of room 18 is reached.
bool EatsTheFruitWall() {
  return game.CurrentRoom == 24 && game.ExitSouth[24] == 0 &&
         (CommandContains("WALL") || CommandContains("FRUIT"));
}

// One draw per call: a room of the town, 1 to 20.
Byte RandomTownRoom() {
  return static_cast<Byte>(sys::Random(20) + 1);
}

// The tailor's champers: a party, and the player wakes up somewhere in town with every
// belonging, worn ones too, scattered one draw each over the town, and a seed in the mouth.
void ChampersParty() {
  GoneForGood(kChampers);
  for (int i = 1; i <= kObjectCount; ++i) {
    if (game.ObjectHeld[i] != kCarried && game.ObjectHeld[i] != kWorn) continue;
    game.ObjectHeld[i] = kNotHeld;
    game.ObjectRoom[i] = RandomTownRoom();
  }
  game.CurrentRoom = RandomTownRoom();
  game.PuzzleScore[36] = 40;
  PrintText(msg::DrinkChampers1);
  PrintText(msg::DrinkChampers2);
  PrintText(msg::DrinkChampersWaking);  // ends with the description's opening words
  game.SeedInMouth = 1;
  story::DescribeRoomBody();
  PrintLine("");
}

}  // namespace

void Eat() {
  int obj = FindCarriedNoun();
  if (EatsTheFruitWall()) {
    PrintLine(msg::EatFruitWall);
    game.GuardStep = 1;  // the illness begins
    game.ExitSouth[24] = 25;
    obj = kDealtWith;
  }
  if (IsEdible(obj)) {
    Print3L(msg::EatenLead, play.ObjectName[obj], msg::EatenTail);
    GoneForGood(obj);
  }
  if (obj == kSeed) PrintLine(msg::EatSeed);
  if (obj == kCarrot) {
    game.CarrotEaten = 1;  // night sight from the next tick
    game.PuzzleScore[35] = 75;
  }
  if (obj > 1 && !IsEdible(obj) && obj != kSeed) {
    Print3L(msg::EatCannotLead, worldtext::ObjectNoun[obj], msg::EatCannotTail);
  }
  if (obj == 0) PrintLine(msg::NotCarryingThat);
  play.ItObject = static_cast<Byte>(obj);
  play.Handled = 1;
}

void Drink() {
  int obj = FindCarriedNoun();
  if (obj == kMilk) PrintLine(msg::DrinkMilk);
  if (obj == kMedicine) {
    Print3L(msg::DrinkMedicine1, msg::DrinkMedicine2, msg::DrinkMedicine3);
    play.GameOver = true;
  }
  if (obj == kChampers && game.CurrentRoom != 8) PrintLine(msg::DrinkChampersNotHere);
  if (obj == kChampers && game.CurrentRoom == 8) ChampersParty();
  if (obj != 0 && obj != kMilk && obj != kMedicine && obj != kChampers) {
    Print3L(msg::DrinkCannotLead, play.ObjectName[obj], msg::DrinkCannotTail);
  }
  if (obj == 0) PrintLine(msg::NotCarryingThat);
  if (obj > 0) play.ItObject = static_cast<Byte>(obj);
  play.Handled = 1;
}

void Flush() {
  int obj = FindCarriedNoun();
  if (game.CurrentRoom == 18) {
    if (obj == 0) {  // FLUSH alone, FLUSH LOO, FLUSH TOILET: the handle is pulled all the same
      PrintLine(msg::FlushTheLoo);
      obj = kDealtWith;
    }
    if (obj == kBody || obj == kChair) {
      PrintLine(msg::FlushTooBig);
      obj = kDealtWith;
    }
    if (obj > 0) {
      Print3L(msg::FlushedLead, worldtext::ObjectNoun[obj], msg::FlushedTail);
      game.ObjectHeld[obj] = kNotHeld;
      game.ObjectRoom[obj] = 25;  // out of the sewer's archway
      PrintLine(msg::FlushTheLoo);
    }
  }
  if (game.CurrentRoom != 18) PrintLine(msg::FlushNothingHere);
  play.ItObject = static_cast<Byte>(obj);
  play.Handled = 1;
}

}  // namespace kob::handlers
