// The title screen: block lettering, rights notice, version, and the country question.
#include "shell/title_screen.h"

#include <array>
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

// "MOLVERANE KOB" in seven rows of block letters; each '#' is drawn as a full block.
// clang-format off
constexpr std::array<std::string_view, 7> kLettering = {
    "#   #  ###  #     #   # ##### ####   ###  #   # #####    #   #  ###  #### ",
    "## ## #   # #     #   # #     #   # #   # ##  # #        #  #  #   # #   #",
    "# # # #   # #     #   # #     #   # #   # # # # #        # #   #   # #   #",
    "#   # #   # #     #   # ####  ####  ##### #  ## ####     ##    #   # #### ",
    "#   # #   # #     #   # #     # #   #   # #   # #        # #   #   # #   #",
    "#   # #   # #      # #  #     #  #  #   # #   # #        #  #  #   # #   #",
    "#   #  ###  #####   #   ##### #   # #   # #   # #####    #   #  ###  #### ",
};
// clang-format on
constexpr int kLetteringColumn = 4;
// Drawn in place of every '#' of kLettering.
constexpr char kFullBlock = static_cast<char>(219);

// Copies each row so that the constant lettering stays untouched, swaps '#' for kFullBlock, and
// writes row i at column 4, row 3 + i, so the seven rows fill rows 3 to 9.
void WriteLettering() {
  for (std::size_t i = 0; i < kLettering.size(); ++i) {
    std::string row(kLettering[i]);
    for (char& c : row)
      if (c == '#') c = kFullBlock;
    con::GotoXY(kLetteringColumn, 3 + static_cast<int>(i));
    con::Write(row);
  }
}

// Placed by GotoXY just under the lettering: the rights line on row 10 from column 14, and the
// version on row 11 from column 33.
void WriteRightsAndVersion() {
  con::GotoXY(14, 10);
  text::Print3(msg::TitleRightsOpening, DecodeAuthorLine(), msg::TitleRightsClosing);
  con::GotoXY(33, 11);
  con::Write("Version  ");
  con::Write(text::kVersion);
  // The version line ends, and three empty lines follow.
  for (int i = 0; i < 4; ++i) con::WriteLine();
}

// Printed through the text printer, so it wraps at run.WrapColumn. The blanks inside the
// highlighted A and B spread the two choices along one line.
void PrintCountryQuestion() {
  text::Print3L(" ", " ", "The benefits of registration are displayed by typing HELP.");
  text::EmptyLine();
  text::PrintText(
      "In order to display the correct registration information I need to know which country "
      "you are living in. Please press ");
  text::PrintHighlighted("A ");
  text::PrintText("or ");
  text::PrintHighlighted("B ");
  text::PrintLine("to indicate your country.");
  text::EmptyLine();
  text::PrintHighlighted("         A");
  text::PrintText(". United States of America");
  text::PrintHighlighted("            B");
  text::PrintLine(". Rest of the world");
}

// Only a to z change; every other key comes back as it is.
char UpperCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// Resets the window to the full screen first, so that ClrScr and the absolute positions below
// cover all of it.
void ShowTitleScreen() {
  con::Window(1, 1, con::kScreenWidth, con::kScreenHeight);
  text::NormalColours();
  con::ClrScr();
  con::WriteLine();
  con::WriteLine();
  WriteLettering();
  WriteRightsAndVersion();
  PrintCountryQuestion();
}

void AskCountry() {
  // A sets run.UsaPlayer; B returns without touching it, so it keeps whatever value it had.
  for (;;) {
    char key = UpperCase(con::ReadKey(con::KeyUse::kChoice));
    if (key == 'A') run.UsaPlayer = true;
    if (key == 'A' || key == 'B') return;
  }
}

}  // namespace kob::shell
