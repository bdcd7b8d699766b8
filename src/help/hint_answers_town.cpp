// The last hints of the questions met in the town and at the start: the dungeon, the animals,
// the police, the tailor's champers, the boxer and his bout, Ernie, the thief, the pirate.
#include <string>

#include "help/hint_answers.h"
#include "kob/msg/hints.h"
#include "kob/names.h"

namespace kob::help {

using namespace ask;

namespace {

// The boxer's bout: 1 his stool awaited, 2 to 4 a round to go in for, 5 calling for round
// four, 6 for round five, 7 over.
constexpr Byte kAwaitingStool = 1, kCallingForFour = 5, kCallingForFive = 6;

}  // namespace

// The way out is the chains, which only a light shows.
Paragraphs AnswerDungeon() {
  Paragraphs out;
  if (!With(object::Torch)) out.emplace_back(msg::HintDungeonFetch);
  out.emplace_back(msg::HintDungeonPull);
  return out;
}

// From the town to the foot of the glacier: the slide under the cell and the dungeon.
std::string_view ask::TheWayBackToTheGlacier() {
  if (Solved(6)) return msg::HintBuzzardsWayBackAgain;
  return Listed('D') ? msg::HintBuzzardsWayBack : msg::HintBuzzardsAskAlan;
}

// The buzzards want the zoo's gristle, and it is the only way up to their nest, so it comes
// back down from there with the player unless he can stand on the ice. The foot of the glacier
// is reached from the town only by the slide under the cell and through the dungeon.
Paragraphs AnswerBuzzards() {
  Paragraphs out;
  const bool metGristle = MetThing(object::Gristle);
  if (!With(object::Gristle))
    out.emplace_back(metGristle ? msg::HintBuzzardsFetch : msg::HintBuzzardsFind);
  const bool inTheStartArea =
      game.CurrentRoom >= room::Dungeon && game.CurrentRoom <= room::OnTheGlacier;
  if (!(inTheStartArea && With(object::Gristle))) {
    out.emplace_back(TheWayBackToTheGlacier());
  }
  out.emplace_back(metGristle ? msg::HintBuzzardsDrop : msg::HintBuzzardsDropThem);
  if (!Worn(object::Boots)) out.emplace_back(msg::HintBuzzardsKeepGristle);
  return out;
}

Paragraphs AnswerMilk() {
  return {std::string(msg::HintMilk3)};
}

// The magic word takes the player to the cell, where the wand and Alan open the way on; the
// way on ends in the dark dungeon, so the torch comes too. In the cell, the cell's answer.
Paragraphs AnswerInvoices() {
  if (Here(room::PaddedCell)) return AnswerCell();
  Paragraphs out;
  if (!With(object::Wand))
    out.emplace_back(MetThing(object::Wand) ? msg::HintInvoicesWand : msg::HintInvoicesFindWand);
  if (!With(object::Torch)) out.emplace_back(msg::HintInvoicesTorch);
  out.emplace_back(msg::HintInvoicesSay);
  return out;
}

// The uniform is the tailor's gift on the first visit; a cow or the body sends him off.
Paragraphs AnswerPolice() {
  Paragraphs out;
  const bool giftGiven = game.TailorStage != 0;
  if (!giftGiven && game.TailorState == 255) {
    out.emplace_back(msg::HintPoliceNoUniform);
    out.emplace_back(msg::HintTooLate);
    return out;
  }
  if (!giftGiven) {
    out.emplace_back(world::RoomMet(room::TailorsShop) ? msg::HintPoliceTailor
                                                       : msg::HintPoliceFindTailor);
  } else if (!With(object::Uniform)) {
    out.emplace_back(msg::HintPoliceFetchUniform);
  }
  out.emplace_back(MetThing(object::Boots) ? msg::HintPoliceBoots : msg::HintPoliceLostProperty);
  return out;
}

// The champers is drunk in the shop; the party scatters all the player has about him, the
// seed comes out with SPIT and grows wherever there is sky.
Paragraphs AnswerChampers() {
  Paragraphs out;
  if (!Solved(36)) {
    if (With(object::Milk)) out.emplace_back(msg::HintChampersKeepMilk);
    if (With(object::Tape)) out.emplace_back(msg::HintChampersKeepTape);
    out.emplace_back(msg::HintChampersDrink);
  }
  out.emplace_back(game.SeedInMouth != 0 || !Solved(36) ? msg::HintChampersSpit
                                                        : msg::HintChampersTakeSeed);
  return out;
}

// The milk on the ring's floor; there is only the one pint.
Paragraphs AnswerBoxer() {
  Paragraphs out;
  if (!With(object::Milk)) {
    if (game.MilkState == 0) {
      out.emplace_back(world::RoomMet(room::CowMeadow) ? msg::HintBoxerMilkMavis
                                                       : msg::HintBoxerMilkCow);
    } else if (Nowhere(object::Milk)) {
      out.emplace_back(msg::HintBoxerMilkGone);
      out.emplace_back(msg::HintTooLate);
      return out;
    } else {
      out.emplace_back(msg::HintBoxerFetchMilk);
    }
  }
  out.emplace_back(msg::HintBoxerDrop);
  return out;
}

// The card goes once into the slot of the lower station.
Paragraphs AnswerTube() {
  Paragraphs out;
  if (!MetThing(object::Card)) {
    out.emplace_back(msg::HintTubeNoCard);
  } else if (!With(object::Card)) {
    out.emplace_back(msg::HintTubeFetchCard);
  }
  out.emplace_back(msg::HintTubeInsert);
  return out;
}

Paragraphs AnswerPray() {
  return {std::string(msg::HintPray2)};
}

// The chair is the boxer's stool before it is anybody's seat.
Paragraphs AnswerChair() {
  if (game.BoxerState >= kCallingForFive) return {std::string(msg::HintChairSit)};
  return {std::string(Solved(5) ? msg::HintChairWait : msg::HintChairWaitForStool)};
}

// Ernie goes home with his telegram and his skates, which are in the postman's sack; then
// his pitch can be dug. The bomb that comes up must not be dropped.
Paragraphs AnswerErnie() {
  Paragraphs out;
  if (game.ErnieState == 0) {
    if (game.PostmanDead == 0) {
      out.emplace_back(msg::HintErniePostman);
    } else if (!With(object::Telegram) || !With(object::Skates)) {
      out.emplace_back(msg::HintErnieFetchPost);
    }
    out.emplace_back(msg::HintErnieGive);
  } else if (game.ErnieState == 1) {
    if (!With(object::Skates)) out.emplace_back(msg::HintErnieFetchSkates);
    out.emplace_back(msg::HintErnieGiveSkates);
  }
  if (!With(object::Spade)) out.emplace_back(msg::HintErnieFetchSpade);
  out.emplace_back(msg::HintErnieDig);
  return out;
}

namespace {

// The ticket comes of the champers, whose own question tells how once it is listed.
std::string_view WhereTheTicketIs() {
  if (MetThing(object::Ticket)) return msg::HintThiefFetchTicket;
  return Listed('F') ? msg::HintThiefTicketFrom : msg::HintThiefTicketFromShop;
}

// The carrot comes only out of the pig, which he smashes in a hold-up: so the pig must go to
// him before the ticket, after which there are no more hold-ups.
void PigBeforeTicket(Paragraphs& out, bool heldUpNow) {
  const Byte pig = game.ObjectRoom[object::Pig];
  if (!With(object::Pig)) {
    if (pig > kRoomCount) {
      out.emplace_back(world::RoomMet(room::PiratesCellar) ? msg::HintThiefDigPig
                                                           : msg::HintThiefFindPig);
    } else {
      out.emplace_back(msg::HintThiefFetchPig);
    }
  }
  out.emplace_back(heldUpNow && With(object::Pig) ? msg::HintThiefPigNow : msg::HintThiefPig);
  if (!With(object::Ticket)) out.emplace_back(WhereTheTicketIs());
  out.emplace_back(msg::HintThiefTicketAfter);
}

bool CarrotStillInThePig() {
  return game.ObjectRoom[object::Carrot] == 0 && !With(object::Carrot) && !Solved(35) &&
         !Nowhere(object::Pig);
}

}  // namespace

Paragraphs AnswerThief() {
  Paragraphs out;
  const bool heldUpNow = game.ThiefState == 3;
  if (heldUpNow) out.emplace_back(msg::HintThiefNow);
  if (With(object::Milk)) out.emplace_back(msg::HintThiefMilk);
  if (CarrotStillInThePig()) {
    PigBeforeTicket(out, heldUpNow);
    return out;
  }
  if (!With(object::Ticket)) out.emplace_back(WhereTheTicketIs());
  out.emplace_back(heldUpNow && With(object::Ticket) ? msg::HintThiefTicketNow
                                                     : msg::HintThiefTicket);
  return out;
}

// The spade finds the hatch, the crowbar opens it.
Paragraphs AnswerHatch() {
  Paragraphs out;
  if (!With(object::Spade)) out.emplace_back(msg::HintHatchFetchSpade);
  out.emplace_back(msg::HintHatchDig);
  out.emplace_back(With(object::Crowbar) ? msg::HintHatchCrowbar : msg::HintHatchFetchCrowbar);
  return out;
}

Paragraphs AnswerBell() {
  return {std::string(msg::HintBellRing)};
}

// The tape for the pirate; it lies in the dungeon until taken, and dropped it is gone.
Paragraphs AnswerPirate() {
  Paragraphs out;
  if (!With(object::Tape)) {
    const Byte where = game.ObjectRoom[object::Tape];
    if (where == 0) {
      out.emplace_back(msg::HintPirateTapeGone);
      out.emplace_back(msg::HintTooLate);
      return out;
    }
    if (where != room::Dungeon) {
      out.emplace_back(msg::HintPirateFetchTape);
    } else {
      const bool cellKnown = Listed('D') || Solved(6);
      out.emplace_back(cellKnown ? msg::HintPirateFromDungeon : msg::HintPirateFromDungeonAskAlan);
    }
  }
  out.emplace_back(msg::HintPirateGive);
  return out;
}

// The medicine of the glacier for the walrus and the wolf.
Paragraphs AnswerZoo() {
  Paragraphs out;
  if (!With(object::Medicine))
    out.emplace_back(MetThing(object::Medicine) ? msg::HintZooFetchMedicine
                                                : msg::HintZooFindMedicine);
  out.emplace_back(msg::HintZooGive);
  return out;
}

// How many more rides the slide has in it: the third arrival breaks it, and a cow or a dead
// postman breaks it at once.
Paragraphs AnswerSlide() {
  if (game.ExitDown[room::SlideHouse] == 0) return {std::string(msg::HintSlideBroken)};
  Paragraphs out{std::string(msg::HintSlideRickety)};
  if (game.SlideCount == 0) out.emplace_back(msg::HintSlideTwoLeft);
  if (game.SlideCount == 1) out.emplace_back(msg::HintSlideOneLeft);
  if (game.SlideCount >= 2) out.emplace_back(msg::HintSlideNoneLeft);
  return out;
}

namespace {

// The stool in the slide house, before the first bell.
bool PlaceTheChair(Paragraphs& out) {
  const bool inTheSlideHouse =
      game.ObjectRoom[object::Chair] == room::SlideHouse && !With(object::Chair);
  if (inTheSlideHouse) return true;
  if (Nowhere(object::Chair)) {
    out.emplace_back(msg::HintBoutNoChair);
    out.emplace_back(msg::HintTooLate);
    return false;
  }
  if (!With(object::Chair))
    out.emplace_back(MetThing(object::Chair) ? msg::HintBoutFetchChair : msg::HintBoutFindChair);
  out.emplace_back(msg::HintBoutChair);
  return true;
}

void WearTheGloves(Paragraphs& out) {
  if (Worn(object::Gloves)) return;
  out.emplace_back(With(object::Gloves) ? msg::HintBoutWearGloves : msg::HintBoutFetchGloves);
}

}  // namespace

// The Rounds Bell starts the bout with the chair in the slide house; three rounds, and the
// bell again while he calls for the fourth.
Paragraphs AnswerBout() {
  Paragraphs out;
  const Byte state = game.BoxerState;
  if (state == kCallingForFive) {
    out.emplace_back(msg::HintBoutLost);
    out.emplace_back(msg::HintTooLate);
    return out;
  }
  if (state == kAwaitingStool && !PlaceTheChair(out)) return out;
  WearTheGloves(out);
  if (state == kCallingForFour) {
    out.emplace_back(msg::HintBoutNow);
    return out;
  }
  if (state == kAwaitingStool) out.emplace_back(msg::HintBoutStart);
  if (state <= 2) out.emplace_back(msg::HintBoutThreeRounds);
  if (state == 3) out.emplace_back(msg::HintBoutTwoRounds);
  if (state == 4) out.emplace_back(msg::HintBoutOneRound);
  out.emplace_back(msg::HintBoutEnd);
  return out;
}

}  // namespace kob::help
