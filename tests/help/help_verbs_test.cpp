// The getting-started screen's list of verbs tells the truth: every verb it names is one that
// the game takes, and so are the ones it names beside the list (SEARCH, LISTEN, PUT).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "kob/msg/help.h"
#include "support/command_fixture.h"

namespace kob {
namespace {

using testing::Plain;

class HelpVerbsTest : public testing::CommandTest {
 protected:
  // The verbs of the list, in capitals, from "get things done:" to the full stop.
  static std::vector<std::string> ListedVerbs() {
    std::string list = Plain(msg::HelpStartVerbs1) + Plain(msg::HelpStartVerbs2);
    list = list.substr(list.find("done:"));
    list = list.substr(0, list.find('.'));
    std::vector<std::string> verbs;
    std::regex verb("[A-Z]+( [A-Z]+)*");
    for (std::sregex_iterator at(list.begin(), list.end(), verb), end; at != end; ++at)
      verbs.push_back(at->str());
    return verbs;
  }

  // Whether some handler of the verb chain took the command as typed alone.
  bool Understood(const std::string& verb) {
    testing::FreshGameInPlay();
    game.PreviousRoom = 42;
    Command(verb);
    return play.Handled != 0;
  }
};

TEST_F(HelpVerbsTest, EveryListedVerbIsUnderstood) {
  std::vector<std::string> verbs = ListedVerbs();
  ASSERT_GT(verbs.size(), 10u) << "the list of verbs was not found";
  for (const std::string& verb : verbs) {
    // These open a dialogue of their own, which waits for keys; the chain's entries for them
    // are tested with their screens.
    if (verb == "SAVE" || verb == "RESTORE" || verb == "HELP" || verb == "QUIT") continue;
    EXPECT_TRUE(Understood(verb)) << verb;
  }
}

TEST_F(HelpVerbsTest, TheVerbsNamedBesideTheListAreUnderstoodToo) {
  std::string said = Plain(msg::HelpStartVerbs3);
  for (const char* verb : {"SEARCH", "LOOK UNDER", "LISTEN", "KNOCK", "PUT"}) {
    ASSERT_NE(said.find(verb), std::string::npos) << verb;
    EXPECT_TRUE(Understood(verb)) << verb;
  }
}

}  // namespace
}  // namespace kob
