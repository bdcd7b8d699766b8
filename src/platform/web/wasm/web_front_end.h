// The front end in a web page: shows the screen in the page and takes its keys from the
// browser's keyboard events, waiting for them without blocking the page.
#pragma once

#include <deque>
#include <optional>

#include "platform/frontend.h"

namespace kob::con {

class WebFrontEnd : public FrontEnd {
 public:
  void Present(const Screen& screen) override;
  Key ReadKey() override;
  bool KeyPressed() override;
  bool IsMonochrome() const override { return false; }

 private:
  // The next key of the game among the events that the page has queued, or nothing.
  std::optional<Key> TakeQueuedKey();

  Screen shown_;
  bool drawn_ = false;
  std::deque<Key> waiting_;  // found by KeyPressed, not yet read
};

}  // namespace kob::con
