// The information screens as data: each one a list of pieces, with its wrap column and
// whether it fills the window from the bottom line up.
#include "help/info_screens.h"

#include <array>
#include <span>

#include "core/state.h"
#include "help/page.h"
#include "kob/msg/ask_alan.h"
#include "kob/msg/attack.h"
#include "kob/msg/examine_people.h"
#include "kob/msg/give.h"
#include "kob/msg/help.h"
#include "kob/msg/objects.h"
#include "platform/console.h"
#include "text/printer.h"

namespace kob::help {
namespace {

// The row the cursor is put on, at column 1, before drawing a screen marked fromBottomLine, so
// that screen's text starts on the window's last row instead of where the cursor stood.
constexpr int kBottomLine = 24;

// The example's commands are highlighted like the player's own typing; each reply follows
// as the game prints it, from the game's own messages, with the empty line that comes before
// every prompt. The moves are the first in the square, with Alan.
constexpr Piece kGettingStarted[] = {
    {Show::kBlank},
    {Show::kLine, "GETTING STARTED:"},
    {Show::kBlank},
    {Show::kText, msg::HelpStartIntro1},
    {Show::kLine, msg::HelpStartIntro2},
    {Show::kBlank},
    {Show::kLine, msg::HelpStartIntro3},
    {Show::kBlank},
    {Show::kHighlightLine, "> EXAMINE ALAN"},
    {Show::kText, msg::ExamineAlan1},
    {Show::kLine, msg::ExamineAlan2},
    {Show::kBlank},
    {Show::kHighlightLine, "> ASK HIM ABOUT HIS BEARD"},
    {Show::kLine, msg::AskAlanBeard},
    {Show::kBlank},
    {Show::kHighlightLine, "> TAKE CARNATION"},
    {Show::kText, msg::TakenOpen},
    {Show::kText, "carnation"},
    {Show::kLine, msg::TakenClose},
    {Show::kBlank},
    {Show::kHighlightLine, "> ASK ALAN ABOUT IT"},
    {Show::kLine, "(a pink carnation)"},
    {Show::kLine, msg::AskAlanRose},
    {Show::kBlank},
    {Show::kHighlightLine, "> GIVE IT TO ALAN"},
    {Show::kLine, "(a pink carnation)"},
    {Show::kLine, msg::GiveAlanCarnation},
    {Show::kBlank},
    {Show::kHighlightLine, "> HIT HIM ON THE NOSE"},
    {Show::kText, msg::AttackAlanWarningLead},
    {Show::kLine, msg::AttackAlanWarning},
    {Show::kBlank},
    {Show::kLine, "Simple, isn't it?"},
    {Show::kBlank},
    {Show::kText, msg::HelpStartAdvice1},
    {Show::kLine, msg::HelpStartAdvice2},
    {Show::kBlank},
    {Show::kText, msg::HelpStartVerbs1},
    {Show::kText, msg::HelpStartVerbs2},
    {Show::kLine, msg::HelpStartVerbs3},
    {Show::kBlank},
    {Show::kText, msg::HelpStartKeys1},
    {Show::kLine, msg::HelpStartKeys2},
    {Show::kBlank},
    {Show::kLine, msg::HelpStartSave},
    {Show::kBlank},
    {Show::kLine, msg::HelpStartHint},
    {Show::kBlank},
    {Show::kLine, msg::HelpStartMap},
    {Show::kBlank},
    {Show::kLine, msg::HelpStartUndo},
    {Show::kBlank},
    {Show::kLine, msg::HelpStartAbbreviations},
    {Show::kText, "    "},
    {Show::kLine, "X for EXAMINE object/thing/person"},
    {Show::kText, "    "},
    {Show::kLine, "L for LOOK"},
    {Show::kText, "    "},
    {Show::kLine, "I for INVENTORY of objects carried"},
    {Show::kLine, msg::HelpStartDirections},
    {Show::kBlank},
    {Show::kHighlightLine, msg::HelpStartRegister},
};

// Listed under key C with wrap column 70 and fromBottomLine set. The pieces are shown in order,
// and each kBlank gives the empty line between paragraphs.
constexpr Piece kGoal[] = {
    {Show::kBlank},
    {Show::kLine, "THE GOAL OF THE GAME:"},
    {Show::kBlank},
    {Show::kText, msg::HelpGoal1},
    {Show::kLine, msg::HelpGoal2},
    {Show::kBlank},
    {Show::kText, msg::HelpGoal3},
    {Show::kLine, msg::HelpGoal4},
};

// Key D. Its heading is put together from three pieces: "ABOUT ", then the kStudioInCapitals
// piece, then ":" ending the line.
constexpr Piece kAuthors[] = {
    {Show::kBlank},
    {Show::kText, "ABOUT "},
    {Show::kStudioInCapitals},
    {Show::kLine, ":"},
    {Show::kBlank},
    {Show::kLine, msg::HelpAuthor1},
    {Show::kBlank},
    {Show::kText, msg::HelpAuthor2},
    {Show::kLine, msg::HelpAuthor3},
    {Show::kBlank},
    {Show::kLine, msg::HelpAuthor4},
};

// Key E, wrapped at column 70 and drawn from wherever the cursor stands.
constexpr Piece kThanks[] = {
    {Show::kBlank},
    {Show::kLine, "SPECIAL THANKS:"},
    {Show::kBlank},
    {Show::kText, msg::HelpThanks1},
    {Show::kLine, msg::HelpThanks2},
    {Show::kBlank},
    {Show::kLine, msg::HelpThanks3},
};

// Key F, laid out like the thanks: heading, blank, then two paragraphs.
constexpr Piece kShareware[] = {
    {Show::kBlank},
    {Show::kLine, "THE SHAREWARE PRINCIPLE:"},
    {Show::kBlank},
    {Show::kText, msg::HelpShareware1},
    {Show::kLine, msg::HelpShareware2},
    {Show::kBlank},
    {Show::kText, msg::HelpShareware3},
    {Show::kLine, msg::HelpShareware4},
};

// Key G, one of the two screens drawn from the bottom line. There is no kBlank between the heading
// and the kOtherGameBlurb piece.
constexpr Piece kOtherGames[] = {
    {Show::kBlank},
    {Show::kLine, "OTHER ADVENTURE GAMES BY THE SAME AUTHOR:"},
    {Show::kOtherGameBlurb},
    {Show::kBlank},
    {Show::kText, msg::HelpReview1},
    {Show::kLine, msg::HelpReview2},
    {Show::kLine, msg::HelpReview3},
    {Show::kBlank},
    {Show::kLine, msg::HelpOtherGameNote},
};

// The prices hold the pound sign (code-page-437 byte 156), which the printer cannot show.
constexpr Piece kMagazines[] = {
    {Show::kBlank},
    {Show::kLine, "INTERESTED IN ADVENTURE GAMES?"},
    {Show::kBlank},
    {Show::kLine, msg::HelpMagazinesIntro},
    {Show::kBlank},
    {Show::kHighlight, "THE DUSTY LANTERN"},
    {Show::kText, msg::HelpMagazine1Text},
    {Show::kText, msg::HelpMagazine1Price},
    {Show::kPrice,
     "\x9c"
     "1.75"},
    {Show::kText, msg::HelpMagazine1PriceMiddle},
    {Show::kPrice,
     "\x9c"
     "19.00"},
    {Show::kLine, msg::HelpMagazine1PriceEnd},
    {Show::kLine, msg::HelpMagazine1Contact},
    {Show::kBlank},
    {Show::kHighlight, "HINTS AND WHISPERS"},
    {Show::kText, msg::HelpMagazine2Text},
    {Show::kText, msg::HelpMagazine2Price},
    {Show::kPrice,
     "\x9c"
     "12.00"},
    {Show::kText, msg::HelpMagazine2PriceMiddle},
    {Show::kPrice,
     "\x9c"
     "15.00"},
    {Show::kLine, msg::HelpMagazine2PriceEnd},
    {Show::kLine, msg::HelpMagazine2Contact},
    {Show::kBlank},
    {Show::kLine, msg::HelpMagazinesClosing},
};

// One entry of kScreens. ShowInfoScreen finds it by key, applies its wrap column and starting row,
// and shows its pieces.
struct InfoScreen {
  char key;
  // Held only while this screen is drawn. It is 70 for every screen but the magazines, which use
  // 80.
  Byte wrapColumn;
  bool fromBottomLine;  // the text rises from the bottom line of the window
  std::span<const Piece> pieces;
};

// ShowInfoScreen walks all seven entries and shows each one whose key matches, so every key
// appears only once here. There is no entry for B. A key with no entry draws nothing and asks no
// <MORE>.
constexpr std::array<InfoScreen, 7> kScreens{{
    {'A', 70, false, kGettingStarted},
    {'C', 70, true, kGoal},
    {'D', 70, false, kAuthors},
    {'E', 70, false, kThanks},
    {'F', 70, false, kShareware},
    {'G', 70, true, kOtherGames},
    {'H', 80, false, kMagazines},
}};

}  // namespace

// The span refers to the static array itself, so it stays valid for the whole run.
std::span<const Piece> GettingStartedPieces() {
  return kGettingStarted;
}

// Writes WrapColumn; LineCount through the printer and <MORE>.
void ShowInfoScreen(char key) {
  for (const InfoScreen& screen : kScreens) {
    if (screen.key != key) continue;
    // The scope ends with this iteration, so the old WrapColumn is back before the next entry is
    // looked at and before the function returns.
    const text::WrapColumnScope wrap(screen.wrapColumn);
    // Column 1, row 24. Screens without the flag start at the current cursor.
    if (screen.fromBottomLine) con::GotoXY(1, kBottomLine);
    ShowPieces(screen.pieces);
    // Called once per matching screen, after its last piece, and while its wrap column is still in
    // force.
    text::MorePrompt();
  }
}

// The title is printed highlighted in the middle of the paragraph, between the lead-in and the
// first text part, much as the magazine names are highlighted inline.
void OtherGameBlurb() {
  text::EmptyLine();
  text::PrintText(msg::BlurbLeadIn);
  // Printed without a line end, so BlurbText1 carries on the same line right after the name.
  text::PrintHighlighted("VORNIX");
  text::PrintText(msg::BlurbText1);
  // Only this last part ends the line. Everything before it runs on as one paragraph.
  text::PrintLine(msg::BlurbText2);
}

}  // namespace kob::help
