// The status line: the room's title and the score on screen row 1.
#include "story/status_line.h"

#include <string>
#include <string_view>

#include "core/state.h"
#include "kob/names.h"
#include "kob/world_text.h"
#include "platform/console.h"
#include "story/describe.h"
#include "story/score.h"
#include "text/printer.h"
#include "world/where.h"

namespace kob::story {

// "Score:" starts here, unless the title runs on past it.
inline constexpr int kScoreColumn = 68;

std::string_view StatusTitle() {
  std::string_view title;
  if (game.CurrentRoom == kIntroRoom) {
    title = worldtext::IntroTitle;
  } else {
    title = world::IsDark() ? worldtext::DarkTitle : worldtext::RoomTitle[game.CurrentRoom];
    // Once Grog has forced the hatch, the cellar is a different place, dark or not.
    if (game.CurrentRoom == room::PiratesCellar && game.GorillaState == 4)
      title = worldtext::Room48Title2;
  }
  return title;
}

void DrawStatusLine(std::string_view title) {
  con::Window(1, 1, con::kScreenWidth, 1);
  con::TextBackground(run.StatusBackground);
  con::TextColor(run.StatusTextColour);
  if (play.StatusClear) con::ClrScr();
  con::GotoXY(1, 1);
  text::PrintText(title);
  int x = con::WhereX();
  if (x < kScoreColumn) con::Write(std::string(kScoreColumn - x, ' '));
  con::Write("Score:");
  con::WriteNumber(Score());
  con::Window(1, 2, con::kScreenWidth, con::kScreenHeight);
  con::TextBackground(run.BackgroundColour);
  con::TextColor(run.TextColour);
  con::GotoXY(1, con::kScreenHeight - 1);
  play.StatusClear = false;
}

void StatusLine() {
  DrawStatusLine(StatusTitle());
}

}  // namespace kob::story
