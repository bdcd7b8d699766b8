// The front end in a web page. The page (kob_page.js, the KobPage object) draws the markup and
// queues the keyboard events; a key read that finds none waiting suspends the game until one
// comes, so the page stays alive while the player thinks.
#include "platform/web/wasm/web_front_end.h"

#include <emscripten.h>

#include <string>

#include "platform/web/browser_keys.h"
#include "platform/web/screen_markup.h"

namespace kob::con {
namespace {

// How long KeyPressed() lets the page run before it answers that no key is waiting: a game
// polling the keyboard must give the browser time to deliver one.
constexpr int kPollMilliseconds = 10;

// Long enough for every key name the browser has ("ArrowRight", a letter in UTF-8).
constexpr int kKeyNameSize = 32;

EM_JS(void, SpeakInPage, (const char* text, int size),
      { KobPage.speak(UTF8ToString(text, size)); });

EM_JS(void, ShowInPage, (const char* markup, int x, int y, int shape),
      { KobPage.draw(UTF8ToString(markup), x, y, shape); });

// Takes the oldest queued keyboard event: its key name into `name`, and its modifiers as bits
// (1 Ctrl, 2 Alt, 4 the system key); -1 when none is queued.
EM_JS(int, TakeBrowserEvent, (char* name, int size), {
  const event = KobPage.takeKey();
  if (!event) return -1;
  stringToUTF8(event.key, name, size);
  return (event.ctrl ? 1 : 0) | (event.alt ? 2 : 0) | (event.meta ? 4 : 0);
});

EM_ASYNC_JS(void, WaitForBrowserEvent, (), { await KobPage.keyQueued(); });

int ShapeNumber(CursorShape shape) {
  switch (shape) {
    case CursorShape::kNormal:
      return 0;
    case CursorShape::kTall:
      return 1;
    case CursorShape::kHidden:
      break;
  }
  return 2;
}

}  // namespace

WebFrontEnd::WebFrontEnd()
    : lines_(
          [this](std::string_view text) {
            SpeakInPage(text.data(), static_cast<int>(text.size()));
            spoke_ = true;
          },
          /*readsPictures=*/false) {
  AddTap(&lines_);
}

WebFrontEnd::~WebFrontEnd() {
  RemoveTap(&lines_);
  lines_.Finish(ActiveScreen());
}

void WebFrontEnd::Present(const Screen& screen) {
  if (drawn_ && screen == shown_) return;
  shown_ = screen;
  drawn_ = true;
  ShowInPage(ScreenMarkup(screen).c_str(), screen.CursorScreenX(), screen.CursorScreenY(),
             ShapeNumber(screen.GetCursorShape()));
}

std::optional<Key> WebFrontEnd::TakeQueuedKey() {
  char name[kKeyNameSize];
  for (int held; (held = TakeBrowserEvent(name, kKeyNameSize)) >= 0;) {
    Modifiers modifiers{(held & 1) != 0, (held & 2) != 0, (held & 4) != 0};
    if (auto key = TranslateBrowserKey(name, modifiers)) return key;
  }
  return std::nullopt;
}

// Before the game waits, the page reads out what it asks (the prompt, a yes-or-no question);
// the letters of a command being typed are not read out again one by one.
Key WebFrontEnd::ReadKey() {
  if (spoke_) lines_.ShowUnfinished(ActiveScreen());
  spoke_ = false;
  for (;;) {
    if (!waiting_.empty()) {
      Key key = waiting_.front();
      waiting_.pop_front();
      return key;
    }
    if (auto key = TakeQueuedKey()) return *key;
    WaitForBrowserEvent();
  }
}

// A program that polls the keyboard is waiting for the player, so the screen is shown here too.
bool WebFrontEnd::KeyPressed() {
  if (!waiting_.empty()) return true;
  Present(ActiveScreen());
  if (auto key = TakeQueuedKey()) {
    waiting_.push_back(*key);
    return true;
  }
  emscripten_sleep(kPollMilliseconds);
  if (auto key = TakeQueuedKey()) {
    waiting_.push_back(*key);
    return true;
  }
  return false;
}

}  // namespace kob::con
