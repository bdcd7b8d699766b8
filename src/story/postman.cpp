// The postman's circuit from the sorting office in room 17 round the village and back.
#include "core/state.h"
#include "kob/msg/characters.h"
#include "kob/names.h"
#include "story/characters.h"
#include "story/tick_steps.h"
#include "text/printer.h"
#include "text/variants.h"

namespace kob::story {
namespace {

// What he shouts as he hurries in; the first is the design's own.
constexpr std::string_view kArrivingTails[] = {msg::PostmanArrivesTail, msg::PostmanArrivesTail_2,
                                               msg::PostmanArrivesTail_3};

// The shout for his arrival from `from` in `to`: the next in turn when the player sees him
// arrive (as ReportCharacterMove will print it), so that a turn is used only when shown.
std::string_view ArrivingTail(int from, int to) {
  const bool seen = from != to && from > 0 && game.CurrentRoom == to && RoomTable::Holds(to);
  return seen ? text::InTurn(text::Rotating::kPostmanArrives, kArrivingTails)
              : msg::PostmanArrivesTail;
}

constexpr std::string_view kLeavingTails[] = {msg::PostmanLeavesTail, msg::PostmanLeavesTail_2,
                                              msg::PostmanLeavesTail_3};

// The tail of his leaving from `from` for `to`, in turn when the player sees him go.
std::string_view LeavingTail(int from, int to) {
  const bool seen = from != to && to > 0 && game.CurrentRoom == from && RoomTable::Holds(from);
  return seen ? text::InTurn(text::Rotating::kPostmanLeaves, kLeavingTails)
              : msg::PostmanLeavesTail;
}

}  // namespace

// One step a tick while he lives; the wrap from step 31 to 1 keeps him in room 17.
// Reads and writes game.PostmanStep.
void Postman() {
  if (game.PostmanDead != 0) return;
  int old = game.PostmanStep;
  if (!game.PostmanRoute.Holds(old)) {  // a step off his round: back to the sorting office
    game.PostmanStep = 1;
    return;
  }
  game.PostmanStep = static_cast<Byte>(old == 31 ? 1 : old + 1);
  const int from = game.PostmanRoute[old], to = game.PostmanRoute[game.PostmanStep];
  ReportCharacterMove(from, to, msg::PostmanArrives, ArrivingTail(from, to), msg::PostmanLeaves,
                      LeavingTail(from, to));
  if (old == 31 && game.CurrentRoom == room::PostOffice) text::PrintLine(msg::PostmanEndOfRound);
}

}  // namespace kob::story
