// The notice screen from the player's side, on the headless console: the start-up of either
// country reaches the first prompt with one <MORE> only, and the notice screen of a second
// game looks exactly like the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"

namespace kob::shell {
namespace {

// A headless console that keeps the whole screen, glyphs and colours, every time the program
// waits for a key.
class ScreenAtEachKey : public con::Headless {
 public:
  con::Key ReadKey() override {
    std::string screen = ScreenText() + "\n";
    for (int y = 1; y <= con::kScreenHeight; ++y)
      for (int x = 1; x <= con::kScreenWidth; ++x) screen += static_cast<char>(AttributeAt(x, y));
    screens.push_back({RowText(con::kScreenHeight), screen});
    return Headless::ReadKey();
  }
  struct Shot {
    std::string bottomRow;
    std::string screen;  // the 25 rows of text, then every cell's colour
  };
  std::vector<Shot> screens;
};

class NoticeScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000",
                               std::filesystem::path(Directory()) / "KOB.000");
  }
  // Runs the program until its keys run out.
  static void RunUntilTheKeysRunOut() { EXPECT_THROW(RunGame(), con::ScriptEnded); }

  // The screens shown while the program waited at a <MORE> pause.
  static std::vector<std::string> Pauses(const ScreenAtEachKey& console) {
    std::vector<std::string> pauses;
    for (const auto& shot : console.screens)
      if (shot.bottomRow == "<MORE>") pauses.push_back(shot.screen);
    return pauses;
  }
};

// The fee and address prose of either country, the intro and the dungeon fit between the
// notice's pause and the first prompt: a pause anywhere else would cut into them unseen.
TEST_F(NoticeScreenTest, StartUpReachesTheFirstPromptWithOneMore) {
  for (const char* country : {"a", "b"}) {
    SCOPED_TRACE(country);
    ScreenAtEachKey console;
    console.Type(country).Enter();
    RunUntilTheKeysRunOut();
    EXPECT_EQ(Pauses(console).size(), 1u);
    EXPECT_EQ(console.RowText(con::kScreenHeight), ">");  // the prompt, its blank trimmed
    EXPECT_NE(console.ScreenText().find("MOLVERANE KOB"), std::string::npos)
        << "the notice's pause shows the title:\n"
        << Pauses(console).front().substr(0, 25 * 81);
  }
}

TEST_F(NoticeScreenTest, EveryGamesNoticeScreenLooksLikeTheFirst) {
  for (const char* country : {"a", "b"}) {
    SCOPED_TRACE(country);
    ScreenAtEachKey console;
    console.Type(country).Enter();           // the notice of the first game
    console.TypeLine("quit").TypeLine("y");  // the end of it
    console.TypeLine("y").Enter();           // another game, and its notice
    RunUntilTheKeysRunOut();
    std::vector<std::string> pauses = Pauses(console);
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[1], pauses[0]);
    const std::string underlined =
        "MOLVERANE KOB\n" + std::string(30, ' ') + std::string(13, static_cast<char>(223)) + "\n";
    EXPECT_NE(pauses[0].find(underlined), std::string::npos) << "the title with its underline";
  }
}

}  // namespace
}  // namespace kob::shell
