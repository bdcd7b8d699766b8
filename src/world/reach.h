// Whether a thing can still be had: gone for good, or lying where the player can never come
// for it again. Pure queries of the game state, for the table of dead ends.
#pragma once

namespace kob::world {

// The object is in no room and not with the player: eaten, given away, broken, tidied off,
// swapped by a button (its partner may bring it back), or not made yet.
bool Gone(int object);

// The uniform that lets the player into the police station was handed over and is now gone,
// or lies inside the station itself, where nobody without it gets in.
bool UniformLost();

// The climbing boots are gone or lie where no boots-less player can fetch them: on the
// thief's rock or the glacier, in the police station without a uniform, in the sealed nest,
// on the dark island.
bool BootsLost();

// The object lies in the buzzards' nest or on the glacier below it while the player is
// elsewhere, and no gristle is left to fly him up there again.
bool SealedInTheNest(int object);

// The object lies on the lake's island, which is pitch dark for ever once the carrot's one
// spell of night sight has been used up.
bool DarkOnTheIsland(int object);

// The thief sits on his rock and keeps whatever lies there until he has left for good.
bool ThiefKeepsIt(int object);

// The object can never be had again: gone, or in the police station without a uniform, in
// the sealed nest, on the dark island, or on the thief's rock with no boots to climb it.
bool OutOfReach(int object);

// The Long Tunnel's rotting door is chopped, or the termite is gone and the axe is there for
// the taking: the last button of the button room has been pressed, and with it the last
// need of the gloves, the wand and the dungeon's slide.
bool AxeInHand();

}  // namespace kob::world
