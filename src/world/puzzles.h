// The names of the 40 slots of PuzzleScore, one per puzzle, with the slot's number as the
// value: game.PuzzleScore[puzzle::PullLever] = 80. The comment gives the points the puzzle
// earns; a slot earns them once, by assignment, however often the puzzle is done.
#pragma once

namespace kob::puzzle {

inline constexpr int LeaveStartRoom = 1;       // 10: PULL in the dungeon
inline constexpr int FirstMilking = 2;         // 25: MILK, and the milk comes
inline constexpr int SecondMilking = 3;        // 25: MILK again, and the cheese comes
inline constexpr int TailorsGift = 4;          // 25: the uniform, on first arrival at the tailor's
inline constexpr int MilkForBoxer = 5;         // 50: DROP the milk in the boxing ring
inline constexpr int WandTrapdoor = 6;         // 75: WAVE the wand in the padded cell, Alan there
inline constexpr int DigUpBomb = 7;            // 50: DIG on the beach
inline constexpr int DigUpHatch = 8;           // 50: DIG in the sandy cave
inline constexpr int GristleForBuzzards = 9;   // 75: DROP the gristle at the foot of the glacier
inline constexpr int TakeMedicine = 10;        // 55: GET the medicine
inline constexpr int MedicineForGorilla = 11;  // 65: GIVE the medicine in the zoo
inline constexpr int TakeBoots = 12;           // 25: GET the boots
inline constexpr int PullLever = 13;           // 80: PULL the oiled lever
inline constexpr int NeverAwarded = 14;        //  0: no puzzle earns this slot
inline constexpr int UnlockSewerDoor = 15;     // 100: OPEN or UNLOCK with the key in the sewer
inline constexpr int FuseForcefield = 16;      // 75: FUSE with the spoon in the blue cave
inline constexpr int SayDoorWord = 17;         // 75: SAY the door word in the painted cave
inline constexpr int Pray = 18;                // 40: PRAY
inline constexpr int SitOnChair = 19;          // 40: SIT on the chair
inline constexpr int SwimBack = 20;            // 75: SWIM from the island back to the shore
inline constexpr int CheeseOnShore = 21;       // 100: the cheese on the lake shore, its east way shut
inline constexpr int SayPostmanName = 22;      // 100: SAY the postman's name in the guardroom
inline constexpr int BombDownSlide = 23;       // 100: DROP the bomb in the painted stairwell
inline constexpr int BurstBalloon = 24;        // 100: POP the balloon on the cliff top
inline constexpr int ChopTrollDoor = 25;       // 30: CHOP with the axe in the troll's cave
inline constexpr int MirrorBoom = 26;          // 60: WAVE the mirror in the long tunnel
inline constexpr int KillPostman = 27;         // 50: ATTACK that kills the postman
inline constexpr int InsertCard = 28;          // 10: INSERT the card at the tube station
inline constexpr int TapeForPirate = 29;       // 75: GIVE the tape to the pirate
inline constexpr int RingBell = 30;            // 50: RING, or WAVE the bell, carrying it
inline constexpr int TelegramForErnie = 31;    // 70: GIVE the telegram to Ernie
inline constexpr int SkatesForErnie = 32;      // 75: GIVE the skates to Ernie
inline constexpr int IllInLoo = 33;            // 50: reach the loo while ill
inline constexpr int CardForTailor = 34;       // 75: GIVE the card to the tailor
inline constexpr int EatCarrot = 35;           // 75: EAT the carrot
inline constexpr int DrinkChampers = 36;       // 40: DRINK the champers at the tailor's
inline constexpr int SpitSeed = 37;            // 60: SPIT the seed
inline constexpr int PlantSeed = 38;           // 60: PLANT the seed
inline constexpr int TicketForThief = 39;      // 40: GIVE the ticket to the thief
inline constexpr int Win = 40;                 // 20: PRESS in the craft without Alan; QUIT asks nothing

inline constexpr int kPuzzleCount = 40;

}  // namespace kob::puzzle
