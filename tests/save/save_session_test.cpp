// A whole session: a game saved in the dungeon, the escape that follows, and the restore that
// puts the player back in chains with the status line to show it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/state.h"
#include "kob/msg/save.h"
#include "kob/msg/turn.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "support/transcript.h"

namespace kob::shell {
namespace {

using testing::Plain;

class SaveSessionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
  }
};

TEST_F(SaveSessionTest, SavePlayOnRestore) {
  con::Headless& keys = Console();
  keys.Type("b").Enter();                                      // the country, <MORE>
  for (const char* way : {"n", "u", "n"}) keys.TypeLine(way);  // out to the bus, room 45
  keys.TypeLine("take the torch");
  keys.TypeLine("save").TypeLine("y").Enter();  // to KOB.DAT, the default
  keys.TypeLine("s").TypeLine("drop the torch");
  keys.TypeLine("restore").TypeLine("y").Enter();  // back at the bus, torch in hand
  keys.TypeLine("load").TypeLine("y").TypeLine("a:save1");
  try {
    RunGame();
  } catch (const con::ScriptEnded&) {
  }
  EXPECT_EQ(game.CurrentRoom, room::LookoutRock);
  EXPECT_EQ(game.ObjectHeld[object::Torch], kCarried);
  const std::string status = Console().RowText(1);
  EXPECT_NE(status.find(Plain(worldtext::RoomTitle[room::LookoutRock])), std::string::npos)
      << status;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Directory()) / "KOB.DAT"));
  // KOB_SHOW_SESSION=1 prints the screen, for a person to read.
  if (std::getenv("KOB_SHOW_SESSION")) {
    for (int row = 1; row <= 25; ++row) std::printf("%s\n", Console().RowUtf8(row).c_str());
  }
}

// After a RESTORE the commands before it belong to another position: UNDO has nothing to take
// back and AGAIN nothing to repeat.
TEST_F(SaveSessionTest, AfterARestoreUndoAndAgainStartAfresh) {
  con::Headless& keys = Console();
  keys.Type("b").Enter();
  keys.TypeLine("n").TypeLine("save").TypeLine("y").Enter();
  keys.TypeLine("u").TypeLine("restore").TypeLine("y").Enter();
  keys.TypeLine("again").TypeLine("undo");
  try {
    RunGame();
  } catch (const con::ScriptEnded&) {
  }
  const std::string said = testing::WithoutLineEnds(keys.Transcript());
  const std::string restored = Plain(msg::FilingDone);
  const std::size_t at = said.rfind(restored);
  ASSERT_NE(at, std::string::npos) << said;
  EXPECT_NE(said.find(Plain(msg::AgainNothing), at), std::string::npos) << said.substr(at);
  EXPECT_NE(said.find(Plain(msg::UndoNothing), at), std::string::npos) << said.substr(at);
}

}  // namespace
}  // namespace kob::shell
