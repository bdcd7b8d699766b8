// The screen's rows as lines: finished rows go out once, as the player saw them; rows written
// over before they were finished never do; the status line goes out when it changes; words
// beside the screen follow what it showed; a picture goes out only to a reader of pictures.
#include "platform/plain/text_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/headless.h"

namespace kob::con {
namespace {

class TextLinesTest : public ::testing::Test {
 protected:
  TextLinesTest() { AddTap(&lines_); }
  ~TextLinesTest() override { RemoveTap(&lines_); }

  // The play screen: the status line on row 1, the text window below it, the cursor at the
  // window's bottom.
  void PlayWindow() {
    Window(1, 2, kScreenWidth, kScreenHeight);
    GotoXY(1, 24);
  }
  void DrawStatus(std::string_view text) {
    Window(1, 1, kScreenWidth, 1);
    Write(text);
    ClrEol();
    PlayWindow();
  }

  Headless console_;
  std::string out_;
  TextLines lines_{[this](std::string_view text) { out_ += text; }};
};

TEST_F(TextLinesTest, AFinishedRowGoesOutOnceInUtf8) {
  PlayWindow();
  Write("You are in a ");
  Write("damp cell.");
  EXPECT_EQ(out_, "") << "an unfinished row waits";
  WriteLine();
  Write("\xDB\xDB box");  // two full blocks of code page 437
  WriteLine();
  WriteLine();
  EXPECT_EQ(out_, "You are in a damp cell.\n\u2588\u2588 box\n\n");
}

TEST_F(TextLinesTest, TheConsolesOwnWrapAtTheRightEdgeEndsARow) {
  PlayWindow();
  Write(std::string(80, 'x'));
  Write("y");
  WriteLine();
  EXPECT_EQ(out_, std::string(80, 'x') + "\ny\n");
}

TEST_F(TextLinesTest, RowsPlacedOneByOneGoOutAsTheCursorLeavesThem) {
  Window(1, 1, kScreenWidth, kScreenHeight);
  GotoXY(4, 3);
  Write("row three");
  GotoXY(4, 4);
  Write("row four");
  GotoXY(14, 5);
  Write("row five");
  WriteLine();
  EXPECT_EQ(out_, "   row three\n   row four\n             row five\n");
}

TEST_F(TextLinesTest, ARowWrittenOverBeforeItIsFinishedNeverGoesOut) {
  PlayWindow();
  Write("<MORE>");
  GotoXY(1, 24);
  ClrEol();
  Write("The rest of the story.");
  WriteLine();
  EXPECT_EQ(out_, "The rest of the story.\n");
}

TEST_F(TextLinesTest, TheStatusLineGoesOutWhenItsTextChanges) {
  PlayWindow();
  DrawStatus("Damp Cell    Score:0");
  Write("First reply.");
  WriteLine();
  DrawStatus("Damp Cell    Score:0");
  Write("Second reply.");
  WriteLine();
  DrawStatus("Hillside     Score:10");
  lines_.Finish(ActiveScreen());
  EXPECT_EQ(out_, "Damp Cell    Score:0\nFirst reply.\nSecond reply.\nHillside     Score:10\n");
}

TEST_F(TextLinesTest, APromptGoesOutBeforeTheAnswerAndOnlyOnce) {
  struct Case {
    const char* name;
    bool answered;
    std::string expected;
  } cases[] = {
      // The terminal showed the answer and its line end: nothing more goes out.
      {"answered", true, "> look\n"},
      // Nobody answered (the input ended): the row still ends.
      {"unanswered", false, "> \n"},
  };
  for (const Case& c : cases) {
    out_.clear();
    PlayWindow();
    Write("> ");
    lines_.ShowUnfinished(ActiveScreen());
    EXPECT_EQ(out_, "> ") << c.name;
    if (c.answered) {
      out_ += "look\n";  // as the terminal echoed it
      lines_.Answered("look");
      GotoXY(3, 24);
      Write("look");
    }
    WriteLine();
    EXPECT_EQ(out_, c.expected) << c.name;
  }
}

TEST_F(TextLinesTest, TheLastUnfinishedRowGoesOutAtTheEnd) {
  PlayWindow();
  Write("I looked for it in /tmp");
  lines_.Finish(ActiveScreen());
  EXPECT_EQ(out_, "I looked for it in /tmp\n");
}

// A map's page: a title, two rows of picture, a row of notes, then its words beside it. Plain
// mode prints it all in that order; the browser's live region gets the same without the
// picture's rows.
TEST_F(TextLinesTest, WordsBesideFollowTheScreenAndAPictureGoesOutOnlyToAReaderOfPictures) {
  std::string spoken;
  TextLines speaker([&](std::string_view text) { spoken += text; }, /*readsPictures=*/false);
  AddTap(&speaker);
  PlayWindow();
  ClrScr();
  Write("MAP");
  {
    const PictureScope picture;
    GotoXY(1, 2);
    Write("Dungeon\xC4\xC4Tunnel");  // two lines of code page 437 between them
    GotoXY(1, 3);
    Write(" ");  // an empty row of the picture is a line of its own
  }
  GotoXY(1, 4);
  Write("Dungeon, up: Town Square (1)");
  Aside("Dungeon: east to Tunnel.\nYou are here.");
  speaker.ShowUnfinished(ActiveScreen());  // as the browser does before it reads a key
  ClrScr();
  Write("the next page");
  WriteLine();
  RemoveTap(&speaker);
  const std::string words = "Dungeon: east to Tunnel.\nYou are here.\n";
  EXPECT_EQ(out_, "MAP\nDungeon\u2500\u2500Tunnel\n\nDungeon, up: Town Square (1)\n" + words +
                      "the next page\n");
  EXPECT_EQ(spoken, "MAP\nDungeon, up: Town Square (1)\n" + words + "the next page\n");
}

}  // namespace
}  // namespace kob::con
