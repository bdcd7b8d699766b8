// What some objects show on a closer look: the time on the watch, the telegram's message,
// the name on the ID paper, the brochure's local customs, a few labels and a margin note.
#include <string>
#include <string_view>

#include "core/state.h"
#include "handlers/examine_steps.h"
#include "kob/msg/clues.h"
#include "kob/msg/examine.h"
#include "kob/names.h"
#include "platform/console.h"
#include "text/printer.h"
#include "text/scramble.h"

namespace kob::handlers::examine {
namespace {

using text::Print2;
using text::PrintText;

// Ernie's mum pays by the word, so the telegram's first half is the office's own capitals.
constexpr std::string_view kTelegram =
    "STOP SELLING THOSE RIDICULOUS CHAIRS AND GET BACK TO MY HOUSE IN DOUBLE QUICK TIME STOP "
    "IF YOU CAN GET HERE ";

// The watch tells the time only on a wrist. The numbers go straight to the console.
void TellTheTime() {
  if (game.ObjectHeld[object::Watch] != kWorn) {
    PrintText(msg::ExamineWatchNotWorn);
    return;
  }
  PrintText(msg::ExamineWatchLeadIn);
  con::WriteNumber(play.ClockHour, 1);
  PrintText(" o'clock ");
  if (play.ClockMinute > 0) {
    PrintText(msg::ExamineWatchJoin);
    con::WriteNumber(play.ClockMinute, 1);
    PrintText(msg::ExamineWatchMinutes);
  } else {
    PrintText(msg::ExamineWatchExactHour);
  }
}

// The troll's greeting is printed from the password the game keeps hidden, so that the
// brochure and the troll can never disagree.
void LocalCustoms() {
  PrintText(msg::ExamineBrochureCustoms);
  PrintText(ReverseShiftDown(run.TrollPassword.View()));
  PrintText(".");
}

}  // namespace

void PrintExtra(int object) {
  switch (object) {
    case 12:
      PrintText(msg::ExamineTorchExtra);
      break;
    case 16:
      Print2(kTelegram, msg::ExamineTelegramRest);
      break;
    case 18:
      TellTheTime();
      break;
    case 26:
      PrintText(msg::ExamineMedicineExtra);
      break;
    case 29:
      Print2(game.PostmanName, ".");  // the description ends "The name printed on it is"
      break;
    case 33:
      Print2(msg::ExamineTapeBack, msg::ExamineTapeWarning);
      break;
    case 36:
      LocalCustoms();
      break;
    case 41:
      text::Print3(msg::ExamineParcelTo, msg::ExamineParcelContents, msg::ExamineParcelPostage);
      break;
    case 40:
      PrintText(msg::ChairLastOfStock);
      break;
    case 42:
      text::Print2(msg::ExamineBookExtra, msg::BookMarginNote);
      break;
    default:
      break;
  }
}

}  // namespace kob::handlers::examine
