// Attacking: the postman's death and his name, Alan's patience, the bomb, the cow, the guard,
// and who answers a blow where.
#include "handlers/attack.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>

#include "handlers/character_words.h"
#include "kob/msg/attack.h"
#include "kob/msg/characters.h"
#include "kob/msg/describe.h"
#include "kob/msg/people.h"
#include "kob/world_text.h"
#include "platform/system.h"
#include "support/command_fixture.h"
#include "world/map.h"

namespace kob::testing {
namespace {

// Adds two static helpers to CommandTest that set the global game state before a command is typed;
// each test then types one command through Command and checks game, play and the console
// transcript.
class AttackTest : public CommandTest {
 protected:
  // Stands the player where the postman's round has brought him.
  static void MeetThePostmanIn(int room) {
    // Scans steps 1 to 31 of PostmanRoute and takes the first step that lists the room, so the
    // postman's step and the player's room are set to agree.
    for (int step = 1; step <= 31; ++step) {
      if (game.PostmanRoute[step] != room) continue;
      game.PostmanStep = static_cast<Byte>(step);
      game.CurrentRoom = static_cast<Byte>(room);
      return;
    }
    // Reached only when no step from 1 to 31 lists the room; FAIL marks the test failed and leaves
    // this helper, but the calling test goes on with the room unchanged.
    FAIL() << "the postman's round never reaches room " << room;
  }
  // Queues the ten letter draws that spell "Bob Dakumir".
  static void QueueBobDakumir() { sys::QueueRandomDraws({11, 3, 11, 5, 0, 14, 4, 7, 2, 2}); }
};

// Room 20 is neither the tailor's room 8 nor room 17, where witnesses end the story differently
// below. The kill scores 50 on puzzle 27, marks the postman dead and leaves objects 16, 25, 27, 29
// and 30 in the room.
TEST_F(AttackTest, KillingThePostmanScoresNamesHimAndSpillsHisThings) {
  MeetThePostmanIn(20);
  // The name generator takes the queued draws in place of random ones, so the name it builds is
  // known in advance.
  QueueBobDakumir();
  std::string said = Command("kill postman");
  EXPECT_EQ(game.PuzzleScore[27], 50);
  EXPECT_EQ(game.PostmanDead, 1);
  EXPECT_EQ(game.PostmanName, "Bob Dakumir");
  // Each object is checked on its own, and the streamed number says which one failed.
  for (int object : {16, 25, 27, 29, 30}) EXPECT_EQ(game.ObjectRoom[object], 20) << object;
  EXPECT_TRUE(Said(msg::AttackPostmanFlattened));
  EXPECT_EQ(said.back(), '\n') << "away from the tailor and the Post Office the line is ended";
  // Handled equal to 1 shows that the attack handler claimed the command.
  EXPECT_EQ(play.Handled, 1);
  EXPECT_FALSE(play.GameOver);
}

// After the first kill, a second attack takes the already-dead branch: it prints no flattening
// message, draws no name and moves no objects.
TEST_F(AttackTest, ASecondBlowFindsThePostmanAlreadyDead) {
  MeetThePostmanIn(20);
  QueueBobDakumir();
  Command("kill postman");
  game.ObjectRoom[25] = 0;  // the body taken away meanwhile: the second blow must not return it
  game.ObjectHeld[25] = kCarried;
  Command("hit the postman");
  EXPECT_TRUE(Said(msg::AttackPostmanAlreadyDead));
  EXPECT_FALSE(Said(msg::AttackPostmanFlattened));
  // No draws are left queued for the second blow, so any change of name here would have to come
  // from a fresh random draw.
  EXPECT_EQ(game.PostmanName, "Bob Dakumir") << "no new name is drawn";
  EXPECT_EQ(game.ObjectRoom[25], 0);
}

// A drawn name that holds a filtered word is thrown away, and all ten letters are drawn again.
// Queuing ten bad draws and then ten good ones checks two things: the retry starts again from the
// first letter, and it stops once a name passes.
TEST_F(AttackTest, ANameWithAFilteredWordIsDrawnAgainFromTheStart) {
  struct Case {
    const char* filtered;
    std::initializer_list<int> draws;
  } cases[] = {
      {"wog tatatat", {13, 3, 8, 0, 0, 0, 0, 0, 0, 0}},
      {"ben fukatit", {11, 1, 1, 12, 4, 14, 0, 0, 2, 0}},
      {"ben mafucot", {11, 1, 1, 7, 0, 12, 4, 6, 3, 0}},
  };
  for (const Case& c : cases) {
    // Cleared between cases because the previous case leaves the postman dead, and a dead postman
    // gets no new name.
    game.PostmanDead = 0;
    MeetThePostmanIn(20);
    sys::QueueRandomDraws(c.draws);
    QueueBobDakumir();
    Command("kill postman");
    EXPECT_EQ(game.PostmanName, "Bob Dakumir") << c.filtered;
    // No draws left over shows that exactly twenty were taken: ten for the rejected name and ten
    // for the accepted one.
    EXPECT_EQ(sys::QueuedRandomDraws(), 0) << c.filtered;
  }
}

// With a seeded generator in place of queued draws, only the shape of the name is checked: eleven
// characters, a space at index 3, capitals at 0 and 4, and lower case everywhere else.
TEST_F(AttackTest, TheNameIsTwoCapitalisedPartsOfThreeAndSevenLetters) {
  MeetThePostmanIn(20);
  sys::SeedRandom(1993);
  Command("kill postman");
  const std::string name = game.PostmanName.Str();
  ASSERT_EQ(name.size(), 11u) << name;
  EXPECT_EQ(name[3], ' ') << name;
  // isupper and islower expect values that fit in unsigned char, hence the cast before each call.
  for (int i : {0, 4}) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[i]))) << name;
  for (int i : {1, 2, 5, 6, 7, 8, 9, 10})
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[i]))) << name;
}

