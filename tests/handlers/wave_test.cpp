// WAVE: the wand before Alan, the mirror in the laser tunnel, and what the watchers make of
// the other things waved.
#include "handlers/wave.h"

#include <gtest/gtest.h>

#include "handlers/inline_verb_fixture.h"
#include "kob/msg/objects.h"
#include "kob/msg/puzzle_verbs.h"
#include "kob/world_text.h"

namespace kob::testing {
namespace {

// WaveTest adds only Waved to the inline-verb fixture. Each test gives the player an object, types
// a wave command in a room, and compares the transcript with Waved followed by whatever reply the
// room or a watcher adds.
class WaveTest : public InlineVerbTest {
 protected:
  // The line that every wave of a carried object begins with.
  static std::string Waved(int object) {
    // The noun comes from worldtext::ObjectNoun, indexed by object number. So Waved(17) builds the
    // wand's line and Waved(13) the mirror's, each ending with a newline.
    return Plain(msg::WaveOpen) + Plain(worldtext::ObjectNoun[object]) + Plain(msg::WaveClose) +
           "\n";
  }
};

TEST_F(WaveTest, TheWandOutsideTheCellOnlyEntrancesAlan) {
  Give(17);
  EXPECT_EQ(TypedIn(5, "wave wand"), Unwrapped(Waved(17) + Plain(msg::WaveWandTrance) + "\n"));
  EXPECT_EQ(game.CurrentRoom, 5);
  // Room 5 is outside the cell, so the trance line shows but the player stays put and slot 6 earns
  // nothing.
  EXPECT_EQ(game.PuzzleScore[6], 0);
}

TEST_F(WaveTest, TheWandInTheCellDropsThePlayerIntoTheButtonRoom) {
  Give(17);
  std::string printed = TypedIn(40, "wave wand");
  // rfind at position 0 only checks that the output starts with these three lines; the new room's
  // text after them is not compared.
  EXPECT_EQ(printed.rfind(Waved(17) + Plain(msg::WaveWandTrance) + Plain(msg::WaveWandTrapdoor), 0),
            0u)
      << printed;
  EXPECT_EQ(game.CurrentRoom, 41);
  EXPECT_EQ(game.PreviousRoom, 41);
  EXPECT_EQ(game.PuzzleScore[6], 75);
  EXPECT_EQ(console.Transcript().back(), '\n') << "the room's lines end the paragraph";
}

TEST_F(WaveTest, WithoutAlanTheWandDoesNothing) {
  Give(17);
  game.AlanState = 0;
  EXPECT_EQ(TypedIn(40, "wave wand"), Unwrapped(Waved(17) + Plain(msg::WaveWandNothing) + "\n"));
  EXPECT_EQ(game.CurrentRoom, 40);
  EXPECT_EQ(game.PuzzleScore[6], 0);
}

TEST_F(WaveTest, TheMirrorTurnsTheLaserBackOnce) {
  game.TrollGone = 1;  // or the troll would have the player first
  Give(13);
  EXPECT_EQ(TypedIn(37, "wave mirror"), Waved(13) + Line(msg::WaveMirrorBoom));
  EXPECT_EQ(game.Room37Boom, 1);
  EXPECT_EQ(game.PuzzleScore[26], 60);
  // Clearing slot 26 by hand shows the second wave awards nothing: Room37Boom is already 1, so
  // only the wave line prints.
  game.PuzzleScore[26] = 0;
  EXPECT_EQ(TypedIn(37, "wave mirror"), Waved(13));
  EXPECT_EQ(game.PuzzleScore[26], 0);
}

TEST_F(WaveTest, TheMirrorElsewhereIsJustAMirror) {
  Give(13);
  EXPECT_EQ(TypedIn(36, "wave mirror"), Waved(13));
  EXPECT_EQ(game.Room37Boom, 0);
}

TEST_F(WaveTest, WhatTheWatchersMakeOfIt) {
  struct Case {
    int object;  // 0: nothing carried
    int room;
    std::string_view typed;
    std::string after;  // what follows the wave itself
  } cases[] = {
      {2, 1, "wave flag", Line(msg::WaveFlag)},
      {39, 1, "wave pig", Line(msg::WavePig)},
      {24, 44, "wave gristle", Line(msg::WaveGristleBuzzards)},
      {24, 7, "wave gristle", Line(msg::WaveGristleAviary)},
      {24, 1, "wave gristle", ""},
      {32, 30, "wave cheese", Line(msg::WaveCheeseRats)},
      {31, 1, "wave bell", Line(msg::RingBell)},
  };
  for (const Case& c : cases) {
    // NewGame before each row keeps one case's state out of the next.
    NewGame();
    Give(c.object);
    EXPECT_EQ(TypedIn(c.room, c.typed), Waved(c.object) + c.after) << c.typed << " " << c.room;
  }
}

TEST_F(WaveTest, NothingCarriedToWave) {
  // Nothing was given, so both a bare wave and an uncarried noun get only the not-carrying line,
  // with no wave line.
  EXPECT_EQ(TypedIn(1, "wave"), Line(msg::NotCarryingThat));
  EXPECT_EQ(TypedIn(1, "wave hand"), Line(msg::NotCarryingThat));
}

TEST_F(WaveTest, TheRatsIgnoreCheeseOnceTheyHaveGone) {
  Give(32);
  // Room 30's east exit set to 32 is the state that follows the rats' leaving, and then the cheese
  // draws no reply past the wave line.
  game.ExitEast[30] = 32;
  EXPECT_EQ(TypedIn(30, "wave cheese"), Waved(32));
}

}  // namespace
}  // namespace kob::testing
