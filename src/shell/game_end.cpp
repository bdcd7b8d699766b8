// The end of a game and of the program: the score report, Alan's rating and the farewell.
#include "shell/game_end.h"

#include <array>
#include <string_view>

#include "core/state.h"
#include "kob/msg/ending.h"
#include "platform/console.h"
#include "platform/system.h"
#include "shell/startup.h"
#include "story/score.h"
#include "text/ask_yes_no.h"
#include "text/printer.h"
#include "text/session_clock.h"
#include "world/puzzles.h"

namespace kob::shell {

namespace {

constexpr int kWinningRoom = 39;  // where the winning move is made

// Alan's twelve ratings, each with the lowest percentage that earns it.
struct Rating {
  int lowest;
  std::string_view phrase;
};
constexpr std::array<Rating, 12> kRatings = {{
    {0, msg::Rating1},
    {5, msg::Rating2},
    {10, msg::Rating3},
    {17, msg::Rating4},
    {26, msg::Rating5},
    {33, msg::Rating6},
    {50, msg::Rating7},
    {58, msg::Rating8},
    {71, msg::Rating9},
    {86, msg::Rating10},
    {90, msg::Rating11},
    {100, msg::Rating12},
}};

void ShowScoreLine(int score, int percent) {
  text::PrintText(msg::FinalScoreLeadIn);
  con::WriteNumber(score, 1);
  text::PrintText(msg::FinalScoreMiddle);
  con::WriteNumber(percent, 0);
  text::PrintLine(msg::FinalScoreEnding);
}

void ShowRating(int percent) {
  text::PrintText(game.AlanState == 1 ? msg::AlanGivesRating : msg::AlanWouldGiveRating);
  text::PrintLine(kRatings[RatingBand(percent) - 1].phrase);
}

// Only the winning room has anything left to say about the points that got away.
void ShowMissingPoints(int score) {
  if (game.CurrentRoom != kWinningRoom || score >= story::kMaximumScore) return;
  text::PrintText(msg::MissingPointsOpening);
  con::WriteNumber(story::kMaximumScore - score, 1);
  text::PrintLine(msg::MissingPointsEnding);
}

void ShowFarewell() {
  PrintTitleHeader();
  text::PrintText(msg::FarewellOpening);
  text::PrintText(msg::FarewellClosing);
  text::PrintLine(run.AuthorLine);
}

void ShowNotices() {
  text::EmptyLine();
  text::PrintText(msg::DistributorNote);
  text::PrintLine("following address:");
  text::EmptyLine();
  // The notice is not checked for tampering, any more than the program is at start-up: both
  // are built from source that anyone may change.
  text::Print3L(msg::ClosingRightsOpening, run.AuthorLine, msg::ClosingRightsClosing);
  text::EmptyLine();
}

}  // namespace

int RatingBand(int percent) {
  int band = 1;
  for (int i = 0; i < static_cast<int>(kRatings.size()); ++i) {
    if (percent >= kRatings[i].lowest) band = i + 1;
  }
  return band;
}

void EndOfGameReport() {
  if (play.GameOver) text::PrintLine(play.Caught ? msg::CaughtNotice : msg::DeathNotice);
  const int score = story::Score();
  const int percent = story::Percentage(score);
  ShowScoreLine(score, percent);
  ShowRating(percent);
  if (game.PuzzleScore[puzzle::LeaveStartRoom] == 0) text::PrintLine(msg::StartRoomRemark);
  ShowMissingPoints(score);
}

bool AskPlayAgain() {
  play.CommandLine = text::AskYesNo(msg::PlayAgainQuestion);
  return play.CommandLine.View() == "Y";
}

void EndOfProgram() {
  text::EmptyLine();
  text::ShowTimeReport(text::kSessionFinishedLabel);
  ShowFarewell();
  ShowNotices();
  text::PrintLine(msg::PartingWords);
  con::ReadKey(con::KeyUse::kPause);
  con::SetCursorShape(con::CursorShape::kNormal);
  sys::Exit(0);
}

}  // namespace kob::shell
