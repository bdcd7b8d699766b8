// The whole state of the program in four single instances:
//   game   - everything SAVE writes, in the save file's order (reset by a new game,
//            except TrollGone);
//   play   - the play variables of one game that are not saved;
//   run    - what lives for the whole program run (colours, printer, history, file names);
//   loaded - the tables read once per run from KOB.000.
// A new game or a test starts by assigning fresh structs; there is no other hidden state.
#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "core/pstring.h"
#include "core/sights.h"
#include "core/table.h"

namespace kob {

using Byte = std::uint8_t;
using RoomTable = Table<Byte, 1, 50>;    // one byte per room
using ObjectTable = Table<Byte, 1, 45>;  // one byte per object

inline constexpr int kRoomCount = 50;
inline constexpr int kObjectCount = 45;
inline constexpr Byte kIntroRoom = 51;   // CurrentRoom during the intro
inline constexpr Byte kNoRoomYet = 255;  // PreviousRoom before the first description

// ObjectHeld values.
inline constexpr Byte kNotHeld = 0, kCarried = 1, kWorn = 3, kBuried = 4, kGoneForGood = 9;

// What the player has met in this game: where he has stood, which ways out he has seen listed
// and taken, the things he has carried or seen in a lit room, and the obstacles he has come
// up against. HINT's questions and Alan's map read it; nothing in the rules does. It is kept
// after the save file's 199 lines, where a build that knows nothing of it stops reading.
struct MetRecord {
  RoomTable RoomVisited{};  // kNotVisited, kVisitedInTheDark or kVisitedLit
  RoomTable ExitsSeen{};    // a bit per direction, north (bit 0) to out (bit 7): listed there
  RoomTable ExitsTaken{};   // the same bits: the player has gone that way out of the room
  ObjectTable ObjectMet{};  // 1 = carried, or seen lying in a lit room
  Table<Byte, 1, kSightCount> Sights{};  // 1 = that obstacle met (core/sights.h)

  friend bool operator==(const MetRecord&, const MetRecord&) = default;
};

// RoomVisited values; a room seen lit stays lit however dark it is the next time.
inline constexpr Byte kNotVisited = 0, kVisitedInTheDark = 1, kVisitedLit = 2;

struct GameState {
  Byte BallBurst = 0;     // 1 = the balloon has been burst
  Byte CarrotEaten = 0;   // 0 none; 1..14 ticks of night sight since the carrot was eaten
  Byte AlanState = 1;     // 0 away, 1 with the player, 3 left behind (returns in room 40)
  Byte BombDug = 0;       // 1 = the bomb has been dug up in room 21
  Byte MilkState = 0;     // 0 unmilked, 1 milk given, 3 after the transport, 4 cheese given
  Byte TailorStage = 0;   // 0; 255 uniform handed over; 254 after the lever; 253 card deal done
  Byte PostmanStep = 1;   // 1..31 into PostmanRoute
  Byte DayClock = 0;      // ticks of the day, 0..119; 96 and above is night
  Byte CurrentRoom = 42;  // the player's room (51 during the intro)
  PString<255> PostmanName{" "};   // the dead postman's random name; one blank before
  Byte CardInserted = 0;           // 1 = the card is in the slot of room 31
  Byte WalrusWolfGone = 0;         // 1 = the walrus and the wolf have left room 7
  Byte TailorState = 0;            // 0 in his shop, 1 away, 255 gone for good
  Byte GorillaRoom = 0;            // his room while walking; before that, the cucumber-bought flag
  Byte GorillaStep = 0;            // 0 room 24, 1 room 1, 30 room 30, 49..67 his route
  Byte OiledFlag = 0;              // 1 = the lever of room 28 has been oiled
  Byte Room37Boom = 0;             // 1 = the danger of room 38 has been removed
  Byte GuardStep = 0;              // 1..18 illness counter; 19..58 the guard's route
  Byte BoxerCount = 0;             // ticks in room 29 while the boxer is there
  Byte BoxerState = 0;             // 0 boxer in 29; 1 gone; 2..6 the room-19 sequence; 7 finished
  Byte RainState = 0;              // 0 dry, 255 rain began this turn, 1 raining
  Byte AlanAttacks = 0;            // attacks on Alan; the second ends the game
  Byte SlideCount = 0;             // arrivals in room 23 straight down the slide
  Byte PreviousRoom = kNoRoomYet;  // the room in which the last description ended
  Byte BodyTimer = 0;              // ticks since the postman was killed, 0..10
  Byte MavisWandering = 0;         // 1 = Mavis follows the player
  Byte MavisRoom = 11;             // the cow's room
  Byte PostmanDead = 0;            // 1 = the postman has been killed
  Byte SeedInMouth = 0;            // 1 = the seed is in the player's mouth
  Byte GorillaState = 0;           // hatch of room 23: 0 not found, 1 shut, 2 open, 4 forced open
  Byte ErnieState = 0;             // 0 waiting, 1 after the first gift, 2 gone
  Byte PirateState = 0;            // 0 in room 48, 1 gone
  Byte ThiefState = 0;             // 0 waits in room 50, 3 hold-up, 1 paid off for good
  Byte GuardRoom = 0;              // 0 not about, 1 first visit to room 23 made, >1 his patrol room
  Byte TripwireSprung = 0;         // 1 = the tripwire between rooms 30 and 32 went off
  Byte TrollGone = 0;              // 1 = the password was said in room 36; survives a new game
  PString<255> DoorWord{"00"};     // the word that opens room 27; "00" = not made yet
  Table<Byte, 1, 40> PuzzleScore{};  // points per puzzle; the score is their sum
  ObjectTable ObjectRoom{};          // 0 in no room; 51 and 52 are hidden places
  ObjectTable ObjectHeld{};          // 0, 1 carried, 3 worn, 4 buried (body), 9 gone (body)
  // The variable exit tables; west, in and out never change (world/map.h).
  RoomTable ExitNorth{}, ExitSouth{}, ExitEast{}, ExitUp{}, ExitDown{};
  Table<Byte, 1, 31> PostmanRoute{};  // his circuit; PULL in room 28 changes steps 7..12
  PString<80> SafeText;               // stands for line 3 of room 32's description
  PString<80> BalloonText;            // stands for the description of object 4

