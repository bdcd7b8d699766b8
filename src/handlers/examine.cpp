// EXAMINE and its other forms: the order in which a look finds its thing.
#include "handlers/examine.h"

#include <string>

#include "core/state.h"
#include "handlers/cant_see.h"
#include "handlers/character_words.h"
#include "handlers/examine_character.h"
#include "handlers/examine_steps.h"
#include "kob/msg/describe.h"
#include "kob/msg/examine.h"
#include "kob/msg/objects.h"
#include "parser/word_tests.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/objects.h"
#include "world/where.h"

namespace kob::handlers {
namespace examine {

bool IsHere(int object) {
  return world::WithPlayer(object) || world::LiesHere(object);
}

}  // namespace examine

namespace {

using examine::IsHere;
using parser::CommandContains;
using text::PrintLine;
using text::PrintText;

constexpr int kMilk = 22, kMedicine = 26, kBody = 25, kBook = 42, kCucumber = 5;

// Every object's noun word is tried; the highest-numbered one named wins (KEY and MONEY
// look at the money).
int NamedObject() {
  int named = 0;
  for (int object = 1; object <= kObjectCount; ++object)
    if (CommandContains(NounTable[object])) named = object;
  return named;
}

// An outlet, a tunnel or the darkness beyond is looked at as the hole it is.
void LookAtTheHole() {
  if (!CommandContains("OUTLE") && !CommandContains("TUNN") && !CommandContains("DARK")) return;
  std::string line(play.CommandLine.View().substr(0, 8));
  play.CommandLine = line + "HOLE";
}

// Other words for the tape and the uniform; the dead postman is his body.
int OtherNames(int object) {
  if (CommandContains("CASSET")) object = 33;
  if (CommandContains("POST") && game.PostmanDead == 1) {
    object = kBody;
    play.CommandLine = "X BODY";
  }
  if (CommandContains("COSTU")) object = 20;
  return object;
}

bool BottleHere(int object) {
  return world::Carried(object) || world::LiesHere(object);
}

// The milk and the medicine both come in bottles; -1 when the reply has been given.
int WhichBottle() {
  bool milk = BottleHere(kMilk), medicine = BottleHere(kMedicine);
  if (milk && !medicine) return kMilk;
  if (medicine && !milk) return kMedicine;
  PrintLine(milk ? msg::WhichBottle : msg::NoBottleHere);
  return -1;
}

void Describe(int object) {
  PrintText(ObjectText(object));
  PrintText(" ");
  play.ItObject = static_cast<Byte>(object);
  examine::PrintExtra(object);
  PrintLine("");
}

// Room 26's book is the forcefield's instructions, bolted to the wall, not Grog's.
bool ReadsTheBoltedBook(int object) {
  return object == kBook && game.CurrentRoom == 26 && game.ObjectRoom[kBook] != 26 &&
         game.ObjectHeld[kBook] != kCarried;
}

// A known object that is elsewhere; the greengrocer's cucumbers are on show, but not yours.
void NotHere(int object) {
  if (object == kCucumber && game.CurrentRoom == 15) {
    PrintLine(msg::ExamineShopCucumbers);
  } else {
    PrintCantSee(play.ObjectName[object]);
  }
  play.ItObject = static_cast<Byte>(object);
}

}  // namespace

void Examine() {
  play.Handled = 1;
  if (world::IsDark()) {
    PrintLine(msg::DescribeTooDark);
    return;
  }
  int object = NamedObject();
  LookAtTheHole();
  if (parser::CommandStarts("LOOK IN") && examine::LookIn(object)) return;
  object = OtherNames(object);
  if (object == 0 && CommandContains("BOTTL")) object = WhichBottle();
  if (object > 0 && IsHere(object)) Describe(object);
  if (object == 0 && examine::SceneryWords()) object = -1;
  if (object == 0 && FindCharacter() > 0) {
    ExamineCharacter();
    object = -1;
  }
  if (ReadsTheBoltedBook(object)) {
    PrintLine(msg::ExamineRoom26Book);
    object = -1;
  }
  if (object > 0 && !IsHere(object)) NotHere(object);
  if (object == 0) PrintLine(msg::ExamineNothingRecognised);
}

}  // namespace kob::handlers
