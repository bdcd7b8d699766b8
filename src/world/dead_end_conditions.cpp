// The conditions of the dead ends. Each holds only where the game can truly no longer be
// won: a dead end missed costs the player a warning, one told wrongly costs him the game he
// gives up on.
#include "world/dead_end_conditions.h"

#include "core/state.h"
#include "kob/names.h"
#include "world/puzzles.h"
#include "world/reach.h"

namespace kob::world::dead_end {
namespace {

// The pig's depths under the cellar floor: one DIG brings it up a layer.
constexpr int kBuriedShallow = 51, kBuriedDeep = 52;

bool Between(int value, int low, int high) {
  return value >= low && value <= high;
}

// The cell, the button room, the dungeon and the glacier's foot, the nest and the glacier:
// the only way out of them all is the ring in the dungeon, pulled where the player can see.
bool BelowTheCell(int room) {
  return Between(room, room::PaddedCell, room::OnTheGlacier);
}

bool Carried(int object) {
  return game.ObjectHeld[object] == kCarried;
}

bool TermiteOnTheCliff() {
  return game.ExitNorth[room::CliffTop] == 0;
}

bool NeedleOnTheIsland() {
  return TermiteOnTheCliff() && game.ObjectRoom[object::Needle] == room::LakeIsland;
}

// The pig still buried under the cellar, or dug up and lying there.
bool PigInTheCellar() {
  const int at = game.ObjectRoom[object::Pig];
  return at == room::PiratesCellar || at == kBuriedShallow || at == kBuriedDeep;
}

bool PigStillBuried() {
  const int at = game.ObjectRoom[object::Pig];
  return at == kBuriedShallow || at == kBuriedDeep;
}

// Only the pig, given to the thief, brings the carrot; on the dark island nothing can be
// picked up before the carrot has been eaten.
bool PigLost() {
  return OutOfReach(object::Pig) || game.ObjectRoom[object::Pig] == room::LakeIsland;
}

// Carried, or lying where the player can fetch it in time for the thief.
bool TicketStepToHand(int object) {
  const int at = game.ObjectRoom[object];
  return !OutOfReach(object) && at != room::TopOfTheRock && at != room::LakeIsland;
}

// The champers can only be drunk in the tailor's shop, and the shop's one door is on
// Temperance Corner, where the statue pours away any champers carried into the street.
bool ChampersToHand() {
  return game.ObjectRoom[object::Champers] == room::TailorsShop ||
         (Carried(object::Champers) && game.CurrentRoom == room::TailorsShop);
}

// The Tube needs the card in its lower slot; after the lever the caves are shut off from the
// beach, so a card for it must already be in the caves.
bool CardInTheCaves() {
  const int at = game.ObjectRoom[object::Card];
  return Carried(object::Card) || Between(at, room::SandyCave, room::LeverCave) ||
         at == room::LakeShore || at == room::TubeStation ||
         (at == room::PiratesCellar && game.ExitDown[room::SandyCave] == room::PiratesCellar &&
          game.PirateState == 1);
}

// A light the player in the cell, the button room or below the glacier can still get at.
bool LightWithinReach() {
  const int torch = game.ObjectRoom[object::Torch];
  const int gristle = game.ObjectRoom[object::Gristle];
  const bool nestReachable = Between(game.CurrentRoom, room::BuzzardsNest, room::OnTheGlacier) ||
                             Carried(object::Gristle) ||
                             Between(gristle, room::PaddedCell, room::LookoutRock);
  return Carried(object::Torch) || Between(torch, room::PaddedCell, room::LookoutRock) ||
         (Between(torch, room::BuzzardsNest, room::OnTheGlacier) && nestReachable) ||
         game.CarrotEaten != 0 || Carried(object::Carrot);
}

// The button room and the rooms below it are reached only through the wand's trapdoor.
bool WandToHand() {
  const int at = game.ObjectRoom[object::Wand];
  return !OutOfReach(object::Wand) &&
         !(Between(at, room::ButtonRoom, room::OnTheGlacier) && !BelowTheCell(game.CurrentRoom));
}

bool BothGone(int object, int partner) {
  return OutOfReach(object) && OutOfReach(partner);
}

// The carrot must still come down from the thief's rock, or the pig bring it there.
bool CarrotStillToFetch() {
  return game.ObjectRoom[object::Carrot] == room::TopOfTheRock ||
         (game.PuzzleScore[puzzle::EatCarrot] == 0 && Gone(object::Carrot) && !PigLost());
}

}  // namespace

// The cell has no door: only the wand, waved with Alan there, opens the trapdoor.
bool ShutInTheCell() {
  return game.CurrentRoom == room::PaddedCell && !Carried(object::Wand) &&
         game.ObjectRoom[object::Wand] != room::PaddedCell;
}

// From the cell down to the glacier the only way back to the town is the dungeon's ring, and
// PULL needs light.
bool NoLight() {
  return BelowTheCell(game.CurrentRoom) && !LightWithinReach() && !ShutInTheCell();
}

// Every button of the button room wants the wand's trance to reach it.
bool WandGone() {
  return !WandToHand() && !AxeInHand();
}

// The last button pressed drops the player down the slide into the dark dungeon, and the
// carrot's night sight can never last from the island to there. On the thief's rock the
// torch is out of reach until he leaves, and before the lever there is no other light for
// the pig in the cellar, which he must have first.
bool TorchGone() {
  return !AxeInHand() &&
         (OutOfReach(object::Torch) ||
          (ThiefKeepsIt(object::Torch) && game.ExitDown[room::LeverCave] == 0 && PigInTheCellar()));
}

// The pirate leaves his cellar for the tape alone, and until he has gone nothing there can be
// taken; the thief keeps the tape until he leaves for good, after the pig.
bool TapeGone() {
  return game.PirateState == 0 && (OutOfReach(object::Tape) || ThiefKeepsIt(object::Tape) ||
                                   game.ObjectRoom[object::Tape] == room::LakeIsland);
}

// Mavis gives milk once; after that MILK wastes her or gives cheese.
bool MilkWasted() {
  return game.BoxerState == 0 && game.MilkState != 0 && OutOfReach(object::Milk);
}

// The bout cannot start without the corner stool, and Ernie's chair is the only one.
bool ChairGone() {
  return game.BoxerState <= 1 && OutOfReach(object::Chair);
}

// The Rounds Bell ends the bout only when the boxer calls for round four; once he has had it,
// it never rings for him again, and round five is the end of the player.
bool BoutOverrun() {
  return game.BoxerState == 6;
}

// The Rounds Bell and every button of the button room kill a player without rubber gloves.
bool GlovesGone() {
  return game.BoxerState >= 1 && OutOfReach(object::Gloves) && !AxeInHand();
}

// The cliff top's din kills without earmuffs, and it lies between the guardroom and
// everything beyond.
bool EarmuffsGone() {
  return game.BoxerState == 7 && OutOfReach(object::Earmuffs) &&
         (TermiteOnTheCliff() || !Between(game.CurrentRoom, room::Headland, room::InsideTheCraft));
}

// The aqualung is the tailor's to give, and nobody else's.
bool TailorGone() {
  return game.TailorState == 255 && game.TailorStage != 253;
}

// The glacier and the thief's rock can only be climbed in boots.
bool BootsGone() {
  const bool medicineOnTheGlacier =
      game.WalrusWolfGone == 0 && game.ObjectRoom[object::Medicine] == room::OnTheGlacier;
  return (medicineOnTheGlacier || CarrotStillToFetch()) && BootsLost();
}

// There is one bottle of gripe water, and only the buzzards carry anybody to it.
bool GlacierOutOfReach() {
  return game.WalrusWolfGone == 0 && OutOfReach(object::Medicine);
}

// The cucumber must be bought before anything can pay for it but the money.
bool MoneyGone() {
  return game.ExitSouth[room::Sewer] == 0 && game.GorillaRoom == 0 && OutOfReach(object::Money);
}

// The walrus and the wolf pay with the bluefish only for their medicine.
bool ZooEmpty() {
  return game.WalrusWolfGone == 1 && game.PuzzleScore[puzzle::MedicineForGorilla] == 0;
}

// Each coloured button swaps the one thing for the other, never for nothing.
bool PinkGone() {
  return game.OiledFlag == 0 && BothGone(object::Carnation, object::Oil);
}

bool RedGone() {
  return game.ExitSouth[room::BlueCave] != room::PaintedCave &&
         BothGone(object::Flag, object::Spoon);
}

// The card is wanted in the Tube's slot and then by the tailor for his aqualung.
bool BlueGone() {
  return game.PuzzleScore[puzzle::MedicineForGorilla] != 0 &&
         BothGone(object::Bluefish, object::Card) &&
         (game.CardInserted == 0 || game.TailorStage != 253);
}

bool YellowGone() {
  return game.ExitNorth[room::TrollsCave] == 0 && BothGone(object::Balloon, object::Axe);
}

// The greengrocer sells his one cucumber once.
bool GreenGone() {
  return game.ExitSouth[room::Sewer] == 0 && game.GorillaRoom == 1 &&
         BothGone(object::Cucumber, object::Key);
}

// The lever shuts the caves off from the beach; the magic word does not reach underground,
// and the rats will not leave the guardroom's door without cheese, which the Tube makes.
bool ShutInTheCaves() {
  return game.ExitDown[room::LeverCave] == room::LakeShore && game.CardInserted == 0 &&
         !CardInTheCaves();
}

// Only the bell makes Mavis follow into the Tube, which churns her milk to cheese.
bool BellGone() {
  return game.ExitEast[room::LakeShore] == 0 && game.MilkState < 3 && game.MavisWandering == 0 &&
         OutOfReach(object::Bell);
}

// Mavis gives cheese once.
bool CheeseGone() {
  return game.ExitEast[room::LakeShore] == 0 && game.MilkState == 4 && OutOfReach(object::Cheese);
}

// One spade digs the bomb and the pig; on the thief's rock it stays until after the pig.
bool SpadeGone() {
  const bool lost =
      OutOfReach(object::Spade) ||
      ((ThiefKeepsIt(object::Spade) || game.ObjectRoom[object::Spade] == room::LakeIsland) &&
       PigStillBuried());
  return lost && (game.BombDug == 0 || PigStillBuried());
}

// Ernie guards his pitch until the telegram and then the skates send him home.
bool ErnieStuck() {
  return game.PostmanDead == 1 && game.ErnieState < 2 &&
         ((game.ErnieState == 0 && OutOfReach(object::Telegram)) || OutOfReach(object::Skates));
}

// There is one bomb, and only it opens the safe.
bool BombGone() {
  return game.BombDug == 1 && game.PuzzleScore[puzzle::BombDownSlide] == 0 &&
         OutOfReach(object::Bomb);
}

// Only the mirror turns the laser back into its turret.
bool MirrorGone() {
  return game.PuzzleScore[puzzle::BombDownSlide] != 0 && game.Room37Boom == 0 &&
         OutOfReach(object::Mirror);
}

// The thief leaves for good only for the ticket, which only the champers' seed grows; the
// carrot on his rock waits for him to go.
bool NoTicket() {
  return game.ThiefState != 1 && !ChampersToHand() && game.SeedInMouth == 0 &&
         !TicketStepToHand(object::Seed) && !TicketStepToHand(object::Ticket);
}

// The thief holds nobody up once he has his ticket, and only he turns the pig into a carrot.
bool ThiefLeftTooSoon() {
  return game.ThiefState == 1 && !PigLost() && NeedleOnTheIsland();
}

// The carrot's night sight is the only light the island will ever have.
bool CarrotLost() {
  const int carrotAt = game.ObjectRoom[object::Carrot];
  const bool carrotLost = Gone(object::Carrot) || SealedInTheNest(object::Carrot) ||
                          (carrotAt == room::PoliceStation && UniformLost()) ||
                          carrotAt == room::LakeIsland;
  return NeedleOnTheIsland() && game.PuzzleScore[puzzle::EatCarrot] == 0 && carrotLost && PigLost();
}

bool CarrotTooSoon() {
  return TermiteOnTheCliff() && DarkOnTheIsland(object::Needle);
}

// Nobody swims out to the island without the aqualung.
bool AqualungGone() {
  const bool lost =
      OutOfReach(object::Aqualung) || (game.ObjectRoom[object::Aqualung] == room::LakeIsland &&
                                       game.CurrentRoom != room::LakeIsland);
  return game.TailorStage == 253 && NeedleOnTheIsland() && lost;
}

// The balloon bursts once, and only the needle bursts it.
bool NeedleGone() {
  return TermiteOnTheCliff() && game.ObjectRoom[object::Needle] != room::LakeIsland &&
         OutOfReach(object::Needle);
}

// The termite flees one bang, and the balloon has only the one in it.
bool BalloonBurstElsewhere() {
  return game.BallBurst == 1 && TermiteOnTheCliff();
}

}  // namespace kob::world::dead_end