  friend bool operator==(const GameState&, const GameState&) = default;  // UNDO's tests
};

struct PlayState {
  Byte Handled = 1;  // 0 nobody took it, 1 handled, 98 direction awaited, 2..7 retort
  bool GameOver = false;
  bool Caught = false;       // the game ended in the dock with the postman's body, not in a death
  bool EventsArmed = false;  // random room events may run (no description just printed)
  bool QuestionPending = false;
  Byte ItObject = 0;               // what IT and THEM stand for; 0 (or 255) = nothing
  std::int16_t CommandObject = 0;  // carried object named in the command; -1 dealt with
  PString<255> CommandLine;
  PString<4> VerbKey;
  PString<15> FirstWord;  // the first typed word, upper case
  PString<15> EchoWord;   // the same, lower case, for the not-understood reply
  Byte CommandLength = 0;
  Byte ThiefTimer = 0;                     // turns towards the next possible hold-up, 0..5
  Byte GuardAlerted = 0;                   // 1 = the guard has seen the body
  Byte ClockHour = 10, ClockMinute = 0;    // derived from DayClock every tick
  PString<255> LastCharacterWord{"ALAN"};  // what HIM stands for
  PString<255> CharacterName;              // article and name of the character matched last
  Byte CarryLimitHit = 0;
  bool StatusClear = false;                // the next status line clears its row first
  Table<PString<19>, 1, 45> ObjectName{};  // adjective + noun, built at every new game
  // What the player has met this game (MetRecord above): the one play variable that is
  // kept, beside the save file's lines, and taken back by UNDO with the command that met it.
  MetRecord Met{};
  Byte RoomAtLastPrompt = 0;  // where the last prompt found the player: the way he took from it
  // What AGAIN repeats: the last command given to the game. UNDO puts it back with the rest,
  // so after UNDO it is the command before the one taken back.
  PString<255> LastCommand;
  // The dead ends already told, a bit per row of world/dead_ends.h (bit 0 for row 1): each is
  // said once, and UNDO takes the telling back with the command that made it.
  std::uint64_t DeadEndsTold = 0;

  friend bool operator==(const PlayState&, const PlayState&) = default;  // UNDO's tests
};

struct RunState {
  // The colour roles, from KOB.CFG.
  Byte BackgroundColour = 0;
  Byte TextColour = 7;
  Byte StatusBackground = 1;
  Byte StatusTextColour = 7;
  Byte HighlightColour = 15;
  // The printer.
  Byte WrapColumn = 80;  // 80 on the title and help screens, 70 in play
  Byte LineCount = 0;    // lines since the last pause
  // The command history: entry 10 is the newest.
  Table<PString<80>, 1, 10> CommandHistory{};
  Byte HistoryIndex = 1;
  // Start-up.
  sys::DateTime StartTime{};
  PString<255> SaveFileName;
  bool DataLoaded = false;
  bool Autosave = false;  // keep the game after every turn (a person at the keyboard)
  // Say when the game can no longer be won (off with --unforgiving).
  bool TellDeadEnds = true;
  bool UsaPlayer = false;
  PString<19> TrollPassword;  // kept scrambled; ReverseShiftDown gives the word
  PString<13> AuthorLine;
  // The next variant of each line that comes in several (text/variants.h), by role.
  Table<Byte, 1, 12> VariantTurn{};
  // The remarks shown lately (text/recent_lines.h): the turn count, from 1, and for each
  // table of remarks and each of its lines the turn in which it was last shown (0: never).
  std::uint32_t RemarkTurn = 1;
  Table<Table<std::uint32_t, 1, 20>, 1, 7> RemarkShownAt{};
};

struct LoadedTables {
  Table<PString<50>, 1, 14> IntroText{};
  Table<PString<45>, 1, 10> MavisRemarks{};
  Table<PString<25>, 1, 8> ErnieRemarks{};
  Table<PString<40>, 1, 12> PirateRemarks{};
  Table<PString<58>, 1, 7> Room25Remarks{};
  Table<PString<40>, 1, 6> Room49Remarks{};
  Table<PString<54>, 1, 19> AlanRemarks{};
  Table<Table<PString<80>, 1, 3>, 1, 50>
      RoomText{};                                 // use RoomLine(): room 32 line 3 is game state
  Table<PString<80>, 1, 45> ObjectDescription{};  // use ObjectText(): object 4 is game state
};

extern GameState game;
extern PlayState play;
extern RunState run;
extern LoadedTables loaded;

// A room's description line, with the safe of room 32 taken from the game state.
std::string_view RoomLine(int room, int line);
// An object's description, with the balloon taken from the game state.
std::string_view ObjectText(int object);

}  // namespace kob
