// The help menu: the commands that open it, its keys, its screens and the turn around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "help/help_test_fixture.h"
#include "platform/console.h"
#include "platform/system.h"
#include "shell/turn_fixture.h"
#include "shell/turn_loop.h"

namespace kob {
namespace {

using testing::HelpTest;

constexpr std::string_view kMenuTitle = "HELP MENU";

TEST_F(HelpTest, HelpInfoAndRegisterOpenTheMenu) {
  struct Case {
    const char* command;
    bool opens;
  } cases[] = {
      {"HELP", true},     {"help me", true},      {"info", true},
      {"REGISTER", true}, {"information", false},  // INFO counts only on its own
  };
  for (const Case& c : cases) {
    Restart();
    console.Type("q");
    EXPECT_TRUE(Help(c.command)) << c.command;
    EXPECT_EQ(Times(kMenuTitle), c.opens ? 1 : 0) << c.command;
    EXPECT_EQ(console.KeysLeft(), c.opens ? 0u : 1u) << c.command;
    EXPECT_EQ(play.Handled, c.opens ? 1 : 0) << c.command;
  }
}

TEST_F(HelpTest, TheMenuShowsItsEntriesAndABlinkingReadThis) {
  console.Type("q");
  ASSERT_TRUE(Help());
  // The window is screen rows 2 to 25: an empty line, then the title.
  EXPECT_EQ(console.RowText(3), "MOLVERANE KOB");
  EXPECT_EQ(console.RowText(4), "Version 4.03");
  EXPECT_NE(console.RowText(5).find("Mossgate Soft"), std::string::npos);
  EXPECT_EQ(console.RowText(9), "                                 HELP MENU");
  EXPECT_EQ(console.RowText(12), "        A.  Help with getting started.");
  EXPECT_EQ(console.RowText(13), "        B.  Registration details.  READ THIS!");
  EXPECT_EQ(console.RowText(19), "        H.  Interested in adventure games?");
  const int readThis = static_cast<int>(console.RowText(13).find("READ")) + 1;
  EXPECT_TRUE(con::BlinksOf(console.AttributeAt(readThis, 13)));
  EXPECT_FALSE(con::BlinksOf(console.AttributeAt(9, 13)));  // "B." itself
  EXPECT_FALSE(con::BlinksOf(console.AttributeAt(9, 14)));  // and the line after
}

// Up is scan code 72 ('H'), F10 68 ('D'), Home 71 ('G'), Right 77, F1 59: read in full, they
// count as blanks and open nothing; nor does any other key that is not a letter A to H.
TEST_F(HelpTest, ArrowAndFunctionKeysAreIgnoredWithoutARedraw) {
  console.Type("q");
  ASSERT_TRUE(Help());
  const std::string asDrawn = console.ScreenText();

  Restart(80);
  console.Extended(con::scan::kUp)
      .Extended(con::scan::kF10)
      .Extended(con::scan::kHome)
      .Extended(con::scan::kRight)
      .Extended(con::scan::kF1)
      .Type("zi9 ")
      .Enter()
      .Escape()
      .Type("Q");
  ASSERT_TRUE(Help());
  EXPECT_EQ(Times(kMenuTitle), 1);
  EXPECT_EQ(Times("<MORE>"), 0);
  EXPECT_EQ(console.ScreenText(), asDrawn);
  EXPECT_EQ(run.WrapColumn, 70);
  EXPECT_EQ(play.Handled, 1);
}

// Every screen, chosen by its letter in lower case, ends with <MORE> and then the menu is
// drawn again. Spare Enters after the last <MORE> are keys that the menu ignores.
TEST_F(HelpTest, EveryScreenWaitsAtItsEndAndTheMenuComesBack) {
  struct Case {
    char key;
    const char* title;
  } cases[] = {
      {'a', "GETTING STARTED:"},
      {'c', "THE GOAL OF THE GAME:"},
      {'d', "ABOUT MOSSGATE SOFT:"},
      {'e', "SPECIAL THANKS:"},
      {'f', "THE SHAREWARE PRINCIPLE:"},
      {'g', "OTHER ADVENTURE GAMES BY THE SAME AUTHOR:"},
      {'h', "INTERESTED IN ADVENTURE GAMES?"},
  };
  for (const Case& c : cases) {
    Restart();
    console.Type(std::string(1, c.key));
    for (int i = 0; i < 5; ++i) console.Enter();
    console.Type("q");
    ASSERT_TRUE(Help()) << c.key;
    const std::string& printed = console.Transcript();
    const auto title = printed.find(c.title);
    ASSERT_NE(title, std::string::npos) << c.key;
    const auto lastMore = printed.rfind("<MORE>");
    EXPECT_LT(title, lastMore) << c.key;
    EXPECT_NE(printed.find(kMenuTitle, lastMore), std::string::npos) << c.key;
    EXPECT_EQ(Times(kMenuTitle), 2) << c.key;
    EXPECT_EQ(RowOf(kMenuTitle), 9) << c.key;  // the menu is back on a cleared window
    EXPECT_EQ(run.WrapColumn, 70) << c.key;
  }
}

// The goal and the other game rise from the bottom line; the thanks start at the top. A key
// other than Enter, Space or Tab leaves <MORE> standing.
TEST_F(HelpTest, AScreenWaitsAtMoreUntilEnterSpaceOrTab) {
  struct Case {
    char key;
    int moreRow;  // 0: somewhere above the bottom row
  } cases[] = {{'C', 25}, {'G', 25}, {'E', 0}};
  for (const Case& c : cases) {
    Restart();
    console.Type(std::string(1, c.key)).Type("xq");
    EXPECT_FALSE(Help()) << c.key;  // still waiting at <MORE>
    const int more = RowOf("<MORE>");
    ASSERT_NE(more, 0) << c.key;
    if (c.moreRow != 0) {
      EXPECT_EQ(more, c.moreRow) << c.key;
    } else {
      EXPECT_LT(more, 25) << c.key;
    }
    EXPECT_EQ(console.RowText(more), "<MORE>") << c.key;
    EXPECT_NE(console.RowText(more - 1), "") << c.key;  // right under the screen's last line
    EXPECT_EQ(RowOf(kMenuTitle), 0) << c.key;
  }
}

// Getting started is longer than a screen: it pauses after 23 lines, as replies do in play,
// and again after every 23 more, and only then waits once more at its end.
TEST_F(HelpTest, TheLongScreenPagesAfter23Lines) {
  console.Type("A");
  EXPECT_FALSE(Help());
  EXPECT_EQ(console.RowText(3), "GETTING STARTED:");
  EXPECT_EQ(console.RowText(25), "<MORE>");
  const std::string& printed = console.Transcript();
  const auto screenStart = printed.find("GETTING STARTED:");
  const auto more = printed.find("<MORE>");
  // The empty line before the title, then 22 more lines.
  EXPECT_EQ(std::count(printed.begin() + static_cast<long>(screenStart),
                       printed.begin() + static_cast<long>(more), '\n'),
            22);

  Restart();
  console.Type("a");
  for (int i = 0; i < 6; ++i) console.Press({' ', 0});
  console.Type("q");
  ASSERT_TRUE(Help());
  EXPECT_GE(Times("<MORE>"), 3);  // two pages' pauses and the end's
  for (const char* command :
       {"> EXAMINE ALAN", "> ASK HIM ABOUT HIS BEARD", "> TAKE CARNATION", "> ASK ALAN ABOUT IT",
        "> GIVE IT TO ALAN", "> HIT HIM ON THE NOSE", "Simple, isn't it?",
        "X for EXAMINE object/thing/person", "L for LOOK", "I for INVENTORY of objects carried"})
    EXPECT_EQ(Times(command), 1) << command;
  // Between two pauses, never more than 23 lines.
  const std::string& all = console.Transcript();
  std::size_t from = all.find("GETTING STARTED:");
  for (auto at = all.find("<MORE>", from); at != std::string::npos;
       from = at, at = all.find("<MORE>", at + 1))
    EXPECT_LE(std::count(all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(at),
                         '\n'),
              23);
}

TEST_F(HelpTest, TheMagazinesShowTheirPricesWithThePoundSign) {
  console.Type("h").Enter();
  EXPECT_FALSE(Help());  // waiting at the end, or at a pause
  EXPECT_NE(console.Transcript().find("\x9c"
                                      "1.75"),
            std::string::npos);
  EXPECT_NE(console.Transcript().find("\x9c"
                                      "15.00"),
            std::string::npos);
}

// HELP as a whole turn: the menu stays above the prompt, the turn counts (the characters take
// their tick) and the status line is drawn again.
using HelpTurnTest = shell::TurnFixture;

TEST_F(HelpTurnTest, HelpThenQLeavesTheMenuAboveTheNextPrompt) {
  shell::RebuildHiddenStrings();
  console.TypeLine("help").Type("q");
  sys::QueueRandomDraws({0});  // the room lines' chance
  shell::PlayOneTurn();
  EXPECT_EQ(play.Handled, 1);
  EXPECT_EQ(run.WrapColumn, 70);
  EXPECT_NE(console.RowText(1), "");  // the status line
  const std::string menu = console.ScreenText();

  sys::QueueRandomDraws({0, 0, 0});  // Alan's and Mavis's chances, the room lines
  EXPECT_THROW(shell::PlayOneTurn(), con::ScriptEnded);  // waits at the next prompt
  EXPECT_EQ(game.DayClock, 2);  // one tick for the new game and one for HELP
  // No empty line before the prompt: nothing scrolled, and the prompt is on the bottom row.
  EXPECT_EQ(console.RowText(9), "                                 HELP MENU");
  EXPECT_EQ(console.RowText(3), "MOLVERANE KOB");
  EXPECT_EQ(console.RowText(25), ">");
}

}  // namespace
}  // namespace kob
