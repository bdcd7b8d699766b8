// The registration menu: its order forms, laid out to stand whole on one screen, the screen
// for the rest of the world, and Q back to the help menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_test_fixture.h"
#include "help/order_countries.h"
#include "kob/msg/help.h"
#include "platform/console.h"
#include "support/transcript.h"

namespace kob {
namespace {

using testing::HelpTest;
using testing::Plain;

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The receiver's address as the form should show it under "TO:".
std::vector<std::string> AddressOf(const help::OrderCountry& country) {
  std::vector<std::string> lines;
  if (country.studioHeadsAddress) lines.push_back(run.AuthorLine.Str());
  for (std::string_view line : country.address)
    if (!line.empty()) lines.push_back(Plain(line));
  return lines;
}

// Each form, chosen by its letter, waits at its end. The form's title sits centred on its row
// with the version at the row's start; "TO:" follows; the receiver's address fills the left
// column of the rows below it without touching the sender's fields; and the whole form, from
// the notice to the last line, stands on the screen at the one <MORE>.
TEST_F(HelpTest, EachOrderFormStandsWholeOnOneScreen) {
  for (const help::OrderCountry& country : help::OrderCountries) {
    Restart();
    console.Type("b").Type(std::string(1, static_cast<char>(country.key + ('a' - 'A'))));
    EXPECT_FALSE(Help()) << country.title;  // waiting at the form's end
    EXPECT_EQ(console.RowText(25), "<MORE>") << country.title;
    EXPECT_EQ(Times("<MORE>"), 1) << country.title;
    EXPECT_NE(RowOf("Thank you for trying MOLVERANE KOB."), 0) << country.title;

    const int titleRow = RowOf(country.title);
    ASSERT_NE(titleRow, 0) << country.title;
    const std::string titleLine = console.RowText(titleRow);
    const int length = static_cast<int>(country.title.size());
    EXPECT_EQ(titleLine.find(country.title), static_cast<std::size_t>(39 - length / 2))
        << country.title;
    EXPECT_EQ(titleLine.rfind("Version 4.03", 0), 0u) << country.title;

    EXPECT_EQ(console.RowText(titleRow + 1), "TO:                   FROM:") << country.title;
    const std::vector<std::string> address = AddressOf(country);
    for (int i = 0; i < 6; ++i) {
      const std::string row = console.Row(titleRow + 2 + i);
      const std::string expected = i < static_cast<int>(address.size()) ? address[i] : "";
      EXPECT_EQ(Trimmed(row.substr(0, 22)), expected) << country.title << " row " << i;
    }
    EXPECT_EQ(console.Row(titleRow + 3).substr(22, 5), "Name:") << country.title;
    EXPECT_EQ(console.Row(titleRow + 7).substr(22, 14), "Zip/Post Code:") << country.title;
    EXPECT_NE(RowOf("Total enclosed       " + std::string(country.currency)), 0) << country.title;
  }
}

// The United Kingdom's form comes straight under the menu; the others on a cleared window.
// Either way the form ends the same, and the registration menu comes back after <MORE>.
TEST_F(HelpTest, AFormGoesBackToTheRegistrationMenu) {
  console.Type("ba").Enter().Type("cq").Enter().Type("qq");
  ASSERT_TRUE(Help());
  EXPECT_EQ(Times("                                  REGISTRATION"), 3);
  EXPECT_EQ(Times("UK ORDER FORM"), 1);
  EXPECT_EQ(Times("AUSTRALIAN ORDER FORM"), 1);
  const std::string& printed = console.Transcript();
  EXPECT_NE(printed.find(Plain(msg::FormPayeeOpening) + "Mossgate Soft."), std::string::npos);
  EXPECT_NE(printed.find(Plain(msg::FormPayeeOpening) + Plain(msg::FormAusPayee) + "."),
            std::string::npos);
  EXPECT_NE(printed.find("\x9c"
                         "10.00"),
            std::string::npos);
}

// Q leaves the registration menu for the help menu, drawn afresh; keys that are not choices
// (arrows among them) leave the registration menu standing. F shows the rest of the world.
TEST_F(HelpTest, QGoesBackFromTheRegistrationMenuToTheHelpMenu) {
  run.WrapColumn = 70;
  console.Type("B")
      .Extended(con::scan::kDown)
      .Extended(con::scan::kLeft)  // scan code 75, a K
      .Type("gz")
      .Type("f")
      .Enter()
      .Type("Q");
  EXPECT_FALSE(Help());  // the help menu waits for its next key
  EXPECT_EQ(Times("                                  REGISTRATION"), 2);
  EXPECT_EQ(Times("THE REST OF THE WORLD:"), 1);
  EXPECT_EQ(Times("ORDER FORM"), 0);
  EXPECT_EQ(Times("HELP MENU"), 2);
  EXPECT_EQ(RowOf("HELP MENU"), 9);
  EXPECT_EQ(RowOf("REGISTRATION"), 0);
  EXPECT_EQ(run.WrapColumn, 70);

  Restart();
  console.Type("bqq");
  ASSERT_TRUE(Help());
  EXPECT_EQ(play.Handled, 1);
  EXPECT_EQ(run.WrapColumn, 70);
}

}  // namespace
}  // namespace kob