// In room 8 the tailor sees the body. TailorState becomes 255, the same value left when he is
// struck and flees, and the game goes on.
TEST_F(AttackTest, TheTailorWatchesAKillingInHisShop) {
  MeetThePostmanIn(8);
  QueueBobDakumir();
  Command("kill postman");
  EXPECT_TRUE(Said(msg::TailorSeesBody));
  // Only the first part of the name follows the lead-in, so the check stops after it.
  EXPECT_TRUE(Shows(console.Transcript(), Plain(msg::TailorKnewHimLead) + "Bob"));
  EXPECT_EQ(game.TailorState, 255);
  EXPECT_FALSE(play.GameOver);
}

// In room 17 the killing ends the game. The alarm, the postman's full name and the whistle are all
// printed.
TEST_F(AttackTest, TheSortingOfficeCatchesAKillingInThePostOffice) {
  MeetThePostmanIn(17);
  QueueBobDakumir();
  Command("kill postman");
  EXPECT_TRUE(Said(msg::SortingOfficeAlarm));
  EXPECT_TRUE(Shows(console.Transcript(), "Bob Dakumir"));
  EXPECT_TRUE(Said("PEEEEP!!"));
  EXPECT_TRUE(play.GameOver);
}

// AlanAttacks counts the blows. The first gives the warning and sets it to 1; the second ends the
// game without repeating the warning. Naming GRIBBLEY reaches Alan as well.
TEST_F(AttackTest, AlanWarnsOnceAndZapsTheSecondTime) {
  Command("hit alan");
  EXPECT_TRUE(Said(msg::AttackAlanWarning));
  EXPECT_EQ(game.AlanAttacks, 1);
  EXPECT_FALSE(play.GameOver);
  Command("punch gribbley");
  EXPECT_TRUE(Said(msg::AttackAlanZaps));
  EXPECT_NE(console.Transcript().find("\nZ-A-P\n"), std::string::npos) << "on a line of its own";
  EXPECT_FALSE(Said(msg::AttackAlanWarning));
  EXPECT_TRUE(play.GameOver);
}

