// The deaths a careless player meets: each ends the game with its own message, and the
// report after it tells of the death and the score.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "kob/msg/attack.h"
#include "kob/msg/characters.h"
#include "kob/msg/ending.h"
#include "kob/msg/parser.h"
#include "kob/msg/press.h"
#include "kob/msg/swim.h"
#include "shell/game_end.h"
#include "story/characters.h"
#include "support/command_fixture.h"

namespace kob::testing {
namespace {

// Command is made public so that each case's steps, which get the fixture by reference, can type
// commands.
class DeathEndingsTest : public CommandTest {
 public:
  using CommandTest::Command;  // for the cases' own steps
};

TEST_F(DeathEndingsTest, EachDeathEndsTheGameWithItsMessageAndTheReport) {
  // Each case names the death for the failure message, gives the steps that bring it about, and
  // gives the message that death must print.
  struct Case {
    const char* death;
    std::function<void(DeathEndingsTest&)> play;
    std::string_view message;
  } cases[] = {
      {"drowning in the lake without the aqualung",
       [](DeathEndingsTest& t) {
         game.CurrentRoom = 30;
         t.Command("swim");
       },
       msg::SwimOut},
      {"pressing the Rounds Bell without the gloves",
       [](DeathEndingsTest& t) {
         game.CurrentRoom = 17;
         t.Command("press the button");
       },
       msg::PressBareHands},
      {"the cliff top's din without the earmuffs",
       [](DeathEndingsTest&) {
         // No command is typed here: the characters' turn alone kills the player on the cliff top.
         game.CurrentRoom = 34;
         story::RunCharacters();
       },
       msg::Room34Fatal1},
      {"the troll's side of his door while he minds it",
       [](DeathEndingsTest& t) {
         game.CurrentRoom = 37;
         t.Command("look");
       },
       msg::BeyondTheTrollEnd},
      {"hitting Alan a second time",
       [](DeathEndingsTest& t) {
         // The first blow must leave the game running; only the second one ends it.
         t.Command("hit alan");
         EXPECT_FALSE(play.GameOver) << "the first blow is only warned";
         t.Command("hit alan");
       },
       msg::AttackAlanZaps},
      {"swinging the bomb",
       [](DeathEndingsTest& t) {
         Give(21);
         t.Command("hit the wall with the bomb");
       },
       msg::AttackBombBoom},
  };
  for (const Case& c : cases) {
    // Every case starts from a new game, so one death's state never carries into the next.
    FreshGameInPlay();
    game.PreviousRoom = game.CurrentRoom;
    Give(12);  // the torch, so that no dark room speaks first
    c.play(*this);
    EXPECT_TRUE(play.GameOver) << c.death;
    EXPECT_TRUE(Said(c.message)) << c.death;
    // The report that follows the death must tell of it and give the final score.
    shell::EndOfGameReport();
    EXPECT_TRUE(Said(msg::DeathNotice)) << c.death;
    EXPECT_TRUE(Said(msg::FinalScoreLeadIn)) << c.death;
  }
}

}  // namespace
}  // namespace kob::testing
