// The questions of HINT, as data: a row per question, the same order as data/text/hints.txt.
#include "help/hint_questions.h"

#include "kob/msg/hints.h"

namespace kob::help {

namespace {

using namespace msg;

// Question, its hints, the slots that answer it, the rooms and objects that raise it, and the
// slot after which it may come up. A question without a slot is a warning: it stays.
constexpr HintQuestion kQuestions[] = {
    {HintDungeonQ, {HintDungeon1, HintDungeon2, HintDungeon3}, {1}, {42}, {}},
    {HintMilkQ, {HintMilk1, HintMilk2, HintMilk3}, {2}, {11}, {}},
    {HintPrayQ, {HintPray1, HintPray2}, {18}, {1}, {}},
    {HintBuzzardsQ, {HintBuzzards1, HintBuzzards2, HintBuzzards3}, {9}, {44}, {}},
    {HintBoxerQ, {HintBoxer1, HintBoxer2, HintBoxer3}, {5}, {29}, {}},
    {HintThiefQ, {HintThief1, HintThief2, HintThief3}, {39}, {20, 22, 50}, {}},
    {HintPoliceQ, {HintPolice1, HintPolice2, HintPolice3}, {12}, {12, 13}, {}},
    {HintGlacierQ, {HintGlacier1, HintGlacier2, HintGlacier3}, {10}, {46, 47}, {26}},
    {HintZooQ, {HintZoo1, HintZoo2, HintZoo3}, {11}, {7}, {}},
    {HintInvoicesQ, {HintInvoices1, HintInvoices2, HintInvoices3}, {6}, {1}, {}},
    {HintCellQ, {HintCell1, HintCell2, HintCell3}, {6}, {40}, {}},
    {HintButtonsQ, {HintButtons1, HintButtons2, HintButtons3}, {13, 15, 16, 25, 28}, {41}, {}},
    {HintErnieQ, {HintErnie1, HintErnie2, HintErnie3}, {7}, {21}, {}},
    {HintPostmanQ, {HintPostman1, HintPostman2, HintPostman3}, {27}, {17}, {16, 27}},
    {HintChampersQ, {HintChampers1, HintChampers2, HintChampers3}, {38}, {8}, {37}},
    {HintSlideQ, {HintSlide1, HintSlide2, HintSlide3}, {}, {19}, {}},
    {HintHatchQ, {HintHatch1, HintHatch2, HintHatch3}, {8}, {23}, {}},
    {HintPirateQ, {HintPirate1, HintPirate2, HintPirate3}, {29}, {48}, {}},
    {HintSewerQ, {HintSewer1, HintSewer2, HintSewer3}, {15}, {25}, {10}},
    {HintForceQ, {HintForce1, HintForce2, HintForce3}, {16}, {26}, {}},
    {HintDoorQ, {HintDoor1, HintDoor2, HintDoor3}, {17}, {27}, {}},
    {HintLeverQ, {HintLever1, HintLever2, HintLever3}, {13}, {28}, {}},
    {HintRatsQ, {HintRats1, HintRats2, HintRats3}, {21}, {30}, {}},
    {HintTubeQ, {HintTube1, HintTube2, HintTube3}, {28}, {1, 31}, {}},
    {HintSwimQ, {HintSwim1, HintSwim2, HintSwim3}, {20}, {30}, {}},
    {HintGuardQ, {HintGuard1, HintGuard2, HintGuard3}, {22}, {32}, {}},
    {HintSafeQ, {HintSafe1, HintSafe2, HintSafe3}, {23}, {32}, {}},
    {HintBoutQ, {HintBout1, HintBout2, HintBout3}, {24}, {19}, {15}, 5},
    {HintTermiteQ, {HintTermite1, HintTermite2, HintTermite3}, {24}, {33, 34}, {}},
    {HintTrollQ, {HintTroll1, HintTroll2, HintTroll3}, {25}, {35, 36}, {}},
    {HintLaserQ, {HintLaser1, HintLaser2, HintLaser3}, {26}, {37}, {}},
    {HintCraftQ, {HintCraft1, HintCraft2, HintCraft3}, {40}, {38, 39}, {}},
};

}  // namespace

std::span<const HintQuestion> HintQuestions() {
  return kQuestions;
}

}  // namespace kob::help