// AlanState 0 takes Alan out of reach, so the attack gets the can't-see reply and the counter
// stays at 0.
TEST_F(AttackTest, AlanAwayIsNotThereToHit) {
  game.AlanState = 0;
  Command("hit alan");
  EXPECT_TRUE(Shows(console.Transcript(), Plain(msg::CantSeeLeadIn) + "Alan"));
  EXPECT_EQ(game.AlanAttacks, 0);
}

// Object 21 is given so that "hit bomb" finds it carried; both the swing and the explosion are
// printed, and the game ends.
TEST_F(AttackTest, TheBombGoesOffWhoeverIsNamed) {
  Give(21);
  Command("hit bomb");
  EXPECT_TRUE(Said(msg::AttackBombSwing));
  EXPECT_TRUE(Said(msg::AttackBombBoom));
  EXPECT_TRUE(play.GameOver);
  EXPECT_EQ(game.AlanAttacks, 0) << "with the bomb swung, nobody else is looked at";
}

// In room 29 the boxer's reply must come before the swing. Unwrapped is applied to the transcript
// and to both messages, so line wrapping cannot defeat the find calls.
TEST_F(AttackTest, TheBoxerDodgesBeforeTheBombGoesOff) {
  Give(21);
  game.CurrentRoom = 29;
  Command("smash bomb");
  const std::string printed = Unwrapped(console.Transcript());
  const auto boxer = printed.find(Unwrapped(Plain(msg::AttackBoxer)));
  const auto bomb = printed.find(Unwrapped(Plain(msg::AttackBombSwing)));
  ASSERT_NE(boxer, std::string::npos);
  ASSERT_NE(bomb, std::string::npos);
  EXPECT_LT(boxer, bomb);
  EXPECT_TRUE(play.GameOver);
}

// Each case puts Mavis in the player's room with MavisWandering set. In rooms 11 and 3 she sulks
// and goes to room 10; in room 10 she bolts to room 1; wandering is cleared in every case.
TEST_F(AttackTest, TheKickedCowSulksInThePinkParlourOrBoltsFromIt) {
  struct Case {
    int room;
    std::string_view reply;
    int mavisGoesTo;
  } cases[] = {
      {11, msg::AttackCowSulks, 10}, {3, msg::AttackCowSulks, 10}, {10, msg::AttackCowBolts, 1}};
  for (const Case& c : cases) {
    game.CurrentRoom = static_cast<Byte>(c.room);
    game.MavisRoom = static_cast<Byte>(c.room);
    game.MavisWandering = 1;
    Command("kick cow");
    EXPECT_TRUE(Said(c.reply)) << c.room;
    EXPECT_EQ(game.MavisRoom, c.mavisGoesTo) << c.room;
    EXPECT_EQ(game.MavisWandering, 0) << c.room;
  }
}

// In room 32 the guard throws the player out to room 30. PreviousRoom equal to 30, together with a
// description opening, shows that the new room was described.
TEST_F(AttackTest, TheGuardAtTheStairsMarchesThePlayerToTheLakeShore) {
  Give(12);  // the torch, to see the shore by
  game.CurrentRoom = 32;
  Command("hit guard");
  EXPECT_TRUE(Said(msg::AttackGuardThrowsOut));
  EXPECT_EQ(game.CurrentRoom, 30);
  EXPECT_EQ(game.PreviousRoom, 30) << "the shore is described";
  EXPECT_TRUE(Said(msg::DescriptionOpening));
}

