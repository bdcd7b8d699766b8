// Start-up, once per program run: colours, clock, directory, display and the title screen.
#include "shell/startup.h"

#include <string>

#include "core/state.h"
#include "platform/console.h"
#include "platform/system.h"
#include "shell/colour_config.h"
#include "shell/title_screen.h"

namespace kob::shell {
namespace {

// The save file is first looked for in the current directory. A root directory such as
// C:\ loses its backslash, so that a file name can follow the drive directly.
void SetSaveDirectory() {
  std::string directory = sys::CurrentDirectory();
  if (directory.size() == 3 && directory[1] == ':') directory.erase(2, 1);
  run.SaveFileName = directory;
}

// A display that shows one colour only gets the status line in reverse video. (A terminal
// has no 40-column mode to switch away from.)
void DetectDisplay() {
  if (!con::IsMonochrome()) return;
  run.StatusBackground = 7;
  run.StatusTextColour = 0;
}

}  // namespace

void StartUp() {
  // The executable is not checked for tampering: a binary that anyone can rebuild from
  // its source has nothing to guard.
  LoadColourConfig();
  run.StartTime = sys::Now();
  run.WrapColumn = 80;
  SetSaveDirectory();
  // Ctrl-Break cannot stop the game: the terminal runs in raw mode.
  sys::Randomize();
  game.TrollGone = 0;  // the only place where the troll comes back
  DetectDisplay();
  con::SetCursorShape(con::CursorShape::kHidden);
  run.LineCount = 0;
  for (auto& line : run.CommandHistory) line.Clear();
  run.HistoryIndex = 1;
  ShowTitleScreen();
  AskCountry();
  run.WrapColumn = 70;
  run.DataLoaded = false;
}

}  // namespace kob::shell
