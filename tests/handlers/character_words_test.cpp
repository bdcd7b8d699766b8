// Which character a command names: the match-word traps, the pronouns, the other names, the
// articles in replies, and who is present where.
#include "handlers/character_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "handlers/presence.h"
#include "support/command_fixture.h"

namespace kob {
namespace {

using handlers::FindCharacter;

// Find stores a command as the parser leaves it and calls FindCharacter. That call returns the
// number of the character found, or 0 for none; it may rewrite CommandLine and set CharacterName
// and LastCharacterWord.
class CharacterWordsTest : public testing::CommandTest {
 protected:
  // FindCharacter on a command as the parser leaves it (upper case, no punctuation).
  static int Find(std::string_view command) {
    play.CommandLine = command;
    return FindCharacter();
  }
  static std::string Name() { return testing::Plain(play.CharacterName); }
};

// The match words are tried in table order, and the first one found in the command wins. Some
// begin with a blank, so they match only at the start of a word.
TEST_F(CharacterWordsTest, TheFirstMatchWordWinsAndBlanksAnchorWords) {
  struct Case {
    const char* command;
    int found;
  } cases[] = {
      {"EXAMINE POSTMAN", 1},                                  // POST comes before MAN
      {"EXAMINE WOMAN", 12},                                   // MAN inside a word still counts
      {"EXAMINE SHELF", 0},                                    // " ELF" needs a blank before it
      {"SEARCH", 0},                                           // " ARCH" likewise
      {"KICK PIRATE", 9},                                      // " RAT" is not inside PIRATE
      {"KICK THE RATS", 10},  {"ASK GRIBBLEY ABOUT ALAN", 2},  // ALAN is entry 2, before GRIBB
      {"EXAMINE TROLL", 41},  {"EXAMINE THE WALL", 37},       {"EXAMINE NOTHING AT ALL", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.command), c.found) << c.command;
}

// At the start of a game HIM finds Alan: entry 2 is returned and the command is rewritten to ALAN.
TEST_F(CharacterWordsTest, HimIsAlanAtTheStartOfAGame) {
  EXPECT_EQ(Find("EXAMINE HIM"), 2);
  EXPECT_EQ(play.CommandLine, "ALAN");
}

// HER is replaced only after Mavis (5) or the cows (6) were the last named. After the postman it
// finds nothing and leaves the command as typed.
TEST_F(CharacterWordsTest, HerMeansOnlyMavisAndTheCows) {
  EXPECT_EQ(Find("EXAMINE POSTMAN"), 1);
  EXPECT_EQ(Find("EXAMINE HER"), 0);
  EXPECT_EQ(play.CommandLine, "EXAMINE HER");  // scanned as typed
  EXPECT_EQ(Find("KICK MAVIS"), 5);
  EXPECT_EQ(Find("MILK HER"), 5);
  EXPECT_EQ(Find("X COWS"), 6);
  EXPECT_EQ(Find("MILK HER"), 6);
}

// Scenery such as the sign (26) changes CharacterName but not LastCharacterWord, so a following
// HIM still finds the gorilla.
TEST_F(CharacterWordsTest, SceneryLeavesHimAsHeWas) {
  EXPECT_EQ(Find("EXAMINE GORILLA"), 7);
  EXPECT_EQ(Find("EXAMINE SIGN"), 26);
  EXPECT_EQ(play.LastCharacterWord, "GORIL");
  EXPECT_EQ(Name(), "a sign");
  EXPECT_EQ(Find("HIT HIM"), 7);
}

// Another name rewrites the whole command to the match word of its entry; for the elves the
// rewrite keeps its leading blank.
TEST_F(CharacterWordsTest, OtherNamesRewriteTheWholeCommand) {
  struct Case {
    const char* command;
    int found;
    const char* rewritten;
  } cases[] = {
      {"EXAMINE LEWIS", 19, "WALRUS"},
      {"ASK DODGSON ABOUT PILLS", 20, "WOLF"},
      {"EXAMINE THE ELVES", 15, " ELF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Find(c.command), c.found) << c.command;
    EXPECT_EQ(play.CommandLine, c.rewritten) << c.command;
  }
}

// CharacterName carries the article: none for Alan and Ernie, and "a", "an" or "the" for the
// others. ATTENDANT is found as Ernie.
TEST_F(CharacterWordsTest, NamesTakeTheirArticles) {
  struct Case {
    const char* command;
    const char* name;
  } cases[] = {
      {"X ALAN", "Alan"},          {"X GORILLA", "a gorilla"},  {"X COW", "the cows"},
      {"X THE ELF", "an elf"},     {"X ARCHWAY", "an archway"}, {"X ATTENDANT", "Ernie"},
      {"X ANEMONE", "an anemone"},
  };
  for (const Case& c : cases) {
    Find(c.command);
    EXPECT_EQ(Name(), c.name) << c.command;
  }
}

// A failed search returns 0 and keeps both the word and the name from the last success.
TEST_F(CharacterWordsTest, NothingFoundKeepsTheLastNames) {
  Find("EXAMINE TAILOR");
  EXPECT_EQ(Find("EXAMINE TEAPOT"), 0);
  EXPECT_EQ(play.LastCharacterWord, "TAILO");
  EXPECT_EQ(Name(), "a tailor");
}

// A remembered word of 255 letters that matches nothing is copied into CommandLine in place of
// HIM, and the search still returns 0.
TEST_F(CharacterWordsTest, AnyTextInTheRememberedWordIsSafe) {
  play.LastCharacterWord = std::string(255, 'Z');
  EXPECT_EQ(Find("KICK HIM"), 0);
  EXPECT_EQ(play.CommandLine.size(), 255u);
}

// Who is present where: each rule on a state that makes it true and one that does not.
TEST_F(CharacterWordsTest, PresenceRules) {
  struct Case {
    const char* who;
    std::function<void()> set;
    std::function<bool()> present;
    bool expected;
  } cases[] = {
      {"thief at his rock", [] { game.CurrentRoom = 50; }, handlers::ThiefHere, true},
      {"thief paid off",
       [] {
         game.CurrentRoom = 50;
         game.ThiefState = 1;
       },
       handlers::ThiefHere, false},
      {"thief on a hold-up",
       [] {
         game.CurrentRoom = 8;
         game.ThiefState = 3;
       },
       handlers::ThiefHere, true},
      {"Grog in the fruit cave", [] { game.CurrentRoom = 24; }, handlers::GorillaHere, true},
      {"Grog resting in room 30",
       [] {
         game.CurrentRoom = 30;
         // With GorillaStep at 30, Grog is found in room 30 without GorillaRoom being set.
         game.GorillaStep = 30;
       },
       handlers::GorillaHere, true},
      {"Grog walking",
       [] {
         game.CurrentRoom = 25;
         game.GorillaStep = 55;
         game.GorillaRoom = 25;
       },
       handlers::GorillaHere, true},
      {"cucumber bought is no gorilla in room 1",
       [] {
         game.CurrentRoom = 1;
         // GorillaRoom 1 with GorillaStep 0 is the cucumber-bought value, so it does not put Grog
         // in room 1.
         game.GorillaStep = 0;
         game.GorillaRoom = 1;
       },
       handlers::GorillaHere, false},
      {"guard at the stairs", [] { game.CurrentRoom = 32; }, handlers::GuardInRoom32Here, true},
      {"guard gone from the stairs",
       [] {
         game.CurrentRoom = 32;
         // An up exit from room 32 to room 33 makes the guard absent from the stairs.
         game.ExitUp[32] = 33;
       },
       handlers::GuardInRoom32Here, false},
      {"guard's first visit is no patrol",
       [] {
         game.CurrentRoom = 1;
         // The guard in room 1 does not count for GuardOnPatrolHere, while room 30 below does.
         game.GuardRoom = 1;
       },
       handlers::GuardOnPatrolHere, false},
      {"guard on patrol",
       [] {
         game.CurrentRoom = 30;
         game.GuardRoom = 30;
       },
       handlers::GuardOnPatrolHere, true},
      {"tailor away",
       [] {
         game.CurrentRoom = 8;
         game.TailorState = 1;
       },
       handlers::TailorHere, false},
      {"rats until the door opens", [] { game.CurrentRoom = 30; }, handlers::RatsHere, true},
      {"troll gone from his tunnel",
       [] {
         game.CurrentRoom = 36;
         game.TrollGone = 1;
       },
       handlers::TrollHere, false},
      {"troll seen from the headland", [] { game.CurrentRoom = 35; }, handlers::TrollHere, true},
      {"troll gone from below the headland",
       [] {
         game.CurrentRoom = 35;
         game.TrollGone = 1;
       },
       handlers::TrollHere, false},
      {"postman on his round", [] { game.CurrentRoom = 17; }, handlers::PostmanHere, true},
      {"dead postman",
       [] {
         game.CurrentRoom = 17;
         game.PostmanDead = 1;
       },
       handlers::PostmanHere, false},
      {"dead postman still lies on his round",
       [] {
         game.CurrentRoom = 17;
         // PostmanWalksHere still reports the dead postman in room 17, where PostmanHere does not.
         game.PostmanDead = 1;
       },
       handlers::PostmanWalksHere, true},
  };
  // FreshGameInPlay resets the state each time, so each case sees only its own changes on top of a
  // fresh game.
  for (const Case& c : cases) {
    testing::FreshGameInPlay();
    c.set();
    EXPECT_EQ(c.present(), c.expected) << c.who;
  }
}

}  // namespace
}  // namespace kob