// Naming object 23 while it is not carried gives a reply built from play.ObjectName. When it is
// carried but there is nobody to hit, the weapon reply uses worldtext::ObjectNoun instead.
TEST_F(AttackTest, NamedButNotCarriedOrCarriedButNobodyToHit) {
  struct Case {
    Byte spadeHeld;
    std::string reply;
  } cases[] = {
      {kNotHeld, Plain(msg::AttackNotCarryingLead) + Plain(play.ObjectName[23]) +
                     Plain(msg::AttackNotCarryingEnd)},
      {kCarried, Plain(msg::AttackWeaponLead) + Plain(worldtext::ObjectNoun[23]) +
                     Plain(msg::AttackWeaponEnd)},
  };
  for (const Case& c : cases) {
    game.ObjectHeld[23] = c.spadeHeld;
    // ObjectRoom is 0 while the spade is carried; 6 leaves it lying in a room for the not-held
    // case.
    game.ObjectRoom[23] = c.spadeHeld == kCarried ? 0 : 6;
    EXPECT_TRUE(Shows(Command("hit spade"), c.reply)) << int{c.spadeHeld};
  }
}

TEST_F(AttackTest, OnlyTheLowestNumberedMissingObjectIsNamed) {
  // The torch (12) and the spade (23) are both named, neither is carried.
  Command("hit the spade with the torch");
  EXPECT_TRUE(Shows(console.Transcript(), Plain(play.ObjectName[12])));
  EXPECT_FALSE(Shows(console.Transcript(), Plain(play.ObjectName[23])));
}

// A bare verb, a target that is no victim such as "time", and "break" all get the what-to-attack
// question, and each command still counts as handled.
TEST_F(AttackTest, AttackingNothingAsksWhatToAttack) {
  for (std::string_view typed : {"hit", "kill time", "break"}) {
    EXPECT_TRUE(Shows(Command(typed), Plain(msg::AttackWhat))) << typed;
    EXPECT_EQ(play.Handled, 1) << typed;
  }
}

// One blow per rule: the room and state that make a victim present, and the reply. The same
// blow where the victim is not gets the can't-see reply.
TEST_F(AttackTest, EachVictimAnswersWhereItIs) {
  struct Case {
    const char* typed;
    std::function<void()> setUp;
    std::string_view reply;
    bool fatal;
  } cases[] = {
      {"hit thief", [] { game.CurrentRoom = 50; }, msg::AttackThiefMallet, true},
      {"hit man", [] { game.CurrentRoom = 20, game.ThiefState = 3; }, msg::AttackThiefMallet, true},
      {"hit grog", [] { game.CurrentRoom = 24; }, msg::AttackGrogHurt, false},
      {"kick ernie", [] { game.CurrentRoom = 21; }, msg::AttackErnieUmbrella, true},
      {"kill yitshak", [] { game.CurrentRoom = 5; }, msg::AttackElvesSwarm, true},
      {"hit the elves", [] { game.CurrentRoom = 5; }, msg::AttackElvesSwarm, true},
      {"hit guard", [] { game.CurrentRoom = 27, game.GuardRoom = 27; }, msg::AttackGuardOnPatrol,
       false},
      {"hit lewis", [] { game.CurrentRoom = 7; }, msg::AttackWalrusWolfHuff, false},
      {"hit termite", [] { game.CurrentRoom = 34; }, msg::AttackTermite, false},
      {"hit pirate", [] { game.CurrentRoom = 48; }, msg::AttackPirate, false},
      {"hit rats", [] { game.CurrentRoom = 30; }, msg::AttackRats, false},
      {"hit rats", [] { game.CurrentRoom = 28; }, msg::AttackScenery, false},
      {"bash safe", [] { game.CurrentRoom = 32, game.ExitUp[32] = 33; }, msg::AttackSafe, false},
      {"kick slide", [] { game.CurrentRoom = 19; }, msg::AttackSlide, false},
      {"hit walls", [] { game.CurrentRoom = 6; }, msg::AttackWalls, false},
      {"hit wall", [] { game.CurrentRoom = 24; }, msg::AttackWalls, false},
      {"hit archway", [] { game.CurrentRoom = 25; }, msg::AttackWalls, false},
      {"hit the sign", [] { game.CurrentRoom = 16; }, msg::AttackScenery, false},
      {"kick tent", [] { game.CurrentRoom = 21, game.ErnieState = 2; }, msg::AttackScenery, false},
      {"hit elf", [] { game.CurrentRoom = 6; }, msg::AttackScenery, false},
      {"hit rock", [] { game.CurrentRoom = 45; }, msg::AttackRock, false},
      {"punch button", [] { game.CurrentRoom = 41; }, msg::AttackButton, false},
      {"kill troll", [] { game.CurrentRoom = 35; }, msg::AttackTroll, false},
      {"kill troll", [] { game.CurrentRoom = 36; }, msg::AttackTroll, false},
  };
  // FreshGameInPlay resets the whole game before each case, so one case's setUp cannot leak into
  // the next.
  for (const Case& c : cases) {
    FreshGameInPlay();
    c.setUp();
    // Read before the command because the blow may move the player, as the guard at the stairs
    // does.
    const int room = game.CurrentRoom;
    Command(c.typed);
    EXPECT_TRUE(Said(c.reply)) << c.typed << " in " << room;
    EXPECT_EQ(play.GameOver, c.fatal) << c.typed << " in " << room;
    // The can't-see reply here would mean the victim was judged absent in the room just set up.
    EXPECT_FALSE(Said(msg::CantSeeLeadIn)) << c.typed << " in " << room;
  }
}

