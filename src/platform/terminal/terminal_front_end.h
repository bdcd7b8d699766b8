// The front end on ncursesw: shows the screen model in colour and turns keys into the game's
// codes.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/frontend.h"
#include "platform/screen_shadow.h"
#include "platform/terminal/terminal_writer.h"

namespace kob::con {

// The terminating signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) that has arrived, or 0. Key reads
// look at it while they wait and end the run with sys::ExitRequest{128 + signal}.
int PendingTerminationSignal();
// Whether a SIGTSTP (a stop asked from outside) or a SIGCONT (a resumption, after any stop)
// has arrived since the last call; each call takes the news.
bool TakePendingStop();
bool TakePendingResume();

class TerminalFrontEnd : public FrontEnd {
 public:
  // On an initialised curses screen; the game's cells go to `output`, the terminal that
  // curses writes to.
  explicit TerminalFrontEnd(int output);

  void Present(const Screen& screen) override;
  Key ReadKey() override;
  bool KeyPressed() override;
  bool IsMonochrome() const override { return monochrome_; }

 private:
  void Draw(bool force);
  void DrawScreen();
  void DrawNotice();
  void PlaceCursor();
  bool TooSmall() const;
  void SetUpKeySequences();
  std::optional<Key> NextKey(int waitMilliseconds);
  std::optional<Key> KeyAfterEscape();
  std::optional<Key> Translate(int kind, unsigned code) const;
  void Suspend();
  void Resume();

  Screen shown_;             // the screen as last presented
  bool drawn_ = false;       // shown_ is on the terminal as it is
  ScreenShadow drawnCells_;  // the cells as the terminal shows them
  std::deque<Key> waiting_;  // keys found by KeyPressed, not yet read
  int output_;
  bool monochrome_;
  TerminalWriter writer_;
  int endedReads_ = 0;  // reads in a row that found the keyboard at its end
};

}  // namespace kob::con
