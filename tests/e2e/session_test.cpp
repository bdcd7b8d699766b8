// A whole session on the headless console, from the title screen to the farewell: the
// country question, <MORE>, a few commands, QUIT, a second game, QUIT again and goodbye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/state.h"
#include "kob/msg/clock.h"
#include "kob/msg/ending.h"
#include "kob/msg/parser.h"
#include "kob/msg/startup.h"
#include "kob/msg/turn.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "support/transcript.h"
#include "text/session_clock.h"

namespace kob::shell {
namespace {

using testing::Plain;

class SessionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
  }

  // Runs the program until it ends; returns its exit code.
  int RunProgram() {
    try {
      RunGame();
    } catch (const sys::ExitRequest& exit) {
      return exit.code;
    }
    ADD_FAILURE() << "the program returned without an exit code";
    return -1;
  }

  int Count(const std::string& what) {
    const std::string flat = testing::WithoutLineEnds(Console().Transcript());
    int count = 0;
    for (auto at = flat.find(what); at != std::string::npos; at = flat.find(what, at + 1)) ++count;
    return count;
  }
};

TEST_F(SessionTest, TwoGamesAndGoodbye) {
  con::Headless& keys = Console();
  keys.Type("x").Type("b");               // the country question ignores other keys
  keys.Enter();                           // <MORE> after the notice screen
  keys.TypeLine("frobnicate the gnome");  // nobody takes it
  keys.TypeLine("version");               // the VER report
  keys.Type("quit").Escape();             // Esc makes it QUIT ...
  keys.TypeLine("n");                     // ... but the player thinks better of it
  keys.TypeLine("quit").TypeLine("y");    // the end of the first game
  keys.TypeLine("y");                     // another game
  keys.Enter();                           // <MORE> again
  keys.Extended(con::scan::kUp).Enter();  // the history outlives the game: QUIT again
  keys.TypeLine("yes");
  keys.TypeLine("no");  // no more games
  keys.Type(" ");       // the key after the farewell

  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(keys.KeysLeft(), 0u);

  EXPECT_EQ(Count("to indicate your country."), 1);  // the title screen, once per run
  EXPECT_EQ(Count(Plain(msg::AlanGreeting)), 2);     // both games reached the dungeon
  EXPECT_EQ(Count("Please wait.."), 1);              // the data file is read once
  EXPECT_EQ(Count("<MORE>"), 2);
  EXPECT_EQ(Count(Plain(msg::NotUnderstoodLeadIn) + "frobnicate\"."), 1);
  EXPECT_EQ(Count(Plain(msg::VersionWord) + std::string(text::kVersion)), 1);
  EXPECT_EQ(Count(Plain(msg::QuitQuestion)), 3);
  EXPECT_EQ(Count(Plain(msg::QuitDeclined)), 1);
  EXPECT_EQ(Count(Plain(msg::FinalScoreLeadIn) + "0" + Plain(msg::FinalScoreMiddle) + "0"), 2);
  EXPECT_EQ(Count(Plain(msg::PlayAgainQuestion)), 2);
  EXPECT_EQ(Count(Plain(msg::DeathNotice)), 0);
  EXPECT_EQ(Count(std::string(text::kSessionFinishedLabel)), 1);
  EXPECT_EQ(Count(Plain(msg::PartingWords)), 1);
  EXPECT_EQ(Console().Cursor(), con::CursorShape::kNormal);
}

}  // namespace
}  // namespace kob::shell
