// Attacking: the weapons that decide things first, then one rule per victim, in a fixed order.
#include "handlers/attack.h"

#include <array>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/state.h"
#include "handlers/cant_see.h"
#include "handlers/character_words.h"
#include "handlers/presence.h"
#include "kob/msg/attack.h"
#include "kob/world_text.h"
#include "parser/word_tests.h"
#include "platform/system.h"
#include "story/characters.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/map.h"
#include "world/name_letters.h"
#include "world/objects.h"

namespace kob::handlers {
namespace {

using text::PrintLine;
using text::PrintText;

constexpr int kBomb = 21, kPig = 39;

// What spills out of the postman when he falls: the telegram, the body, the skates, the ID
// paper and the sack.
constexpr std::array<int, 5> kPostmanBelongings = {16, 25, 27, 29, 30};

bool AnyOf(int target, std::initializer_list<int> characters) {
  for (int c : characters) {
    if (target == c) return true;
  }
  return false;
}

bool InRoom(std::initializer_list<int> rooms) {
  return AnyOf(game.CurrentRoom, rooms);
}

// --- The postman's name --------------------------------------------------------------------

char Consonant() {
  return NameLetters[1 + sys::Random(kConsonantCount)];
}
char Vowel() {
  return NameLetters[kFirstVowel + sys::Random(kVowelCount)];
}

// A first name of three letters and a surname of seven, each letter drawn anew.
std::string DrawName() {
  std::string name;
  name += Consonant();
  name += Vowel();
  name += Consonant();
  name += ' ';
  for (int i = 0; i < 3; ++i) {
    name += Consonant();
    name += Vowel();
  }
  name += Consonant();
  return name;
}

// A name that would make the tailor blush is drawn again from the start.
bool Unprintable(std::string_view name) {
  for (std::string_view word : {"wog", "fuc", "fuk"}) {
    if (name.find(word) != std::string_view::npos) return true;
  }
  return false;
}

void NameThePostman() {
  std::string name;
  do {
    name = DrawName();
  } while (Unprintable(name));
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  name[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[4])));
  game.PostmanName = name;
}

// --- What each victim does -----------------------------------------------------------------

// The postman flattened where his round has brought him: his name is made, his things spill
// out, and the tailor or the postmistress may be watching. A second blow finds him past
// caring.
void KillThePostman() {
  if (game.PostmanDead == 1) {
    PrintLine(msg::AttackPostmanAlreadyDead);
    return;
  }
  game.PuzzleScore[27] = 50;
  PrintText(msg::AttackPostmanFlattened);
  NameThePostman();
  game.PostmanDead = 1;
  for (int object : kPostmanBelongings) game.ObjectRoom[object] = game.CurrentRoom;
  if (TailorHere()) story::TailorSeesBody();
  if (game.CurrentRoom == 17) {
    story::Room17Alarm();
  } else {
    PrintLine("");
  }
}

// Alan forgives once.
void HitAlan() {
  game.AlanAttacks = static_cast<Byte>(game.AlanAttacks + 1);
  if (game.AlanAttacks == 1) {
    PrintText(msg::AttackAlanWarningLead);
    PrintLine(msg::AttackAlanWarning);
  }
  if (game.AlanAttacks == 2) {
    PrintLine(msg::AttackAlanZaps);
    PrintLine("Z-A-P");
    play.GameOver = true;
  }
}

void HitTheThief() {
  PrintText(msg::AttackThiefLead);
  PrintLine(msg::AttackThiefMallet);
  play.GameOver = true;
}

// Kicked, Mavis stops following and sulks where the player would least expect a cow.
void KickTheCow() {
  game.MavisWandering = 0;
  if (game.CurrentRoom != 10) {
    PrintLine(msg::AttackCowSulks);
    game.MavisRoom = 10;
  } else {
    PrintLine(msg::AttackCowBolts);
    game.MavisRoom = 1;
  }
}

void HitGrog() {
  PrintText(msg::AttackGrogHurt);
  if (game.GorillaState != 4) PrintText(msg::AttackGrogTakesNote);
  PrintLine("");
}

void HitErnie() {
  PrintLine(msg::AttackErnieUmbrella);
  play.GameOver = true;
}

void HitTheElves() {
  PrintLine(msg::AttackElvesSwarm);
  play.GameOver = true;
}

// The guard at the foot of the stairs marches the player out to the lake shore.
void HitTheGuardAtTheStairs() {
  PrintLine(msg::AttackGuardThrowsOut);
  game.CurrentRoom = 30;
  story::DescribeRoom();
}

void HitTheTailor() {
  PrintLine(msg::AttackTailorFlees);
  game.TailorState = 255;
}

void HitTheWalrusOrWolf() {
  PrintLine(msg::AttackWalrusWolfHuff);
  game.WalrusWolfGone = 1;
}

// --- The rules, one per victim, tried in this order -----------------------------------------

// Scenery that answers a blow only with a rebuke, and where it stands.
struct SceneryPlace {
  int target;
  std::array<int, 11> rooms;  // the unused places are 0, which is no room
};
constexpr SceneryPlace kScenery[] = {
    {chr::kMural, {27, 33}},
    {chr::kLoo, {18}},
    {chr::kToilet, {18}},
    {chr::kPlant, {13}},
    {chr::kSign, {16, 13, 34, 2, 4, 3, 12, 5, 25, 27, 8}},
    {chr::kTent, {21}},
    {chr::kSlide, {41}},
    {chr::kChains, {42}},
    {chr::kSewage, {25}},
    {chr::kSewer, {25}},
    {chr::kLake, {30, 49}},
    {chr::kBanner, {8, 2}},
    {chr::kHole, {23}},
    {chr::kAnemone, {50}},
    {chr::kRats, {28}},
    {chr::kElf, {29, 1, 6, 11}},
};

