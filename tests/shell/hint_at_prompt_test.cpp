// HINT at the prompt: however it is typed it opens the menu, costs nothing and is nothing to
// take back or repeat; leaving the menu, or Alan's map, brings back the screen that was there.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "kob/msg/hints.h"
#include "kob/msg/map.h"
#include "save/undo_ring.h"
#include "shell/turn_fixture.h"
#include "shell/turn_loop.h"
#include "shell/undo_again.h"

namespace kob::shell {
namespace {

class HintAtPromptTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    ForgetCommands();
  }
};

TEST_F(HintAtPromptTest, HoweverTypedItOpensTheMenuAndIsNothingToTakeBack) {
  for (const char* typed : {"hint", "hint.", "HINTS!", "Hints please"}) {
    SetUp();
    console.TypeLine("look").Enter();  // the menu's Enter goes back to the game
    console.TypeLine(typed).Enter();
    PlayOneTurn();  // LOOK, then the menu at the next prompt
    console.ClearTranscript();
    EXPECT_THROW(PlayOneTurn(), con::ScriptEnded) << typed;
    EXPECT_TRUE(Shows(msg::HintMenuTitle)) << typed;
    EXPECT_TRUE(Shows(msg::HintsPutAway)) << typed;
    EXPECT_EQ(save::TurnsToTakeBack(), 1u) << typed << ": only the LOOK";
    EXPECT_EQ(play.LastCommand.View(), "look") << typed;
  }
}

// Leaving the hints or Alan's map puts back the screen as it was, with the line that they are
// put away below it, where a reply would go: the room described just before is still there.
TEST_F(HintAtPromptTest, LeavingTheMenuOrTheMapBringsBackTheScreen) {
  const struct {
    const char* typed;
    std::string_view title, putAway;
  } cases[] = {
      {"hint", msg::HintMenuTitle, msg::HintsPutAway},
      {"map", msg::MapTitle, msg::MapPutAway},
  };
  const std::string described = "The only way to go from here is north.";
  for (const auto& c : cases) {
    SetUp();
    console.TypeLine("look");
    PlayOneTurn();
    ASSERT_NE(console.ScreenText().find(described), std::string::npos) << console.ScreenText();
    console.TypeLine(c.typed).Enter();  // one page of the map, or the menu: Enter leaves
    EXPECT_THROW(PlayOneTurn(), con::ScriptEnded);
    const std::string screen = console.ScreenText();
    EXPECT_NE(screen.find(described), std::string::npos) << c.typed << "\n" << screen;
    // The first words of the line, below the command (the screen's rows end where it wraps).
    EXPECT_NE(screen.find("> " + std::string(c.typed) + "\n" + Plain(c.putAway).substr(0, 24)),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find(Plain(c.title)), std::string::npos) << screen;
  }
}

}  // namespace
}  // namespace kob::shell
