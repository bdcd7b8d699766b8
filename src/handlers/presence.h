// Who is here: one test per person or group, made on the player's room and the characters'
// state, changing nothing. Every handler that answers for somebody asks here first, so the
// thief, the tailor, Grog and the guard are never in a room by one handler's reckoning and
// out of it by another's.
#pragma once

namespace kob::handlers {

bool PostmanWalksHere();   // his round passes through this room at this step, alive or dead
bool PostmanHere();        // ... and he is alive
bool AlanHere();           // Alan is with the player
bool ThiefHere();          // holding the player up, or waiting at the clifftop
bool MavisHere();          // Mavis (and the cows) are in this room
bool GorillaHere();        // Grog: in the fruit cave, resting, or on his rounds
bool PirateHere();         // in the cellar of room 48 until he leaves
bool RatsHere();           // swarming on the shore until the cheese lures them off
bool ErnieHere();          // at his deckchairs on the beach until he leaves
bool ElvesHere();          // Yitshak and the elves in their shop
bool GuardOnPatrolHere();  // the security guard walking his rounds
bool GuardInRoom32Here();  // the guard barring the way up in room 32
bool TailorHere();         // in his shop, unless away or gone for good
bool WalrusAndWolfHere();  // the two at the zoo's gate until they leave
bool TermiteHere();        // at the cliff top until the bang frightens it off
bool TrollHere();          // at the bridge, and in his tunnel until he goes
bool BoxerHere();          // Kid Sparky in the ring, until the milk sends him off
bool SergeantHere();       // the desk sergeant behind his counter in the police station

}  // namespace kob::handlers
