// Whatever a room shows can be looked at: every thing that examine_everything.txt lists for a
// room and a state gets a description that names it, never the reply that there is nothing
// of that name, that it is not here, or a description of something else. And the things of
// the rooms never push aside an object or a person that a look finds first.
// KOB_EXAMINE_LOG=<file> writes every look of the list and its reply to <file>, to read the
// prose through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kob/msg/describe.h"
#include "kob/msg/examine.h"
#include "kob/msg/examine_people.h"
#include "kob/msg/examine_rooms.h"
#include "kob/msg/people.h"
#include "platform/data_places.h"
#include "shell/data_file.h"
#include "support/command_fixture.h"
#include "world/new_game.h"

namespace kob {
namespace {

using testing::Plain;
using testing::Unwrapped;
using testing::WithoutLineEnds;

constexpr Byte kUniform = 20, kTorch = 12, kCard = 8, kPig = 39;

// The states that the list names, each set on top of a new game.
const std::map<std::string, std::function<void()>>& States() {
  static const std::map<std::string, std::function<void()>> states = {
      {"grog1", [] { game.GorillaStep = 1; }},
      {"grog30", [] { game.GorillaStep = 30; }},
      {"uniform", [] { game.ObjectHeld[kUniform] = kWorn; }},
      {"walrusgone", [] { game.WalrusWolfGone = 1; }},
      {"slidebroken", [] { game.ExitDown[19] = 0; }},
      {"erniefret", [] { game.ErnieState = 1; }},
      {"rockfall", [] { game.ExitSouth[22] = game.ExitNorth[23] = 0; }},
      {"hatchshut", [] { game.GorillaState = 1; }},
      {"hatchopen", [] { game.GorillaState = 2; }},
      {"hatchwrecked", [] { game.GorillaState = 4; }},
      {"southopen", [] { game.ExitSouth[27] = 28; }},
      {"tripwire", [] { game.TripwireSprung = 1; }},
      {"card",
       [] {
         game.CardInserted = 1;
         game.ObjectRoom[kCard] = 31;
         game.ObjectHeld[kCard] = kNotHeld;
       }},
      {"trollgone", [] { game.TrollGone = 1; }},
      {"boom", [] { game.Room37Boom = 1; }},
      {"pigshowing", [] { game.ObjectRoom[kPig] = 51; }},
      {"tidy",
       [] {
         game.GorillaState = 4;
         game.GorillaRoom = 48;
         game.PirateState = 1;
       }},
      {"thiefpaid", [] { game.ThiefState = 1; }},
      {"tailoraway", [] { game.TailorState = 1; }},
      {"postman", [] { game.PostmanStep = 1; }},  // at the Post Office counter
      {"earmuffs", [] { game.ObjectHeld[44] = kWorn; }},
      {"moneygone", [] { game.ObjectRoom[11] = 0; }},
      {"vine", [] { game.PuzzleScore[38] = 60; }},
      {"pigdug", [] { game.ObjectRoom[kPig] = 48; }},
  };
  return states;
}

struct Thing {
  std::string typed;  // what follows X
  std::string named;  // what the reply must name, in lower case
};

struct RoomInState {
  int room = 0;
  std::vector<std::string> states;
  std::vector<Thing> things;
  std::string line;  // as written, for the failure messages
};

std::string Spaced(std::string word) {
  std::replace(word.begin(), word.end(), '_', ' ');
  return word;
}

Thing ThingOf(const std::string& token) {
  std::size_t equals = token.find('=');
  Thing thing{Spaced(token.substr(0, equals)), ""};
  if (equals != std::string::npos) {
    thing.named = Spaced(token.substr(equals + 1));
  } else {
    thing.named = thing.typed;
    if (thing.named.size() > 3 && thing.named.back() == 's') thing.named.pop_back();
  }
  return thing;
}

std::vector<RoomInState> ReadTheList() {
  std::ifstream file(std::string(KOB_TESTS_DIR) + "/handlers/examine_everything.txt");
  std::vector<RoomInState> list;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    RoomInState entry;
    entry.line = line;
    std::size_t colon = line.find(':');
    std::istringstream head(line.substr(0, colon)), body(line.substr(colon + 1));
    head >> entry.room;
    for (std::string state; head >> state;) entry.states.push_back(state);
    for (std::string token; body >> token;) entry.things.push_back(ThingOf(token));
    list.push_back(entry);
  }
  return list;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The replies that say a thing is not here or not known, whatever the thing.
const std::vector<std::string_view>& Denials() {
  static const std::vector<std::string_view> denials = {
      msg::ExamineNothingRecognised, msg::CantSeeLeadIn, msg::DescribeTooDark,
      msg::ExamineNoComputer,        msg::ExamineNoBoxer, msg::ExamineNoCraft,
      msg::ExamineNoGlacier,         msg::ExamineNoBus,   msg::ExamineNoDoor,
      msg::ExamineNoBirds,
  };
  return denials;
}

class ExamineEverythingTest : public testing::CommandTest {
 protected:
  // The room and object texts of the real data file, read once for the whole suite.
  static void SetUpTestSuite() {
    testing::FreshProgram();
    sys::FixDataFilePlaces(std::vector<std::string>{KOB_DATA_DIR});
    shell::LoadDataFile();
    sys::FixDataFilePlaces(std::nullopt);
    texts_ = new LoadedTables(loaded);
  }
  static void TearDownTestSuite() {
    delete texts_;
    texts_ = nullptr;
  }