bool SceneryStandsHere(int target) {
  for (const SceneryPlace& place : kScenery) {
    if (place.target != target) continue;
    for (int room : place.rooms) {
      if (room != 0 && room == game.CurrentRoom) return true;
    }
  }
  return false;
}

bool WallsHere(int target) {
  return (target == chr::kWalls &&
          (InRoom({21, 25, 24, 42, 31, 27}) || RoomKind[game.CurrentRoom] == kIndoors)) ||
         (target == chr::kArchway && InRoom({25}));
}

// Every rule whose condition holds prints and acts, and each one that does finishes the
// command; so "man" can answer for the thief, Ernie and the tailor at once.
struct AttackRule {
  bool (*holds)(int target);
  void (*act)();
};
constexpr AttackRule kRules[] = {
    {[](int t) { return t == chr::kPostman && PostmanWalksHere(); }, KillThePostman},
    {[](int t) {
       return AnyOf(t, {chr::kAlan, chr::kGribbley}) && AlanHere();
     },
     HitAlan},
    {[](int t) {
       return AnyOf(t, {chr::kThief, chr::kMan}) && ThiefHere();
     },
     HitTheThief},
    {[](int t) {
       return AnyOf(t, {chr::kMavis, chr::kCows}) && MavisHere();
     },
     KickTheCow},
    {[](int t) {
       return AnyOf(t, {chr::kGorilla, chr::kGrog}) && GorillaHere();
     },
     HitGrog},
    {[](int t) {
       return AnyOf(t, {chr::kErnie, chr::kMan, chr::kAttendant}) && ErnieHere();
     },
     HitErnie},
    {[](int t) {
       return AnyOf(t, {chr::kYitshak, chr::kElf}) && ElvesHere();
     },
     HitTheElves},
    {[](int t) {
       return AnyOf(t, {chr::kSecurity, chr::kGuard}) && GuardOnPatrolHere();
     },
     [] { PrintLine(msg::AttackGuardOnPatrol); }},
    {[](int t) {
       return AnyOf(t, {chr::kSecurity, chr::kGuard}) && GuardInRoom32Here();
     },
     HitTheGuardAtTheStairs},
    {[](int t) {
       return AnyOf(t, {chr::kMan, chr::kTailor}) && TailorHere();
     },
     HitTheTailor},
    {[](int t) {
       return AnyOf(t, {chr::kWalrus, chr::kWolf}) && WalrusAndWolfHere();
     },
     HitTheWalrusOrWolf},
    {[](int t) { return t == chr::kTermite && TermiteHere(); },
     [] { PrintLine(msg::AttackTermite); }},
    {[](int t) { return t == chr::kPirate && PirateHere(); }, [] { PrintLine(msg::AttackPirate); }},
    {[](int t) { return t == chr::kRats && RatsHere(); }, [] { PrintLine(msg::AttackRats); }},
    {[](int t) { return t == chr::kSafe && InRoom({32}); }, [] { PrintLine(msg::AttackSafe); }},
    {[](int t) { return t == chr::kSlide && InRoom({19}); }, [] { PrintLine(msg::AttackSlide); }},
    {WallsHere, [] { PrintLine(msg::AttackWalls); }},
    {SceneryStandsHere, [] { PrintLine(msg::AttackScenery); }},
    {[](int t) {
       return t == chr::kRock && InRoom({22, 44, 45, 23, 50, 32});
     },
     [] { PrintLine(msg::AttackRock); }},
    {[](int t) {
       return t == chr::kButton && InRoom({17, 41, 1, 31, 39});
     },
     [] { PrintLine(msg::AttackButton); }},
    {[](int t) { return t == chr::kTroll && TrollHere(); }, [] { PrintLine(msg::AttackTroll); }},
};

// Applies every rule that holds for the target; whether any did.
bool ApplyRules(int target) {
  bool finished = false;
  for (const AttackRule& rule : kRules) {
    if (!rule.holds(target)) continue;
    rule.act();
    finished = true;
  }
  return finished;
}

// --- When nobody was hit -------------------------------------------------------------------

// The lowest-numbered object named that the player does not have, if any, is named in reply.
bool NameAnObjectNotCarried() {
  for (int object = 1; object <= kObjectCount; ++object) {
    if (world::WithPlayer(object) || !parser::CommandContains(NounTable[object])) continue;
    text::Print3L(msg::AttackNotCarryingLead, play.ObjectName[object], msg::AttackNotCarryingEnd);
    return true;
  }
  return false;
}

void AnswerAttackOnNobody(int weapon) {
  if (weapon > 0) {
    text::Print3L(msg::AttackWeaponLead, worldtext::ObjectNoun[weapon], msg::AttackWeaponEnd);
  } else if (!NameAnObjectNotCarried()) {
    PrintLine(msg::AttackWhat);
  }
}

}  // namespace

void Attack() {
  const int weapon = parser::FindCarriedNoun();
  bool finished = false;
  int target = 0;
  if (game.BoxerState == 0 && game.CurrentRoom == 29) {
    PrintLine(msg::AttackBoxer);
    finished = true;
  }
  if (weapon == kBomb) {
    PrintLine(msg::AttackBombSwing);
    PrintLine(msg::AttackBombBoom);
    finished = true;
    play.GameOver = true;
  }
  if (weapon == kPig) {
    PrintLine(msg::AttackPig);
    finished = true;
  }
  if (!finished) target = FindCharacter();
  if (target > 0 && ApplyRules(target)) finished = true;
  if (play.GameOver) finished = true;
  if (!finished && target == 0) AnswerAttackOnNobody(weapon);
  if (!finished && target > 0) PrintCantSee(play.CharacterName);
  play.Handled = 1;
}

}  // namespace kob::handlers
