// The questions of HINT, as data: a row per question, in the order of their keys and of
// data/text/hints.txt, with the obstacle that brings each one up.
#include "help/hint_questions.h"

#include "help/hint_answers.h"
#include "kob/msg/hints.h"
#include "kob/names.h"
#include "world/met.h"
#include "world/where.h"

namespace kob::help {

namespace {

using namespace msg;
using world::Seen;

// A room whose own text shows its obstacle counts once the player has seen it lit.
bool SeenLit(int room) {
  // A room counts if its visit record says it was seen lit, or if the player stands in it now and
  // it is not dark; a room entered only in the dark does not count while the player is elsewhere.
  return play.Met.RoomVisited[room] == kVisitedLit ||
         (game.CurrentRoom == room && !world::IsDark());
}

// Object counterpart of SeenLit for the tests below, with no light condition: it defers wholly to
// world::ObjectMet.
bool Thing(int object) {
  return world::ObjectMet(object);
}

// When each question comes up: the obstacle itself, met.
bool InTheDungeon() {
  // RoomMet rather than SeenLit, so the dungeon question comes up even when the player has only
  // been there in the dark.
  return world::RoomMet(room::Dungeon);
}
bool BuzzardsSeen() {
  return SeenLit(room::FootOfGlacier);
}
bool MavisSeen() {
  return SeenLit(room::CowMeadow);
}
// Either hearing of the cell or having met the padded cell itself brings the invoices question up.
bool CellHeardOf() {
  return Seen(Sight::HeardOfAlansCell) || world::RoomMet(room::PaddedCell);
}
bool PoliceMet() {
  return Seen(Sight::TurnedAwayByPolice) || world::RoomMet(room::PoliceStation);
}
bool ChampersSeen() {
  return Thing(object::Champers);
}
bool BoxerSeen() {
  return SeenLit(room::BoxingRing);
}
// Trying the Tube without power brings the question up as well as seeing the station lit, so it
// can appear before the station is ever seen.
bool TubeTried() {
  return Seen(Sight::TubeWithoutPower) || SeenLit(room::TubeStation);
}
bool ChurchHeardOf() {
  return Seen(Sight::HeardTheDrownedBell);
}
bool ChairSeen() {
  return Thing(object::Chair);
}
bool ErnieMet() {
  // Meeting Ernie at his pitch, or meeting either his telegram or his skates, is enough.
  return Seen(Sight::ErnieMindsHisPitch) || Thing(object::Telegram) || Thing(object::Skates);
}
bool ThiefMet() {
  return Seen(Sight::HeldUpByTheThief) || SeenLit(room::TopOfTheRock);
}
bool HollowSandSeen() {
  return SeenLit(room::SandyCave);
}
bool BellSeen() {
  return Thing(object::Bell);
}
bool PirateSeen() {
  return SeenLit(room::PiratesCellar);
}
bool PoorlyAnimalsSeen() {
  return SeenLit(room::MolveraneZoo);
}
bool SlideSeen() {
  return SeenLit(room::SlideHouse);
}
bool BoxerFled() {
  // True once puzzle slot 5, the boxer question's slot in the table, has a nonzero score; the bout
  // question stays hidden until then.
  return game.PuzzleScore[5] != 0;
}
bool PostmanMet() {
  // A dead postman counts on its own, so the postman question appears even if none of the sights
  // or the guardroom has been met.
  return Seen(Sight::PostmanWanted) || Seen(Sight::ErnieMindsHisPitch) ||
         SeenLit(room::Guardroom) || game.PostmanDead != 0;
}
bool GlacierMet() {
  // Meeting the medicine is enough, so the glacier question can come up before the glacier has
  // been seen.
  return Seen(Sight::SlidOffTheGlacier) || Thing(object::Medicine) || SeenLit(room::OnTheGlacier);
}
bool InTheCell() {
  return world::RoomMet(room::PaddedCell);
}
bool ButtonsSeen() {
  return SeenLit(room::ButtonRoom);
}
bool SewerDoorMet() {
  return SeenLit(room::Sewer) || Seen(Sight::GrogTookTheKey);
}
bool ForcefieldSeen() {
  return SeenLit(room::BlueCave);
}
bool PaintedDoorSeen() {
  return SeenLit(room::PaintedCave);
}
bool LeverSeen() {
  return SeenLit(room::LeverCave);
}
bool LakeSeen() {
  return SeenLit(room::LakeShore);
}
bool GuardroomSeen() {
  return SeenLit(room::Guardroom);
}
bool TermiteHeard() {
  return Seen(Sight::TermiteHeard) || world::RoomMet(room::CliffTop);
}
bool TrollMet() {
  // The troll's cave seen lit counts only once TrollGone is set; while the troll is still there,
  // only his speech brings the question up.
  return Seen(Sight::TrollSpoke) || (game.TrollGone != 0 && SeenLit(room::TrollsCave));
}
bool BeamSeen() {
  return SeenLit(room::LongTunnel);
}
bool CraftSeen() {
  // Either the landing ground or the craft's inside, seen lit, brings the craft question up.
  return SeenLit(room::LandingGround) || SeenLit(room::InsideTheCraft);
}

// What answers a question besides its slots.
bool BoutOver() {
  // 7 is the bout's last step, the one AnswerBout's counting never reaches, so the bout question
  // then counts as answered without a slot of its own.
  return game.BoxerState == 7;
}
bool BodyGone() {
  // The postman question counts as answered once the body is gone for good, besides its slot 27.
  return game.ObjectHeld[object::Body] == kGoneForGood;
}

// clang-format off
constexpr HintQuestion kQuestions[] = {
  {'A', HintDungeonQ,  {HintDungeon1, HintDungeon2},   AnswerDungeon,  {1},   InTheDungeon},
  {'B', HintBuzzardsQ, {HintBuzzards1, HintBuzzards2}, AnswerBuzzards, {9},   BuzzardsSeen},
  {'C', HintMilkQ,     {HintMilk1, HintMilk2},         AnswerMilk,     {2},   MavisSeen},
  {'D', HintInvoicesQ, {HintInvoices1, HintInvoices2}, AnswerInvoices, {6},   CellHeardOf},
  {'E', HintPoliceQ,   {HintPolice1, HintPolice2},     AnswerPolice,   {4, 12}, PoliceMet},
  {'F', HintChampersQ, {HintChampers1, HintChampers2}, AnswerChampers, {36, 37, 38}, ChampersSeen},
  {'G', HintBoxerQ,    {HintBoxer1, HintBoxer2},       AnswerBoxer,    {5},   BoxerSeen},
  {'H', HintTubeQ,     {HintTube1, HintTube2},         AnswerTube,     {28},  TubeTried},
  {'I', HintPrayQ,     {HintPray1, {}},                AnswerPray,     {18},  ChurchHeardOf},
  {'J', HintChairQ,    {HintChair1, HintChair2},       AnswerChair,    {19},  ChairSeen},
  {'K', HintErnieQ,    {HintErnie1, HintErnie2},       AnswerErnie,    {31, 32, 7}, ErnieMet},
  {'L', HintThiefQ,    {HintThief1, HintThief2},       AnswerThief,    {39},  ThiefMet},
  {'M', HintHatchQ,    {HintHatch1, HintHatch2},       AnswerHatch,    {8},   HollowSandSeen},
  {'N', HintBellQ,     {HintBell1, HintBell2},         AnswerBell,     {30},  BellSeen},
  {'O', HintPirateQ,   {HintPirate1, HintPirate2},     AnswerPirate,   {29},  PirateSeen},
  {'P', HintZooQ,      {HintZoo1, HintZoo2},           AnswerZoo,      {11},  PoorlyAnimalsSeen},
  {'Q', HintSlideQ,    {HintSlide1, HintSlide2},       AnswerSlide,    {},    SlideSeen},
  {'R', HintBoutQ,     {HintBout1, HintBout2},         AnswerBout,     {},    BoxerFled, BoutOver},
  {'S', HintPostmanQ,  {HintPostman1, HintPostman2},   AnswerPostman,  {27},  PostmanMet, BodyGone},
  {'T', HintGlacierQ,  {HintGlacier1, HintGlacier2},   AnswerGlacier,  {10},  GlacierMet},
  {'U', HintCellQ,     {HintCell1, HintCell2},         AnswerCell,     {6},   InTheCell},
  {'V', HintButtonsQ,  {HintButtons1, HintButtons2},   AnswerButtons,  {13, 15, 16, 25, 28}, ButtonsSeen},
  {'W', HintSewerQ,    {HintSewer1, HintSewer2},       AnswerSewer,    {15, 33}, SewerDoorMet},
  {'X', HintForceQ,    {HintForce1, HintForce2},       AnswerForce,    {16},  ForcefieldSeen},
  {'Y', HintDoorQ,     {HintDoor1, HintDoor2},         AnswerDoor,     {17},  PaintedDoorSeen},
  {'Z', HintLeverQ,    {HintLever1, HintLever2},       AnswerLever,    {13},  LeverSeen},
  {'1', HintRatsQ,     {HintRats1, HintRats2},         AnswerRats,     {3, 21}, LakeSeen},
  {'2', HintSwimQ,     {HintSwim1, HintSwim2},         AnswerSwim,     {20, 34, 35}, LakeSeen},
  {'3', HintGuardQ,    {HintGuard1, HintGuard2},       AnswerGuard,    {22},  GuardroomSeen},
  {'4', HintSafeQ,     {HintSafe1, HintSafe2},         AnswerSafe,     {23},  GuardroomSeen},
  {'5', HintTermiteQ,  {HintTermite1, HintTermite2},   AnswerTermite,  {24},  TermiteHeard},
  {'6', HintTrollQ,    {HintTroll1, HintTroll2},       AnswerTroll,    {25},  TrollMet},
  {'7', HintLaserQ,    {HintLaser1, HintLaser2},       AnswerLaser,    {26},  BeamSeen},
  {'8', HintCraftQ,    {HintCraft1, HintCraft2},       AnswerCraft,    {40},  CraftSeen},
};
// clang-format on

}  // namespace

std::span<const HintQuestion> HintQuestions() {
  // The span views the static table, so it stays valid for the whole run; its order is the order
  // of the keys, A to Z and then 1 to 8.
  return kQuestions;
}

// Finds the row for a key such as the ones AnswerPostman and ask::TheWayBackToTheGlacier pass to
// Listed; all 34 keys are distinct, so the first match is the only one.
const HintQuestion* QuestionOfKey(char key) {
  for (const HintQuestion& q : kQuestions) {
    if (q.key == key) return &q;
  }
  // A key with no row, such as a lowercase letter or '9', gives null, which each caller must check
  // before use.
  return nullptr;
}

}  // namespace kob::help
