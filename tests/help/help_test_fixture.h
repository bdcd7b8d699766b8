// A fixture for the help menu: a game in play, the menu opened by a command, and the
// screen and transcript to look at afterwards.
#pragma once

#include <string>
#include <string_view>

#include "platform/headless.h"
#include "shell/hidden_strings.h"
#include "support/command_fixture.h"

namespace kob::testing {

class HelpTest : public CommandTest {
 protected:
  HelpTest() { shell::RebuildHiddenStrings(); }

  // A fresh game again, for the next case of a table; the screen stays as it was.
  static void Restart(Byte wrapColumn = 70) {
    FreshGameInPlay(wrapColumn);
    shell::RebuildHiddenStrings();
  }

  // Types the command and plays the scripted keys in the menu. False when the keys ran out
  // while the menu was still waiting: the screen then shows where it waited.
  bool Help(std::string_view command = "HELP") {
    try {
      Command(command);
      return true;
    } catch (const con::ScriptEnded&) {
      return false;
    }
  }

  // How often the transcript holds `text`.
  int Times(std::string_view text) const {
    const std::string& printed = console.Transcript();
    int times = 0;
    for (auto at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1))
      ++times;
    return times;
  }

  // The first screen row (1..25) that holds `text`, or 0.
  int RowOf(std::string_view text) const {
    for (int y = 1; y <= 25; ++y)
      if (console.RowText(y).find(text) != std::string::npos) return y;
    return 0;
  }
};

}  // namespace kob::testing
