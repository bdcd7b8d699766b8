// The lists of objects under the word wrap: the room's list and the inventory, with the wrap
// edge moved across every column of the list, never start a row with a blank, a comma or a
// full stop, and never lose or double a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "handlers/take_drop.h"
#include "kob/msg/describe.h"
#include "kob/msg/objects.h"
#include "platform/system.h"
#include "story/describe.h"
#include "story/world_fixture.h"

namespace kob::world {
namespace {

constexpr int kRoom = 44;  // the hillside, where the review found the stray full stop

struct ListCase {
  std::vector<int> objects;  // the inventory wears object 15 (the gloves) when it is listed
  std::string pattern;       // {N} stands for the name of the case's N-th object
};

// Lists of one, two, three and six, among them the two that went wrong in play.
const ListCase kLists[] = {
    {{1}, "{1}."},
    {{1, 3}, "{1} and {2}."},
    {{1, 2, 3}, "{1}, {2}, and {3}."},
    {{1, 2, 3, 9}, "{1}, {2}, {3}, and {4}."},
    {{1, 2, 3, 9, 14, 15}, "{1}, {2}, {3}, {4}, {5}, and {6}."},
};

class ObjectListTest : public WorldFixture {
 protected:
  ObjectListTest() { game.AlanState = 0; }  // no company, no random remark

  // The objects of `list` alone lie in the room, or are with the player.
  static void Only(const ListCase& list, bool held) {
    for (int object = 1; object <= kObjectCount; ++object) {
      game.ObjectRoom[object] = 0;
      game.ObjectHeld[object] = kNotHeld;
    }
    for (int object : list.objects) {
      if (held) {
        game.ObjectHeld[object] = object == 15 ? kWorn : kCarried;
      } else {
        game.ObjectRoom[object] = kRoom;
      }
    }
  }

  static std::string Filled(const ListCase& list, std::string text, bool wornGloves) {
    for (std::size_t n = list.objects.size(); n >= 1; --n) {
      int object = list.objects[n - 1];
      std::string name = Plain(play.ObjectName[object]);
      if (wornGloves && object == 15) name += Plain(msg::InventoryWorn);
      text.replace(text.find("{" + std::to_string(n) + "}"), 3, name);
    }
    return text;
  }

  // The rows of the transcript from the one that begins with `lead` on, as many as it takes to
  // hold `sentence`; checks that they hold it exactly and that none of them begins with a
  // blank, a comma or a full stop, or runs past the wrap.
  void ExpectRowsHold(const std::string& lead, const std::string& sentence, int wrap) {
    std::vector<std::string> lines = Lines();
    std::size_t first = 0;
    while (first < lines.size() && !lines[first].starts_with(lead)) ++first;
    ASSERT_LT(first, lines.size()) << Out();
    std::string joined;
    for (std::size_t row = first; row < lines.size() && joined.size() < sentence.size(); ++row) {
      const std::string& line = lines[row];
      ASSERT_FALSE(line.empty()) << Out();
      EXPECT_NE(line.front(), ' ') << Out();
      EXPECT_NE(line.front(), ',') << Out();
      EXPECT_NE(line.front(), '.') << Out();
      EXPECT_LE(static_cast<int>(line.size()), wrap - 1) << Out();
      joined += line;
    }
    EXPECT_EQ(joined, sentence);
  }
};

TEST_F(ObjectListTest, TheRoomsListNeverStartsARowWithPunctuation) {
  for (const ListCase& list : kLists) {
    for (int wrap = 20; wrap <= 70; ++wrap) {
      SCOPED_TRACE(list.pattern + " wrapped at " + std::to_string(wrap));
      Only(list, false);
      console.ClearTranscript();
      run.WrapColumn = static_cast<Byte>(wrap);
      run.LineCount = 0;
      game.CurrentRoom = kRoom;
      game.PreviousRoom = kRoom;
      story::DescribeRoom();
      std::string lead = Plain(msg::ObjectListLeadIn);
      ExpectRowsHold(lead, lead + Filled(list, list.pattern, false), wrap);
    }
  }
}

// The inventory ends with both remarks that may follow it: the taste of the seed and the
// thief's interest.
TEST_F(ObjectListTest, TheInventoryNeverStartsARowWithPunctuationOrABlank) {
  game.SeedInMouth = 1;
  game.ThiefState = 3;
  const std::string remarks = Plain(msg::SeedTaste) + Plain(msg::ThiefEyesBelongingsOpen) +
                              Plain(msg::ThiefEyesBelongingsClose);
  for (const ListCase& list : kLists) {
    for (int wrap = 20; wrap <= 70; ++wrap) {
      SCOPED_TRACE(list.pattern + " wrapped at " + std::to_string(wrap));
      Only(list, true);
      console.ClearTranscript();
      run.WrapColumn = static_cast<Byte>(wrap);
      run.LineCount = 0;
      sys::QueueRandomDraws({1});  // the seed's taste comes up
      handlers::Inventory();
      std::string pattern = list.pattern;
      pattern.pop_back();  // the inventory's own sentence end instead of the full stop
      pattern += Plain(msg::InventoryEnd);
      std::string lead = Plain(msg::InventoryOpen);
      ExpectRowsHold(lead, lead + Filled(list, pattern, true) + remarks, wrap);
    }
  }
}

}  // namespace
}  // namespace kob::world
