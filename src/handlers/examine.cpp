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
#include "kob/names.h"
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

// The command ends with the word, or has it followed by a blank: ID is the paper, but IDEA
// is nothing of the sort.
bool NamesWord(std::string_view word) {
  std::string_view command = play.CommandLine.View();
  std::string blankWord = " " + std::string(word);
  return command.ends_with(blankWord) || CommandContains(blankWord + " ");
}

// Ernie's deckchair is his, not the flimsy chair that holds CHAIR in its name; the flimsy
// chair's twigs are the chair's, except among the twigs of the buzzards' nest.
int ChairWords(int object) {
  if (CommandContains("DECKCH") && game.CurrentRoom == room::DeckchairBeach && game.ErnieState < 2)
    return 0;
  if (object == 0 && CommandContains("TWIG") && IsHere(object::Chair) &&
      game.CurrentRoom != room::BuzzardsNest && game.CurrentRoom != room::OnTheGlacier)
    return object::Chair;
  return object;
}

// Other words for the tape, the uniform and the paper; the dead postman is his body.
int OtherNames(int object) {
  object = ChairWords(object);
  if (object == 0 && NamesWord("ID")) object = object::Paper;
  if (CommandContains("CASSET")) object = object::Tape;
  if (CommandContains("POST") && game.PostmanDead == 1) {
    object = object::Body;
    play.CommandLine = "X BODY";
  }
  if (CommandContains("COSTU")) object = object::Uniform;
  return object;
}

bool BottleHere(int object) {
  return world::Carried(object) || world::LiesHere(object);
}

// The milk and the medicine both come in bottles; -1 when the reply has been given.
int WhichBottle() {
  bool milk = BottleHere(object::Milk), medicine = BottleHere(object::Medicine);
  if (milk && !medicine) return object::Milk;
  if (medicine && !milk) return object::Medicine;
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
  return object == object::Book && game.CurrentRoom == room::BlueCave &&
         game.ObjectRoom[object::Book] != room::BlueCave &&
         game.ObjectHeld[object::Book] != kCarried;
}

// A known object that is elsewhere; the greengrocer's cucumbers are on show, but not yours.
// A look that names an object's noun (TAPE MEASURE holds TAPE) may still name something that
// this room shows: then that is looked at instead of the absent object.
void NotHere(int object) {
  if (object == object::Cucumber && game.CurrentRoom == room::Greengrocers) {
    PrintLine(msg::ExamineShopCucumbers);
  } else if (examine::RoomThings()) {
    return;
  } else {
    PrintCantSee(play.ObjectName[object]);
  }
  play.ItObject = static_cast<Byte>(object);
}

}  // namespace

// X ME, X MYSELF: the player, who is not among the things of any room.
bool LooksAtThePlayer() {
  for (std::string_view word : {"ME", "MYSELF", "SELF", "YOURSELF"})
    if (play.CommandLine.View().ends_with(" " + std::string(word))) return true;
  return false;
}

void Examine() {
  play.Handled = 1;
  if (world::IsDark()) {
    PrintLine(msg::DescribeTooDark);
    return;
  }
  if (LooksAtThePlayer()) {
    PrintLine(msg::ExamineThePlayer);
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
  if (object == 0 && !examine::RoomThings()) PrintLine(msg::ExamineNothingRecognised);
}

}  // namespace kob::handlers