// Each case puts the player where the victim is not, or sets the flag that removes it. The reply
// must be exactly the can't-see line, carrying the victim's name with its article.
TEST_F(AttackTest, AVictimElsewhereCannotBeSeen) {
  struct Case {
    const char* typed;
    std::function<void()> setUp;
    const char* name;
  } cases[] = {
      {"kill postman", [] { game.CurrentRoom = 5; }, "a postman"},
      {"kill troll", [] { game.CurrentRoom = 36, game.TrollGone = 1; }, "a troll"},
      {"kill troll", [] { game.CurrentRoom = 35, game.TrollGone = 1; }, "a troll"},
      {"hit the sign", [] { game.CurrentRoom = 20; }, "a sign"},
      {"hit walls", [] { game.CurrentRoom = 20; }, "the walls"},
      {"hit tailor", [] { game.CurrentRoom = 8, game.TailorState = 1; }, "a tailor"},
  };
  for (const Case& c : cases) {
    FreshGameInPlay();
    c.setUp();
    // Unwrapped removes line wrapping, so the whole reply can be compared as one string that ends
    // in a newline.
    EXPECT_EQ(Unwrapped(Command(c.typed)),
              Plain(msg::CantSeeLeadIn) + c.name + Plain(msg::CantSeeEnding) + "\n")
        << c.typed;
  }
}

// Attacking the tailor in room 8 makes him flee and leaves TailorState at 255, the value a
// witnessed killing also leaves.
TEST_F(AttackTest, TheTailorStruckLeavesForGood) {
  game.CurrentRoom = 8;
  Command("kill tailor");
  EXPECT_TRUE(Said(msg::AttackTailorFlees));
  EXPECT_EQ(game.TailorState, 255);
}

// GorillaState 4 suppresses the note-taking reply and 0 keeps it; the hurt reply is printed in
// both cases.
TEST_F(AttackTest, GrogTakesANoteUnlessHeHasForcedTheHatch) {
  for (Byte hatch : {Byte{0}, Byte{4}}) {
    FreshGameInPlay();
    game.CurrentRoom = 24;
    game.GorillaState = hatch;
    Command("hit gorilla");
    EXPECT_TRUE(Said(msg::AttackGrogHurt)) << int{hatch};
    EXPECT_EQ(Said(msg::AttackGrogTakesNote), hatch != 4) << int{hatch};
  }
}

// Carrying object 39 and naming it as the weapon stops the attack before Alan is counted.
TEST_F(AttackTest, ThePigIsTooPreciousToSwing) {
  Give(39);
  Command("hit alan with the pig");
  EXPECT_TRUE(Said(msg::AttackPig));
  EXPECT_EQ(game.AlanAttacks, 0);
}

}  // namespace
}  // namespace kob::testing
