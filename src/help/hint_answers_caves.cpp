// The last hints of the questions met in the Kob and under the town: the padded cell and its
// buttons, the caves from the sewer to the lake, the guardroom, the headland and the craft.
#include <string>

#include "help/hint_answers.h"
#include "help/hints.h"
#include "kob/msg/hints.h"
#include "kob/names.h"
#include "world/map.h"

namespace kob::help {

using namespace ask;

bool ask::Listed(char key) {
  for (const HintQuestion* q : OpenQuestions())
    if (q->key == key) return true;
  return false;
}

std::string ask::InCapitals(std::string_view word) {
  const std::size_t first = word.find_first_not_of(' ');
  const std::size_t last = word.find_last_not_of(' ');
  std::string upper(first == std::string_view::npos ? "" : word.substr(first, last - first + 1));
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

namespace {

// The card has been in the slot of the Tube Station: the Tube runs both ways from then on.
bool TubeRuns() {
  return game.CardInserted != 0;
}

}  // namespace

// The wand, with Alan in the cell, opens the trapdoor; below it the way on ends in the dark
// dungeon. Out of the cell, the way in.
Paragraphs AnswerCell() {
  if (!Here(room::PaddedCell)) return AnswerInvoices();
  Paragraphs out;
  if (!With(object::Wand) || (!With(object::Torch) && game.CarrotEaten == 0)) {
    out.emplace_back(With(object::Wand) ? msg::HintCellNoTorch : msg::HintCellNoWand);
    out.emplace_back(msg::HintTooLate);
    return out;
  }
  out.emplace_back(game.AlanState == 1 ? msg::HintCellWave : msg::HintCellWaitForAlan);
  return out;
}

namespace {

// Button k takes object k from its room and leaves object k + 5, or the other way round.
constexpr int kColourRooms[] = {
    0, room::PinkParlour, room::ClubLobby, room::BlueCave, room::CustomersLoo, room::SlideHouse};
constexpr std::string_view kColourWords[] = {"", "PINK", "RED", "BLUE", "YELLOW", "GREEN"};
constexpr std::string_view kColourThings[] = {"",
                                              msg::HintButtonsPink,
                                              msg::HintButtonsRed,
                                              msg::HintButtonsBlue,
                                              msg::HintButtonsYellow,
                                              msg::HintButtonsGreen};

// What button k gives has been had: it lies somewhere, is carried, or has been used up.
bool Swapped(int k) {
  return !Nowhere(k + 5) || MetThing(k + 5);
}

// Its thing lies in its room and what it gives is nowhere: a press swaps them.
bool ReadyToPress(int k) {
  return game.ObjectRoom[k] == kColourRooms[k] && !With(k) && Nowhere(k + 5);
}

}  // namespace

// Each button swaps a thing of its colour lying in the room of its colour; the gloves keep
// the player alive.
Paragraphs AnswerButtons() {
  Paragraphs out;
  if (!Worn(object::Gloves))
    out.emplace_back(With(object::Gloves) ? msg::HintButtonsWearGloves
                                          : msg::HintButtonsFetchGloves);
  std::string ready;
  for (int k = 1; k <= 5; ++k) {
    if (!ReadyToPress(k)) continue;
    ready += ready.empty() ? std::string(msg::HintButtonsReady) : std::string(", ");
    ready += "PRESS ";
    ready += kColourWords[k];
  }
  if (!ready.empty()) out.push_back(ready + ".");
  bool toDo = false;
  for (int k = 1; k <= 5; ++k) {
    if (ReadyToPress(k) || Swapped(k)) continue;
    out.emplace_back(kColourThings[k]);
    toDo = true;
  }
  if (toDo) out.emplace_back(msg::HintButtonsThen);
  return out;
}

// The key reaches the sewer down the loo, since Grog takes it in his cave; the fruit opens
// the way to the sewer and the loo cures it.
Paragraphs AnswerSewer() {
  Paragraphs out;
  const bool ill = game.GuardStep > 0 && game.GuardStep < 18;
  if (ill) out.emplace_back(msg::HintSewerIll);
  const Byte key = game.ObjectRoom[object::Key];
  const bool keyInTheSewer = key == room::Sewer && !With(object::Key);
  if (!keyInTheSewer && !(With(object::Key) && Here(room::Sewer))) {
    if (Nowhere(object::Key)) {
      out.emplace_back(msg::HintSewerKeyFrom);
    } else if (!With(object::Key)) {
      out.emplace_back(msg::HintSewerFetchKey);
    }
    out.emplace_back(msg::HintSewerFlush);
  }
  if (game.ExitSouth[room::FruitCave] == 0)
    out.emplace_back(LeverPulled() ? msg::HintSewerFruitNoWayBack : msg::HintSewerFruit);
  if (With(object::Key) && Here(room::Sewer)) {
    out.emplace_back(msg::HintSewerUnlockNow);
  } else if (keyInTheSewer && Here(room::Sewer)) {
    out.emplace_back(msg::HintSewerTakeAndUnlock);
  } else {
    out.emplace_back(msg::HintSewerUnlock);
  }
  return out;
}

// The spoon of the red button across the pillars.
Paragraphs AnswerForce() {
  Paragraphs out;
  if (Nowhere(object::Spoon)) {
    out.emplace_back(msg::HintForceSpoonFrom);
  } else if (!With(object::Spoon)) {
    out.emplace_back(msg::HintForceFetchSpoon);
  }
  out.emplace_back(msg::HintForceFuse);
  return out;
}

// Yitshak's word, bought with Alan's story.
Paragraphs AnswerDoor() {
  if (game.DoorWord == "00") return {std::string(msg::HintDoorSell)};
  std::string say(msg::HintDoorSay);
  say += InCapitals(game.DoorWord.View());
  say += msg::HintDoorSayTail;
  return {say};
}

namespace {

// The card can be had from the caves once the lever has shut the beach cave: with the
// player, known to the Tube's slot, or lying somewhere below.
bool CardWithinReach() {
  const Byte card = game.ObjectRoom[object::Card];
  const bool inTheCaves =
      card >= room::SandyCave && card <= room::TubeStation && card != room::BoxingRing;
  return With(object::Card) || TubeRuns() || inTheCaves;
}

}  // namespace

// Oil, and the card for the Tube before the pull, which shuts the way back to the beach.
Paragraphs AnswerLever() {
  Paragraphs out;
  if (game.OiledFlag == 0) {
    if (Nowhere(object::Oil)) {
      out.emplace_back(msg::HintLeverOilFrom);
    } else if (!With(object::Oil)) {
      out.emplace_back(msg::HintLeverFetchOil);
    }
    out.emplace_back(msg::HintLeverOil);
  }
  if (!CardWithinReach()) out.emplace_back(msg::HintLeverCardFirst);
  out.emplace_back(msg::HintLeverPull);
  return out;
}

// Mavis's second pint, after the Tube has churned her, is cheese; the rats follow its smell.
Paragraphs AnswerRats() {
  Paragraphs out;
  if (With(object::Cheese)) {
    out.emplace_back(msg::HintRatsDrop);
    return out;
  }
  if (game.MilkState == 4) {
    if (Nowhere(object::Cheese)) {
      out.emplace_back(msg::HintRatsCheeseGone);
      out.emplace_back(msg::HintTooLate);
      return out;
    }
    out.emplace_back(msg::HintRatsFetchCheese);
    out.emplace_back(msg::HintRatsDrop);
    return out;
  }
  if (game.MilkState == 3) {
    const bool mavisHere = game.MavisRoom == game.CurrentRoom && Here(room::LakeShore);
    out.emplace_back(mavisHere ? msg::HintRatsMilkHere : msg::HintRatsBringMavis);
    return out;
  }
  if (game.MilkState == 0) out.emplace_back(msg::HintRatsMilkFirst);
  if (!TubeRuns()) out.emplace_back(msg::HintRatsTube);
  if (game.GorillaStep == 1) out.emplace_back(msg::HintRatsGrog);
  out.emplace_back(msg::HintRatsChurn);
  return out;
}

namespace {

// The swim that sets Grog off is the postman's body's only way to vanish: it waits until the
// body lies buried under a shut hatch, or has gone.
bool PostmanNotReadyForGrog() {
  if (game.GorillaStep >= 49) return false;
  const Byte body = game.ObjectHeld[object::Body];
  if (body == kGoneForGood) return false;
  return !(body == kBuried && game.GorillaState == 1);
}

// The carrot's night sight, the only light on the island, which the torch never reaches.
void NightSightForTheIsland(Paragraphs& out) {
  if (With(object::Carrot)) {
    out.emplace_back(msg::HintSwimEat);
  } else if (game.ObjectRoom[object::Carrot] == room::TopOfTheRock) {
    const bool thiefGone = game.ThiefState == 1;
    out.emplace_back(thiefGone ? msg::HintSwimFetchCarrot : msg::HintSwimCarrotOnTheRock);
    out.emplace_back(msg::HintSwimEat);
  } else if (game.ObjectRoom[object::Carrot] != 0) {
    out.emplace_back(msg::HintSwimFetchTheCarrot);
    out.emplace_back(msg::HintSwimEat);
  } else if (!Solved(35)) {
    out.emplace_back(Listed('L') ? msg::HintSwimFindCarrot : msg::HintSwimFindCarrotUnmet);
    out.emplace_back(msg::HintSwimEat);
  }
}

// Out on the island: the needle while night sight lasts, or the carrot's sight first.
void OnTheIsland(Paragraphs& out) {
  if (game.CarrotEaten != 0) {
    out.emplace_back(msg::HintSwimTakeNeedle);
  } else if (With(object::Carrot)) {
    out.emplace_back(msg::HintSwimEatHere);
  } else {
    out.emplace_back(msg::HintSwimTooDarkHere);
  }
}

}  // namespace

// The aqualung for the card, night sight from the carrot, the needle from the island's tree
// and the torch from the shore; but not before the postman's body is ready for Grog.
Paragraphs AnswerSwim() {
  Paragraphs out;
  const bool needleTaken = game.ObjectRoom[object::Needle] != room::LakeIsland;
  if (!needleTaken && Solved(35) && game.CarrotEaten == 0 && !With(object::Carrot)) {
    out.emplace_back(msg::HintSwimCarrotSpent);
    out.emplace_back(msg::HintTooLate);
    return out;
  }
  if (game.TailorStage != 253) {
    if (game.TailorState == 255) {
      out.emplace_back(msg::HintSwimNoAqualung);
      out.emplace_back(msg::HintTooLate);
      return out;
    }
    if (!TubeRuns() && RoomKind[game.CurrentRoom] == kUnderground)
      out.emplace_back(msg::HintSwimTube);
    if (!With(object::Card) && game.ObjectRoom[object::Card] == room::TubeStation)
      out.emplace_back(msg::HintSwimCardFromSlot);
    out.emplace_back(msg::HintSwimBuy);
  }
  if (Here(room::LakeIsland)) {
    if (!needleTaken) OnTheIsland(out);
    out.emplace_back(msg::HintSwimFromIsland);
    return out;
  }
  if (PostmanNotReadyForGrog())
    out.emplace_back(Listed('S') ? msg::HintSwimPostmanFirst : msg::HintSwimPostmanAskAlan);
  if (world::Carried(object::Body)) out.emplace_back(msg::HintSwimBody);
  if (game.TailorStage == 253 && !With(object::Aqualung))
    out.emplace_back(msg::HintSwimFetchAqualung);
  out.emplace_back(msg::HintSwimWear);
  if (!needleTaken) NightSightForTheIsland(out);
  out.emplace_back(msg::HintSwimGo);
  return out;
}

// The postman's name, from his paper, once his body is gone for good.
Paragraphs AnswerGuard() {
  if (game.PostmanDead == 0) return {std::string(msg::HintGuardPostmanFirst)};
  Paragraphs out;
  if (game.ObjectHeld[object::Body] != kGoneForGood) out.emplace_back(msg::HintGuardBodyFirst);
  std::string say(msg::HintGuardSay);
  say += InCapitals(game.PostmanName.View());
  say += msg::HintGuardSayTail;
  out.push_back(say);
  return out;
}

// The bomb of Ernie's pitch, rolled down the stairwell.
Paragraphs AnswerSafe() {
  Paragraphs out;
  if (!With(object::Bomb)) {
    if (game.BombDug != 0) {
      out.emplace_back(msg::HintSafeFetchBomb);
    } else {
      out.emplace_back(Listed('K') ? msg::HintSafeBombFrom : msg::HintSafeBombAskErnie);
    }
  }
  if (game.ExitUp[room::Guardroom] == 0) out.emplace_back(msg::HintSafeStairs);
  out.emplace_back(msg::HintSafeDrop);
  return out;
}

// The earmuffs of the bout, the balloon of the Promenade and the needle of the island.
Paragraphs AnswerTermite() {
  Paragraphs out;
  if (game.BallBurst != 0) {
    out.emplace_back(msg::HintTermiteBalloonGone);
    out.emplace_back(msg::HintTooLate);
    return out;
  }
  if (!Worn(object::Earmuffs)) {
    if (With(object::Earmuffs)) {
      out.emplace_back(msg::HintTermiteWearEarmuffs);
    } else if (MetThing(object::Earmuffs)) {
      out.emplace_back(msg::HintTermiteFetchEarmuffs);
    } else {
      const bool boxerAsked = Listed('G') || Listed('R');
      out.emplace_back(boxerAsked ? msg::HintTermiteWinEarmuffs : msg::HintTermiteFindEarmuffs);
    }
  }
  if (!With(object::Balloon)) out.emplace_back(msg::HintTermiteFetchBalloon);
  if (!With(object::Needle))
    out.emplace_back(MetThing(object::Needle) ? msg::HintTermiteFetchNeedle
                                              : msg::HintTermiteFindNeedle);
  out.emplace_back(msg::HintTermitePop);
  return out;
}

// The password of the brochure; then the axe of the yellow button for the rotting door.
Paragraphs AnswerTroll() {
  Paragraphs out;
  if (game.TrollGone == 0) out.emplace_back(msg::HintTrollSay);
  if (Nowhere(object::Axe)) {
    out.emplace_back(msg::HintTrollAxeFrom);
  } else if (!With(object::Axe)) {
    out.emplace_back(msg::HintTrollFetchAxe);
  }
  out.emplace_back(msg::HintTrollChop);
  return out;
}

// The Mayor's mirror, out of his safe, waved at the beam.
Paragraphs AnswerLaser() {
  Paragraphs out;
  if (!With(object::Mirror))
    out.emplace_back(Nowhere(object::Mirror) || game.ObjectRoom[object::Mirror] == 51
                         ? msg::HintLaserFromSafe
                         : msg::HintLaserFetchMirror);
  out.emplace_back(msg::HintLaserWave);
  return out;
}

Paragraphs AnswerCraft() {
  return {std::string(msg::HintCraftPress)};
}

}  // namespace kob::help
