// The condition of each row of the table of dead ends (world/dead_end_table.cpp), one pure
// query of the game state each. data/WORLD.md ("Dead ends") says why each one is final.
#pragma once

namespace kob::world::dead_end {

bool ShutInTheCell();
bool NoLight();
bool WandGone();
bool TorchGone();
bool TapeGone();
bool MilkWasted();
bool ChairGone();
bool BoutOverrun();
bool GlovesGone();
bool EarmuffsGone();
bool TailorGone();
bool BootsGone();
bool GlacierOutOfReach();
bool MoneyGone();
bool ZooEmpty();
bool PinkGone();
bool RedGone();
bool BlueGone();
bool YellowGone();
bool GreenGone();
bool ShutInTheCaves();
bool BellGone();
bool CheeseGone();
bool SpadeGone();
bool ErnieStuck();
bool BombGone();
bool MirrorGone();
bool NoTicket();
bool ThiefLeftTooSoon();
bool CarrotLost();
bool CarrotTooSoon();
bool AqualungGone();
bool NeedleGone();
bool BalloonBurstElsewhere();

}  // namespace kob::world::dead_end
