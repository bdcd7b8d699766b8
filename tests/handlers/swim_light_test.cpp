// Swimming across the lake, and the torch that cannot be switched off.
#include <gtest/gtest.h>

#include "handlers/swim.h"
#include "handlers/switch_light.h"
#include "kob/msg/light.h"
#include "kob/msg/parser.h"
#include "kob/msg/swim.h"
#include "support/command_fixture.h"

namespace kob {
namespace {

class SwimTest : public testing::CommandTest {
 protected:
  // Every swim test starts in room 30 holding object 12, so the crossing case has something to
  // leave behind.
  SwimTest() {
    game.CurrentRoom = 30;
    Give(12);
  }
};

TEST_F(SwimTest, WithoutTheAqualungThePlayerDrowns) {
  // Without object 19 worn, the swim ends the game and the player's room is unchanged.
  handlers::Swim();
  EXPECT_TRUE(play.GameOver);
  EXPECT_EQ(game.CurrentRoom, 30);
}

TEST_F(SwimTest, TheBodyDragsEvenAnAqualungDown) {
  // Wearing object 19 does not help while object 25 is also carried.
  Give(19, kWorn);
  Give(25);
  handlers::Swim();
  EXPECT_TRUE(Said(msg::SwimBodyDragsDown));
  EXPECT_TRUE(play.GameOver);
}

TEST_F(SwimTest, AcrossLeavesTheTorchAndBackScores) {
  // One swim reaches room 49 and leaves object 12 lying in room 30. The return swim brings the
  // player back to room 30 and scores puzzle 20.
  Give(19, kWorn);
  handlers::Swim();
  EXPECT_FALSE(play.GameOver);
  EXPECT_EQ(game.CurrentRoom, 49);
  EXPECT_EQ(game.ObjectRoom[12], 30);
  EXPECT_EQ(game.ObjectHeld[12], kNotHeld);
  EXPECT_EQ(game.PuzzleScore[20], 0);  // one SWIM never brings the player straight back
  // GorillaStep is set to 30 before the return swim and reads 49 after it.
  game.GorillaStep = 30;
  handlers::Swim();
  EXPECT_EQ(game.CurrentRoom, 30);
  EXPECT_EQ(game.PuzzleScore[20], 75);
  EXPECT_EQ(game.GorillaStep, 49);
}

TEST_F(SwimTest, TheSeaAndDryLand) {
  // Room 21 gets the sea reply and room 1 the no-water reply. Neither case checks whether the game
  // ended.
  game.CurrentRoom = 21;
  handlers::Swim();
  EXPECT_TRUE(Said(msg::SwimInTheSea));
  EXPECT_FALSE(Said(msg::SwimNoWater));
  game.CurrentRoom = 1;
  handlers::Swim();
  EXPECT_TRUE(Said(msg::SwimNoWater));
}

class LightTest : public testing::CommandTest {
 protected:
  void Turn(std::string_view typed) {
    // Clearing the transcript makes Said see only this command's output. TurnLight is called
    // straight after Parse, without the verb chain.
    console.ClearTranscript();
    Parse(typed);
    handlers::TurnLight();
  }
};

TEST_F(LightTest, TheTorchIsAlwaysOn) {
  Give(12);
  // All three word orders for lighting get the same already-on reply.
  for (auto typed : {"LIGHT TORCH", "TURN ON TORCH", "TURN TORCH ON"}) {
    Turn(typed);
    EXPECT_TRUE(Said(msg::TorchAlreadyOn)) << typed;
  }
  for (auto typed : {"TURN OFF TORCH", "EXTINGUISH TORCH"}) {
    Turn(typed);
    EXPECT_TRUE(Said(msg::TorchWontGoOff)) << typed;
  }
}

TEST_F(LightTest, ThingsNotCarriedAreNamedAndTheLastBecomesIt) {
  // Neither object is carried, so the lead-in names them. The last named, object 11, becomes IT.
  Turn("TURN ON KEY AND MONEY");
  EXPECT_TRUE(Said(msg::NotCarryingLeadIn));
  EXPECT_EQ(play.ItObject, 11);
  Turn("TURN ON THE RADIO");
  EXPECT_TRUE(Said(msg::CannotTurnThatOn));
}

TEST_F(LightTest, AnythingElseCarriedWillNotTurn) {
  Give(9);
  // A carried object that gives no light still gets a two-part reply.
  Turn("TURN AXE");
  EXPECT_TRUE(Said(msg::TurnWordOff));
  EXPECT_TRUE(Said(msg::CannotTurnOpen));
}

}  // namespace
}  // namespace kob
