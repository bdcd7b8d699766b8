// MAP: the word itself; what the record notes of the ways taken; what a page shows (lines,
// short lines, notes, arrows, titles) and how it is drawn; the keys that turn the pages; the
// record across a SAVE and RESTORE; and a map that changes nothing in the game.
#include "kob/msg/map.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "help/map_drawing.h"
#include "help/map_page.h"
#include "help/map_screen.h"
#include "help/map_words.h"
#include "platform/system.h"
#include "save/save_fixture.h"
#include "story/movement.h"
#include "support/outside_the_turn.h"
#include "world/met.h"

namespace kob {
namespace {

using help::MapLine;
using help::MapNote;
using help::MapStub;
using help::Side;
using help::WayLook;
using world::ExitBit;

class MapTest : public testing::SaveTest {
 protected:
  // The player has stood in each room, by light.
  static void Visited(std::initializer_list<int> rooms) {
    for (int room : rooms) play.Met.RoomVisited[room] = kVisitedLit;
  }
  static void Took(int room, int direction) { play.Met.ExitsTaken[room] |= ExitBit(direction); }
  static void Saw(int room, int direction) { play.Met.ExitsSeen[room] |= ExitBit(direction); }

  // The pages' headings, in the order in which the keys showed them.
  std::vector<std::string> PagesShown() const {
    std::vector<std::string> shown;
    const std::string& asides = console.Asides();
    const std::string tail = testing::Plain(msg::MapInWords);
    for (std::size_t at = 0; (at = asides.find(tail, at)) != std::string::npos; at += tail.size()) {
      const std::size_t start = asides.rfind('\n', at);
      shown.push_back(asides.substr(start == std::string::npos ? 0 : start + 1,
                                    at - (start == std::string::npos ? 0 : start + 1)));
    }
    return shown;
  }
};

TEST(MapCommand, OnlyMapOnItsOwnIsMap) {
  const struct {
    const char* line;
    bool map;
  } cases[] = {
      {"MAP", true},       {"map", true},       {"  Map ", true}, {"mAp", true}, {"MAPS", false},
      {"MAP ALAN", false}, {"read map", false}, {"MA", false},    {"", false},   {"   ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(help::IsMapCommand(c.line), c.map) << c.line;
}

// A title that fits stays whole; a long one loses its "The", then breaks between words, and
// a word too long for the place is cut; the player's room is in capitals; a room stood in only
// in the dark has no title of its own.
TEST_F(MapTest, TitlesAreCutTheSameWayEveryTime) {
  const struct {
    int room;
    bool lit, here;
    std::vector<std::string> lines;
  } cases[] = {
      {1, true, false, {"Town Square"}},          {20, true, false, {"Promenade"}},
      {5, true, false, {"Word Market"}},          {22, true, false, {"The Rocks"}},
      {4, true, false, {"Temperance", "Corner"}}, {39, true, false, {"Inside the", "Craft"}},
      {15, true, false, {"Greengrocer"}},         {4, true, true, {"TEMPERANCE", "CORNER"}},
      {42, false, false, {"Somewhere", "Dark"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(help::TitleLines({c.room, 1, 1, c.lit, c.here}), c.lines) << c.room;
  }
  game.GorillaState = 4;  // Grog has forced the hatch: the cellar is another place
  EXPECT_EQ(help::MapTitle(48, true), "Tidy Cellar");
}

// What a page shows of a way: a line once taken (either way round) while it leads there, a
// short line while only seen, nothing while neither; an arrow where it leads one way only; a
// numbered short line and a note where it leaves the page.
TEST_F(MapTest, APageShowsEachWayAsTheRecordAndTheRulesStand) {
  const struct {
    const char* what;
    int page;
    std::function<void()> setUp;
    std::vector<MapLine> lines;
    std::vector<MapStub> stubs;
    std::vector<MapNote> notes;
  } cases[] = {
      {"taken: a line",
       4,
       [] {
         Visited({42, 43}), Took(42, 1);
       },
       {{43, 42, WayLook::kLevel, false, false}},
       {},
       {}},
      {"taken the other way round: the same line",
       4,
       [] {
         Visited({42, 43}), Took(43, 2);
       },
       {{43, 42, WayLook::kLevel, false, false}},
       {},
       {}},
      {"seen, not taken: a short line",
       4,
       [] { Visited({42}), Saw(42, 1); },
       {},
       {{42, Side::kUp, WayLook::kLevel, 0}},
       {}},
      {"neither seen nor taken: nothing",
       4,
       [] {
         Visited({42, 43});
       },
       {},
       {},
       {}},
      {"the ice leads one way only: an arrow at the foot",
       4,
       [] {
         Visited({47, 44}), Took(47, 3);
       },
       {{47, 44, WayLook::kLevel, false, true}},
       {},
       {}},
      {"down the slide from the button room",
       4,
       [] {
         Visited({41, 42}), Took(41, 6);
       },
       {{41, 42, WayLook::kUpDown, false, true}},
       {},
       {}},
      {"the buzzards' flight has no straight line: a note",
       4,
       [] {
         Visited({44, 46}), Took(44, 5);
       },
       {},
       {},
       {{44, 5, 46, 4}}},
      {"down from the lever cave to the lake, another page",
       2,
       [] {
         game.ExitDown[28] = 30;
         Visited({28, 30}), Took(28, 6);
       },
       {},
       {{28, Side::kDown, WayLook::kUpDown, 3}},
       {{28, 6, 30, 3}}},
      {"to another page, only seen: a short line, and a note",
       2,
       [] {
         game.ExitDown[28] = 30;
         Visited({28}), Saw(28, 6);
       },
       {},
       {{28, Side::kDown, WayLook::kUpDown, 0}},
       {{28, 6, 0, 3}}},
      {"the rock fallen over the cave mouth: its way is gone",
       1,
       [] {
         Visited({22, 23}), Took(22, 2), Took(23, 1);
         game.ExitSouth[22] = 0;
         game.ExitNorth[23] = 0;
       },
       {},
       {},
       {}},
      {"the Tube on the card: a numbered line up from the station",
       3,
       [] {
         game.CardInserted = 1;
         Visited({1, 31}), Took(1, 6);
       },
       {},
       {{31, Side::kUp, WayLook::kUpDown, 1}},
       {{31, 5, 1, 1}}},
      {"the Tube without the card goes nowhere",
       3,
       [] {
         Visited({1, 31}), Took(1, 6), Took(31, 5);
       },
       {},
       {},
       {}},
      {"across the lake and back",
       3,
       [] {
         Visited({30, 49}), Took(30, 4);
       },
       {{49, 30, WayLook::kWater, false, false}},
       {},
       {}},
  };
  for (const auto& c : cases) {
    testing::FreshGameInPlay();
    c.setUp();
    const help::MapPage page = help::BuildPage(c.page);
    ASSERT_EQ(page.lines.size(), c.lines.size()) << c.what;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const MapLine &got = page.lines[i], &want = c.lines[i];
      EXPECT_TRUE(got.a == want.a && got.b == want.b && got.look == want.look &&
                  got.arrowAtA == want.arrowAtA && got.arrowAtB == want.arrowAtB)
          << c.what << ": line " << got.a << "-" << got.b;
    }
    ASSERT_EQ(page.stubs.size(), c.stubs.size()) << c.what;
    for (std::size_t i = 0; i < c.stubs.size(); ++i) {
      const MapStub &got = page.stubs[i], &want = c.stubs[i];
      EXPECT_TRUE(got.room == want.room && got.side == want.side && got.look == want.look &&
                  got.page == want.page)
          << c.what << ": short line from " << got.room;
    }
    ASSERT_EQ(page.notes.size(), c.notes.size()) << c.what;
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
      const MapNote &got = page.notes[i], &want = c.notes[i];
      EXPECT_TRUE(got.from == want.from && got.direction == want.direction && got.to == want.to &&
                  got.page == want.page)
          << c.what << ": note of " << got.from;
    }
  }
}

// Only the rooms the player has stood in: not the one a way leads to, nor a page without one.
TEST_F(MapTest, RoomsNotVisitedNeverAppear) {
  Visited({42});
  Saw(42, 1);
  Took(42, 1);  // a way taken to a room not noted: a short line, never the room
  game.CurrentRoom = 42;
  EXPECT_EQ(help::PagesToShow(), std::vector<int>{4});
  const help::MapPage page = help::BuildPage(4);
  ASSERT_EQ(page.rooms.size(), 1u);
  EXPECT_EQ(page.rooms[0].room, 42);
  const help::MapPicture picture = help::DrawPage(page);
  for (const std::string& row : picture.rows) EXPECT_EQ(row.find("Tunnel"), std::string::npos);
  EXPECT_TRUE(help::BuildPage(1).rooms.empty());
}

// The rules carry the player by ways that are no exit; the record keeps each under its slot.
// A way that the player did not travel (the champers' party wakes him anywhere) notes nothing.
TEST_F(MapTest, TheWaysThatRulesMakeAreNotedAsTaken) {
  const struct {
    const char* what;
    int from, to;
    std::function<void()> setUp;
    Byte bits;  // of play.Met.ExitsTaken[from]
  } cases[] = {
      {"the Tube from the square", 1, 31, [] { game.CardInserted = 1; }, ExitBit(6)},
      {"the Tube back", 31, 1, [] { game.CardInserted = 1; }, ExitBit(5)},
      {"the climb up the great rock", 22, 50, [] {}, ExitBit(5)},
      {"the swim out to the island", 30, 49, [] {}, ExitBit(4)},
      {"the hole behind the chains", 42, 1, [] {}, ExitBit(3)},
      {"the trapdoor under the bed", 40, 41, [] {}, ExitBit(6)},
      {"the buzzards", 44, 46, [] {}, ExitBit(5)},
      {"an exit: north out of the dungeon", 42, 43, [] {}, ExitBit(1)},
      {"the party after the champers", 8, 13, [] {}, 0},
  };
  for (const auto& c : cases) {
    testing::FreshGameInPlay();
    c.setUp();
    game.CurrentRoom = static_cast<Byte>(c.from);
    world::NoteWhatThePlayerMeets();
    game.CurrentRoom = static_cast<Byte>(c.to);
    world::NoteWhatThePlayerMeets();
    EXPECT_EQ(play.Met.ExitsTaken[c.from], c.bits) << c.what;
  }
}

// Walking into a room notes it and the way at once: the ice of the glacier carries a player
// without boots off to its foot before the next prompt, and the map still knows he was there.
// A slide that gives way under him leaves nothing to note; nor does a room's body printed
// without its exits (PULL in the dungeon): its exits are seen only once they are listed.
TEST_F(MapTest, WhatTheRecordNotesAsThePlayerMoves) {
  game.DayClock = 10;
  game.CurrentRoom = 46;
  world::NoteWhatThePlayerMeets();
  story::MoveToRoom(47);
  EXPECT_EQ(play.Met.RoomVisited[47], kVisitedLit);
  EXPECT_EQ(play.Met.ExitsTaken[46], ExitBit(6));
  EXPECT_EQ(play.Met.ExitsSeen[47], ExitBit(3) | ExitBit(5)) << "its description listed them";
  game.CurrentRoom = 44;  // the ice, in the tick before the prompt
  world::NoteWhatThePlayerMeets();
  EXPECT_EQ(play.Met.ExitsTaken[47], ExitBit(3));

  testing::FreshGameInPlay();
  game.CurrentRoom = 19;
  game.PreviousRoom = 19;
  game.SlideCount = 2;
  world::NoteWhatThePlayerMeets();
  story::MoveToRoom(23);  // the third ride: the slide gives way
  ASSERT_EQ(game.CurrentRoom, 19);
  EXPECT_EQ(play.Met.RoomVisited[23], kNotVisited);
  EXPECT_EQ(play.Met.ExitsTaken[19], 0);

  testing::FreshGameInPlay();
  Give(object::Torch);
  world::NoteWhatThePlayerMeets();  // the prompt in the dungeon
  Command("pull chains");
  world::NoteWhatThePlayerMeets();
  ASSERT_EQ(game.CurrentRoom, 1);
  EXPECT_EQ(play.Met.ExitsSeen[1], ExitBit(1) | ExitBit(2) | ExitBit(3) | ExitBit(4))
      << "the escape ends with the square's ways out";
  EXPECT_EQ(play.Met.ExitsTaken[42], ExitBit(3));
}

// A page as the screen shows it, to the column: the player in the dungeon, the tunnel and the
// glacier's foot walked, the ice slid down, the lookout rock seen but not climbed to.
TEST_F(MapTest, APageIsDrawnToTheColumn) {
  Visited({42, 43, 44, 47});
  Took(42, 1);
  Took(43, 5);
  Took(47, 3);
  Saw(44, 1);
  game.CurrentRoom = 42;
  const help::MapPicture picture = help::DrawPage(help::BuildPage(4));
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      "                    \xb3",
      "    On the\xc4\xc4\xc4\xc4\xc4\xc4\x10"
      "Foot of",
      "    Glacier      Glacier",
      "                    \xba",
      "                 Sloping",
      "                 Tunnel",
      "                    \xb3",
      "                 DUNGEON",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
  };
  EXPECT_EQ(picture.rows, expected);
  ASSERT_EQ(picture.here.size(), 1u);
  EXPECT_EQ(picture.here[0].row, 10);
  EXPECT_EQ(picture.here[0].column, 17);
  EXPECT_EQ(picture.here[0].length, 7);
}

TEST_F(MapTest, ThePagesInWordsSayWhereEachWayLeads) {
  Visited({42, 43, 47, 44});
  play.Met.RoomVisited[43] = kVisitedInTheDark;
  Took(42, 1);
  Took(43, 5);
  Took(47, 3);
  Saw(44, 1);
  game.CurrentRoom = 42;
  EXPECT_EQ(help::PageInWords(help::BuildPage(4)),
            "4. The Kob and the glacier, in words:\n"
            "On the Glacier: east to Foot of Glacier (one way only).\n"
            "Foot of Glacier: north, not yet taken; down to Somewhere Dark.\n"
            "Somewhere Dark: south to Dungeon; up to Foot of Glacier.\n"
            "Dungeon: north to Somewhere Dark. You are here.");
}

// Enter turns to the next page and leaves after the last; the arrows turn round; a page's
// number shows it; Esc leaves at once. The player's page comes first.
TEST_F(MapTest, TheKeysTurnThePages) {
  const std::string town = "1. The town and the sea front", kob = "4. The Kob and the glacier";
  const struct {
    const char* what;
    std::function<void(con::Headless&)> keys;
    std::vector<std::string> shown;
  } cases[] = {
      {"Enter, Enter", [](con::Headless& c) { c.Enter().Enter(); }, {kob, town}},
      {"Esc", [](con::Headless& c) { c.Escape(); }, {kob}},
      {"a page by number, then back by the arrow",
       [](con::Headless& c) { c.Type("1").Extended(con::scan::kLeft).Escape(); },
       {kob, town, kob}},
      {"no page 2 yet; any other key stays",
       [](con::Headless& c) { c.Type("2x").Extended(con::scan::kF1).Escape(); },
       {kob}},
      {"round and round",
       [](con::Headless& c) {
         c.Extended(con::scan::kRight).Extended(con::scan::kDown).Type(" ").Enter();
       },
       {kob, town, kob, town}},
  };
  for (const auto& c : cases) {
    testing::FreshGameInPlay();
    Visited({42, 1});
    console.ClearAsides();
    console.ClearTranscript();
    c.keys(console);
    help::MapScreen();
    EXPECT_EQ(console.KeysLeft(), 0u) << c.what;
    EXPECT_EQ(PagesShown(), c.shown) << c.what;
    EXPECT_TRUE(Said(msg::MapPutAway)) << c.what;
  }
}

// In the help screens' frame: the status line stays, the title and the player's room are in
// the highlight colour, the notes and keys follow the drawing.
TEST_F(MapTest, APageOnTheScreen) {
  Visited({42, 43, 1});
  Took(42, 1);
  Took(42, 3);  // through the hole to the square, whose page is another
  game.CurrentRoom = 42;
  run.HighlightColour = 14;
  con::Window(1, 1, 80, 1);
  con::Write("Dungeon");
  con::Window(1, 2, 80, 25);
  help::ShowMapPage(4);
  EXPECT_EQ(console.RowText(1), "Dungeon") << "the status line stays";
  EXPECT_EQ(console.RowText(2),
            "ALAN GRIBBLEY'S MAP OF MOLVERANE KOB                 4. The Kob and the glacier");
  EXPECT_EQ(console.AttributeAt(1, 2) & 15, 14);
  EXPECT_EQ(console.RowText(10), "                 Sloping");
  EXPECT_EQ(console.RowText(13),
            "                 DUNGEON\xcd\xcd\xcd"
            "1");
  EXPECT_EQ(console.AttributeAt(18, 13) & 15, 14);
  EXPECT_EQ(console.AttributeAt(26, 13) & 15, run.TextColour) << "the line is not the room";
  EXPECT_EQ(console.RowText(22), "Dungeon, through the hole: Town Square (1)");
  EXPECT_EQ(console.RowText(25), testing::Plain(msg::MapKeys));
  EXPECT_NE(console.Asides().find("Dungeon: north to Sloping Tunnel; through the hole to Town "
                                  "Square (page 1, one way only). You are here."),
            std::string::npos)
      << console.Asides();
}

// The same turn twice from the same state and seed: once with the map looked at, every page,
// before the command, once without. Everything that follows must be the same.
TEST_F(MapTest, MapChangesNoStateAndNoRandomDrawAndCostsNoTime) {
  testing::AStateThatDraws();
  Visited({20, 16, 42});
  Took(20, 2);
  const GameState startGame = game;
  const PlayState startPlay = play;
  constexpr std::uint32_t kSeed = 20261215;
  const testing::TurnOutcome plain =
      testing::PlayTheTurn(console, startGame, startPlay, kSeed, [] {});
  console.ClearAsides();
  const testing::TurnOutcome mapped =
      testing::PlayTheTurn(console, startGame, startPlay, kSeed,
                           [&] { console.TypeLine("map").Enter().Type("4").Escape(); });

  EXPECT_EQ(PagesShown(), (std::vector<std::string>{"1. The town and the sea front",
                                                    "4. The Kob and the glacier"}));
  testing::ExpectTheSameTurn(plain, mapped, SameGame);
}

// What the map draws lives in the record after the save file's lines: a RESTORE in a new
// program run brings back every line, the ways that rules make among them.
TEST_F(MapTest, TheMapComesBackWithARestore) {
  game.CardInserted = 1;
  game.CurrentRoom = 31;
  Visited({1, 31, 30, 49, 42});
  Took(1, 6);   // the Tube
  Took(30, 4);  // the swim
  Took(42, 3);  // the hole
  Took(31, 8);
  Saw(30, 5);
  std::vector<std::vector<std::string>> before;
  for (int page = 1; page <= 4; ++page)
    before.push_back(help::DrawPage(help::BuildPage(page)).rows);
  Save("");
  testing::FreshGameInPlay();
  run.SaveFileName = "KOB.DAT";
  Restore("");
  ASSERT_EQ(game.CurrentRoom, 31);
  for (int page = 1; page <= 4; ++page)
    EXPECT_EQ(help::DrawPage(help::BuildPage(page)).rows, before[page - 1]) << "page " << page;
}

}  // namespace
}  // namespace kob
