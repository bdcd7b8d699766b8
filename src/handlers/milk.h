// MILK: Mavis gives milk, and after a ride in the Tube, cheese.
#pragma once

namespace kob::handlers {

// Milks Mavis where she stands with the player: milk the first time (slot 2), cheese once
// the Tube has churned her (slot 3), and cheese on the lake shore sends the rats off
// (slot 21). Reads MavisRoom and CurrentRoom; writes MilkState, the milk (22) and the
// cheese (32), ItObject and the way east of room 30.
void Milk();

}  // namespace kob::handlers
