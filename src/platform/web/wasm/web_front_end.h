// The front end in a web page: shows the screen in the page and takes its keys from the
// browser's keyboard events, waiting for them without blocking the page. Everything the game
// prints also goes to the page as plain text (the lines that plain mode prints, but for the
// rows of a picture such as Alan's map, whose words come beside it), for a live region that
// screen readers follow.
#pragma once

#include <deque>
#include <optional>

#include "platform/frontend.h"
#include "platform/plain/text_lines.h"

namespace kob::con {

class WebFrontEnd : public FrontEnd {
 public:
  WebFrontEnd();
  ~WebFrontEnd() override;
  WebFrontEnd(const WebFrontEnd&) = delete;
  WebFrontEnd& operator=(const WebFrontEnd&) = delete;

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
  TextLines lines_;          // the game's text as plain lines, for the page to read out
  bool spoke_ = false;       // a line went out since the last key was read
};

}  // namespace kob::con
