// The last hints of the postman, whose body must vanish for good before the guard goes on his
// round, and of the glacier, whose only way up is the buzzards.
#include <string>

#include "help/hint_answers.h"
#include "kob/msg/hints.h"
#include "kob/names.h"
#include "world/map.h"

namespace kob::help {

using namespace ask;

namespace {

// Grog's steps (GorillaStep): 0 at home in his cave, 1 in the Tube's cubicle in the square, 30
// on the lake shore, 49 to 62 on his way to the hatch, from 63 in the cellar.
constexpr Byte kGrogInTheSquare = 1, kGrogSetOff = 49, kGrogAtTheCellar = 63;

// The hatch of the Sandy Cave (GorillaState).
constexpr Byte kHatchShut = 1, kHatchOpen = 2, kHatchForced = 4;

bool PigDugUp() {
  return game.ObjectRoom[object::Pig] <= kRoomCount;
}

bool HaveTheAqualung() {
  return game.TailorStage == 253;  // the card deal done: the aqualung is the player's
}

bool GuardOnHisRound() {
  return game.GuardRoom > 1;
}

// The name on the postman's paper, as the guard wants it said.
std::string SayTheName(std::string_view lead, std::string_view tail) {
  std::string words(lead);
  words += InCapitals(game.PostmanName.View());
  words += tail;
  return words;
}

// What must be ready before the blow, so that the body is under the cellar floor in time.
void MakeReady(Paragraphs& out) {
  Paragraphs missing;
  if (game.CardInserted == 0) missing.emplace_back(msg::HintPostmanReadyTube);
  if (game.PirateState == 0) missing.emplace_back(msg::HintPostmanReadyPirate);
  if (game.GorillaState != kHatchOpen && game.GorillaState != kHatchForced)
    missing.emplace_back(msg::HintPostmanReadyHatch);
  if (!PigDugUp()) missing.emplace_back(msg::HintPostmanReadyPig);
  if (!HaveTheAqualung()) missing.emplace_back(msg::HintPostmanReadyAqualung);
  if (missing.empty()) return;
  out.emplace_back(msg::HintPostmanReady);
  out.insert(out.end(), missing.begin(), missing.end());
}

// Grog sits in the Tube's cubicle in the square after the lever until the player steps out of
// the square: the Tube will not go while he is in it.
void GrogOutOfTheCubicle(Paragraphs& out) {
  if (game.GorillaStep == kGrogInTheSquare) out.emplace_back(msg::HintPostmanGrogToLake);
}

// From the shut hatch on: Grog, set off by a splash, carries the buried body away.
void GrogTidiesTheCellar(Paragraphs& out) {
  if (game.GorillaStep < kGrogSetOff) out.emplace_back(msg::HintPostmanSwim);
  if (game.GorillaStep >= kGrogSetOff) out.emplace_back(msg::HintPostmanWait);
  if (game.PostmanDead == 0) {
    out.emplace_back(msg::HintPostmanNameLater);
  } else {
    out.emplace_back(SayTheName(msg::HintPostmanNameNow, msg::HintPostmanNameNowTail));
  }
}

// The body on its way to the cellar: carried from above ground by the Tube, buried there,
// and the hatch shut over it.
void HideTheBody(Paragraphs& out) {
  const bool buried = game.ObjectHeld[object::Body] == kBuried;
  if (!buried) {
    if (!world::Carried(object::Body)) out.emplace_back(msg::HintPostmanTakeBody);
    if (RoomKind[game.CurrentRoom] != kUnderground) out.emplace_back(msg::HintPostmanCarry);
    out.emplace_back(Here(room::PiratesCellar) ? msg::HintPostmanBuryHere : msg::HintPostmanBury);
  }
  if (game.GorillaState != kHatchShut) out.emplace_back(msg::HintPostmanClose);
}

// The dead ends of the body: the search before the lever, the guard on his round, Grog past.
bool TooLate(Paragraphs& out) {
  std::string_view why;
  if (game.PostmanDead == 1 && !LeverPulled()) why = msg::HintPostmanCaughtSoon;
  if (game.PostmanDead == 1 && GuardOnHisRound()) why = msg::HintPostmanGuardOut;
  if (game.GorillaStep >= kGrogAtTheCellar)
    why = game.ObjectHeld[object::Body] == kBuried ? msg::HintPostmanGrogMissed
                                                   : msg::HintPostmanGrogGone;
  if (why.empty()) return false;
  out.emplace_back(why);
  out.emplace_back(msg::HintTooLate);
  return true;
}

}  // namespace

// The postman, felled after the lever and before Grog sets off, his body carried down the
// Tube to the cellar and buried, the hatch shut; Grog, drenched from the island, forces the
// hatch and takes the body away; only then the name, and the guard's round.
Paragraphs AnswerPostman() {
  Paragraphs out;
  if (game.PostmanDead == 0 && !LeverPulled())
    out.emplace_back(Listed('Z') ? msg::HintPostmanLeverFirst : msg::HintPostmanLeverUnseen);
  if (TooLate(out)) return out;
  GrogOutOfTheCubicle(out);
  if (game.PostmanDead == 0) {
    MakeReady(out);
    out.emplace_back(msg::HintPostmanKill);
    out.emplace_back(msg::HintPostmanCarry);
    out.emplace_back(msg::HintPostmanBury);
    out.emplace_back(msg::HintPostmanClose);
  } else {
    HideTheBody(out);
  }
  GrogTidiesTheCellar(out);
  return out;
}

// Spiked boots keep the player on the ice below the nest; the buzzards, with the gristle, are
// the only way up to the nest.
Paragraphs AnswerGlacier() {
  Paragraphs out;
  const bool upThere = Here(room::BuzzardsNest) || Here(room::OnTheGlacier);
  const bool gristleInTheNest =
      game.ObjectRoom[object::Gristle] == room::BuzzardsNest && !With(object::Gristle);
  if (Here(room::BuzzardsNest) && !Worn(object::Boots) && gristleInTheNest)
    out.emplace_back(msg::HintGlacierTakeGristle);
  if (!upThere && gristleInTheNest) {
    out.emplace_back(msg::HintGlacierNoWayUp);
    out.emplace_back(msg::HintTooLate);
    return out;
  }
  if (!With(object::Boots)) {
    out.emplace_back(msg::HintGlacierFetchBoots);
  } else if (!Worn(object::Boots)) {
    out.emplace_back(msg::HintGlacierWearBoots);
  }
  const bool inTheStartArea =
      game.CurrentRoom >= room::Dungeon && game.CurrentRoom <= room::OnTheGlacier;
  if (!inTheStartArea) {
    out.emplace_back(TheWayBackToTheGlacier());
  }
  if (!upThere || !Worn(object::Boots)) out.emplace_back(msg::HintGlacierBuzzards);
  out.emplace_back(msg::HintGlacierTake);
  return out;
}

}  // namespace kob::help
