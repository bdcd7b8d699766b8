// The obstacles that the player can come up against, by number: what HINT's questions wait
// for when a room or a thing is not enough (the troll has spoken, the padded cell is seen
// from inside). The game's rules mark them in the play's record of what was met; only HINT
// reads them.
#pragma once

namespace kob {

inline constexpr int kSightCount = 64;  // room for more: a record keeps all 64

// Each value is a slot of MetRecord::Sights and a digit of its line in the save file: a value
// never changes its meaning once a build has been released.
// The values run from 1.
enum class Sight : int {
  HeardOfAlansCell = 1,     // Alan or Yitshak told of the magic word that leads to the cell
  TurnedAwayByPolice = 2,   // the desk sergeant put the player out of the police station
  TubeWithoutPower = 3,     // the Tube's button pressed while no card has been in its slot
  HeardTheDrownedBell = 4,  // the quarter to three in the streets, or Alan on St Grizzle's
  ErnieMindsHisPitch = 5,   // Ernie forbade digging, or spoke of his pitch or of his mum
  HeldUpByTheThief = 6,     // the thief waded ashore for one of the player's things
  PostmanWanted = 7,        // somebody told what the postman carries about with him
  GrogTookTheKey = 8,       // Grog carried the key back to the Sandy Cave
  TrollSpoke = 9,           // the troll's welcome: nobody passes without the password
  SlidOffTheGlacier = 10,   // the ice sent the player sliding back down to the hillside
  TermiteHeard = 11,        // the din of the cliff top came down the stairwell
};

}  // namespace kob