  // A new game with the real texts, the torch in hand for the caves, the player in `room`.
  void SetUpRoom(const RoomInState& entry) {
    testing::FreshProgram();
    loaded = *texts_;
    world::NewGameWorld();
    world::ResetGameVariables();
    run.WrapColumn = 70;
    con::Window(1, 2, 80, 25);
    con::GotoXY(1, 24);
    game.ObjectHeld[kTorch] = kCarried;
    game.ObjectRoom[kTorch] = 0;
    for (const std::string& state : entry.states) {
      auto found = States().find(state);
      ASSERT_NE(found, States().end()) << "no such state: " << state;
      found->second();
    }
    game.CurrentRoom = game.PreviousRoom = static_cast<Byte>(entry.room);
  }

  static LoadedTables* texts_;
};

LoadedTables* ExamineEverythingTest::texts_ = nullptr;

TEST_F(ExamineEverythingTest, EveryThingThatARoomShowsIsDescribed) {
  std::vector<RoomInState> list = ReadTheList();
  ASSERT_FALSE(list.empty()) << "examine_everything.txt not found or empty";
  std::ofstream log;
  if (const char* path = std::getenv("KOB_EXAMINE_LOG")) log.open(path);
  for (const RoomInState& entry : list) {
    for (const Thing& thing : entry.things) {
      SetUpRoom(entry);
      std::string reply = WithoutLineEnds(Unwrapped(Command("X " + thing.typed)));
      std::string where = "room " + entry.line + ", X " + thing.typed + ": " + reply;
      if (log) log << entry.room << " X " << thing.typed << "\n" << reply << "\n\n";
      EXPECT_FALSE(reply.empty()) << where;
      EXPECT_FALSE(play.GameOver) << where;
      for (std::string_view denial : Denials())
        EXPECT_EQ(reply.find(WithoutLineEnds(Unwrapped(Plain(denial)))), std::string::npos)
            << where;
      EXPECT_NE(Lower(reply).find(thing.named), std::string::npos)
          << "the reply does not name " << thing.named << ": " << where;
    }
  }
}

// A look finds the objects and the people that are here before the things of the room: they
// answer only what would otherwise be nothing, or not here.
TEST_F(ExamineEverythingTest, ObjectsAndPeopleHereComeFirst) {
  struct Case {
    int room;
    std::function<void()> set;
    const char* command;
    std::string_view shows, notShown;
  } cases[] = {
      // The postman starts his round at the Post Office counter.
      {17, [] {}, "X POSTMAN", msg::ExaminePostman, msg::ScenerySortingOffice},
      {16, [] { game.PostmanStep = 2; }, "X POST OFFICE", msg::ExaminePostman,
       msg::SceneryPostOfficeOutside},
      // A mirror in the hand is the mirror, whatever the room's walls.
      {42, [] { game.ObjectHeld[13] = kCarried; }, "X MIRROR ON THE WALL", {},
       msg::SceneryCrumblingWall},
      // The walls of the Painted Cave are its mural, as before.
      {27, [] {}, "X WALLS", msg::ExamineMuralOfTheDoor, {}},
      // The door of Temperance Corner is an ordinary door, not the tailor's scissors.
      {4, [] {}, "X SHOP DOOR", msg::ExamineOrdinaryDoor, msg::SceneryTailorsFromOutside},
  };
  for (const Case& c : cases) {
    SetUpRoom({c.room, {}, {}, ""});
    c.set();
    Command(c.command);
    if (!c.shows.empty()) {
      EXPECT_TRUE(Said(c.shows)) << c.command;
    }
    if (!c.notShown.empty()) {
      EXPECT_FALSE(Said(c.notShown)) << c.command;
    }
  }
}

// A look into nothing at all still gets the plain reply, and things of other rooms stay
// where they are.
TEST_F(ExamineEverythingTest, ThingsAnswerOnlyInTheirOwnRooms) {
  struct Case {
    int room;
    const char* command;
  } cases[] = {
      {42, "X STATUE"}, {4, "X RING"}, {1, "X FRUIT"}, {24, "X CUBICLE"}, {33, "X FLOOB"},
  };
  for (const Case& c : cases) {
    SetUpRoom({c.room, {}, {}, ""});
    Command(c.command);
    EXPECT_TRUE(Said(msg::ExamineNothingRecognised)) << c.command << " in room " << c.room;
  }
}

}  // namespace
}  // namespace kob
