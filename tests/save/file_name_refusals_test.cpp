// The names that SAVE and RESTORE refuse, with a reply that says why: one that lands on an
// autosave (however it is spelt or reached), one with letters the game cannot show, and one
// longer than the game takes. Nothing is written, read or forgotten, and the default stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kob/msg/save.h"
#include "platform/console.h"
#include "save/autosave.h"
#include "save/save_fixture.h"

namespace kob::testing {
namespace {

namespace fs = std::filesystem;

class FileNameRefusalTest : public SaveTest {
 protected:
  void SetUp() override {
    game.CurrentRoom = 14;
    Put("KOB.DAT", "the earlier save\r\n");
    Put(save::AutosaveName(1), "the autosave\r\n");
    fs::create_symlink(save::AutosaveName(1), Directory() / "MINE.DAT");
  }
  std::vector<std::string> SortedNames() const {
    std::vector<std::string> names = Names();
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileNameRefusalTest, ANameTheGameMustNotTakeIsRefusedAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(con::Headless&)> type;  // the name at the file-name question
    std::string_view reply;
  } cases[] = {
      {"the autosave's name", [](con::Headless& k) { k.TypeLine("kob-autosave.dat"); },
       msg::FileNameIsAutosave},
      {"in capitals", [](con::Headless& k) { k.TypeLine("KOB-AUTOSAVE.DAT"); },
       msg::FileNameIsAutosave},
      {"a second game's autosave", [](con::Headless& k) { k.TypeLine("kob-autosave-2.dat"); },
       msg::FileNameIsAutosave},
      {"through a directory", [](con::Headless& k) { k.TypeLine("./kob-autosave.dat"); },
       msg::FileNameIsAutosave},
      {"a link to the autosave", [](con::Headless& k) { k.TypeLine("MINE.DAT"); },
       msg::FileNameIsAutosave},
      {"letters from another script",
       [](con::Headless& k) {
         for (int letter = 0; letter < 4; ++letter) k.Extended(con::scan::kUnshowable);
         k.Enter();
       },
       msg::FileNameUnshowable},
      {"some letters from another script",
       [](con::Headless& k) { k.Type("save").Extended(con::scan::kUnshowable).Enter(); },
       msg::FileNameUnshowable},
      {"a name too long", [](con::Headless& k) { k.TypeLine(std::string(256, 'x')); },
       msg::FileNameTooLong},
  };
  const std::vector<std::string> names = SortedNames();
  const GameState before = game;
  for (const char* command : {"save", "restore"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(command) + ", " + c.what);
      console.TypeLine("y");
      c.type(console);
      Command(command);
      EXPECT_TRUE(Said(c.reply));
      EXPECT_TRUE(Said(msg::FilingFailed));
      EXPECT_FALSE(Said(msg::FilingDone));
      EXPECT_EQ(SortedNames(), names);
      EXPECT_EQ(Contents("KOB.DAT"), "the earlier save\r\n");
      EXPECT_EQ(Contents(save::AutosaveName(1)), "the autosave\r\n");
      EXPECT_EQ(run.SaveFileName, "KOB.DAT");
      EXPECT_TRUE(Untouched(before));
      EXPECT_EQ(console.KeysLeft(), 0u);
    }
  }
}

// The longest name the game takes is taken whole; a name mended with Backspace after running
// into the limit is taken too.
TEST_F(FileNameRefusalTest, TheLongestNameIsTakenWhole) {
  Save(std::string(255, 'x'));
  EXPECT_TRUE(Said(msg::FilingDone));
  EXPECT_TRUE(fs::exists(Directory() / std::string(255, 'X')));
  console.TypeLine("y").Type(std::string(256, 'y')).Backspace().Enter();
  Command("save");
  EXPECT_TRUE(Said(msg::FilingDone));
  EXPECT_TRUE(fs::exists(Directory() / std::string(254, 'Y')));
}

}  // namespace
}  // namespace kob::testing
