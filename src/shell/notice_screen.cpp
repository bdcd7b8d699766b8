// The notice screen: shareware notice, fee and the seller's address in a double-line frame.
#include "shell/notice_screen.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/state.h"
#include "kob/msg/startup.h"
#include "platform/console.h"
#include "shell/hidden_strings.h"
#include "text/printer.h"
#include "text/session_clock.h"

namespace kob::shell {
namespace {

constexpr int kBottomRow = con::kScreenHeight;
constexpr int kUnderline = 223;  // upper half block

// The address frame: double-line box characters around lines of at most kFrameText columns.
constexpr int kFrameLeft = 20;
constexpr int kFrameText = 38;
constexpr char kTopLeft = static_cast<char>(201), kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200), kBottomRight = static_cast<char>(188);
constexpr char kHorizontal = static_cast<char>(205), kVertical = static_cast<char>(186);

void WriteAtBottom(int column, std::string_view s) {
  con::GotoXY(column, kBottomRow);
  con::Write(s);
  con::WriteLine();
}

void FrameBorder(char left, char right) {
  WriteAtBottom(kFrameLeft, left + std::string(kFrameText + 2, kHorizontal) + right);
}

// One framed line. The text is packed, so its printed length is known only once it has been
// written: the blanks up to the right border are added afterwards.
void FrameLine(std::string_view line, bool highlighted = false) {
  con::GotoXY(kFrameLeft, kBottomRow);
  con::Write(std::string{kVertical, ' '});
  if (highlighted) {
    text::PrintHighlighted(line);
  } else {
    text::PrintText(line);
  }
  int rightBorder = kFrameLeft + kFrameText + 3;
  if (con::WhereX() < rightBorder) con::Write(std::string(rightBorder - con::WhereX(), ' '));
  con::Write(std::string{kVertical});
  con::WriteLine();
}

void UsaAddress() {
  text::EmptyLine();
  FrameBorder(kTopLeft, kTopRight);
  FrameLine(DecodeAuthorLine());
  for (std::string_view line :
       {msg::UsaAddress1, msg::UsaAddress2, msg::UsaAddress3, msg::UsaAddress4, msg::UsaAddress5})
    FrameLine(line);
  FrameBorder(kBottomLeft, kBottomRight);
  text::EmptyLine();
  text::PrintLine(msg::UsaContact1);
  text::PrintLine(msg::UsaContact2);
}

void HomeAddress() {
  FrameBorder(kTopLeft, kTopRight);
  FrameLine(DecodeAuthorLine());
  for (std::string_view line : {msg::HomeAddress1, msg::HomeAddress2, msg::HomeAddress3,
                                msg::HomeAddress4, msg::HomeAddress5})
    FrameLine(line);
  FrameLine("No calls please!", true);
  FrameBorder(kBottomLeft, kBottomRight);
}

void OtherGame() {
  text::EmptyLine();
  text::PrintText("Also available by the same author: ");
  text::PrintHighlighted("VORNIX");
  text::PrintLine(". Type HELP for more details of this, MOLVERANE KOB, and foreign orders.");
  text::EmptyLine();
}

}  // namespace

void ShowNoticeScreen() {
  con::Window(1, 1, con::kScreenWidth, con::kScreenHeight);
  run.WrapColumn = 80;
  con::ClrScr();
  WriteAtBottom(31, "MOLVERANE KOB");
  WriteAtBottom(31, std::string(13, static_cast<char>(kUnderline)));
  con::GotoXY(7, kBottomRow);
  text::Print3(msg::NoticeRightsOpening, DecodeAuthorLine(), msg::NoticeRightsClosing);
  text::PrintLine(text::kVersion);
  text::EmptyLine();
  text::PrintLine(run.UsaPlayer ? msg::ShareNoticeUsa : msg::ShareNoticeHome);
  text::PrintLine("Foreign orders: Please see Section B of HELP.");
  if (run.UsaPlayer) {
    UsaAddress();
  } else {
    HomeAddress();
  }
  OtherGame();
}

}  // namespace kob::shell
