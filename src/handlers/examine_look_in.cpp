// LOOK IN: the postman's sack, the china pig, the blown safe, Ernie's tent and the Post
// Office's bin of undelivered letters; everything
// else is empty inside.
#include "core/state.h"
#include "handlers/cant_see.h"
#include "handlers/examine_steps.h"
#include "kob/msg/examine.h"
#include "kob/names.h"
#include "parser/word_tests.h"
#include "text/printer.h"

namespace kob::handlers::examine {
namespace {

using parser::CommandContains;
using text::PrintLine;

constexpr Byte kInTheSafe = 51;  // the mirror's place from the bang until somebody looks

void LookIntoObject(int object) {
  play.ItObject = static_cast<Byte>(object);
  if (object == object::Sack) {
    PrintLine(msg::LookInSack);
  } else if (object == object::Pig) {
    PrintLine(msg::LookInPig);
  } else {
    PrintLine(msg::LookInNothing);
  }
}

// The bomb left the mirror lying in the open safe; looking in brings it out, once.
bool MirrorInTheSafe() {
  return CommandContains("SAFE") && game.CurrentRoom == room::Guardroom &&
         game.ObjectRoom[object::Mirror] == kInTheSafe;
}

void TakeOutTheMirror() {
  play.ItObject = 0;
  text::Print3L(msg::LookInSafeLeadIn, play.ObjectName[object::Mirror], msg::LookInSafeEnding);
  game.ObjectRoom[object::Mirror] = room::Guardroom;
}

}  // namespace

bool LookIn(int object) {
  bool finished = false;
  if (object > 0 && IsHere(object)) {
    LookIntoObject(object);
    finished = true;
  }
  if (object > 0 && !IsHere(object)) {
    PrintCantSee(play.ObjectName[object]);
    play.ItObject = static_cast<Byte>(object);
    finished = true;
  }
  if (MirrorInTheSafe()) {
    TakeOutTheMirror();
    finished = true;
  }
  if (CommandContains("TENT") && game.CurrentRoom == room::DeckchairBeach) {
    play.ItObject = 0;
    PrintLine(msg::LookInTent);
    finished = true;
  }
  if (CommandContains(" BIN") && game.CurrentRoom == room::PostOffice) {
    play.ItObject = 0;
    PrintLine(msg::LookInBin);
    finished = true;
  }
  if (!finished && !CommandContains("HOLE") && !CommandContains("GLACI") &&
      !CommandContains("CHAM")) {
    play.ItObject = 0;
    PrintLine(msg::LookInNothing);
    finished = true;
  }
  return finished;
}

}  // namespace kob::handlers::examine
