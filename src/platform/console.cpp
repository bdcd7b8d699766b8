// The console over the screen model and the active front end: output, keys and line input.
#include "platform/console.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/frontend.h"

namespace kob::con {

namespace {

constexpr std::uint8_t kEnterByte = 13, kBackspaceByte = 8, kDeleteByte = 127;

// The console's own machinery: the screen, the front end that shows it, the scan code still
// owed after an extended key's 0, and whether line input is echoing (which the transcript
// receives as one finished line instead of key by key).
struct Console {
  Screen screen;
  FrontEnd* frontEnd = nullptr;
  int pendingScan = -1;
  bool echoing = false;
  std::vector<WriteTap*> taps;
};

Console& The() {
  static Console console;
  return console;
}

FrontEnd& RequireFrontEnd() {
  if (The().frontEnd == nullptr) throw std::logic_error("a key was read with no front end");
  return *The().frontEnd;
}

void Report(std::string_view bytes) {
  if (The().frontEnd != nullptr && !The().echoing) The().frontEnd->Wrote(bytes);
}

// Passes each row that a write leaves on to every tap.
class TapsWatcher final : public RowLeaving {
 public:
  void LeavingRow(const Screen& screen, std::size_t index, std::uint8_t byte) override {
    for (WriteTap* tap : The().taps) tap->LeavingRow(screen, index, byte);
  }
};

// Writes the bytes on the screen, with the taps watching before, during and after.
void TappedWrite(std::string_view bytes) {
  Console& console = The();
  if (console.taps.empty()) {
    console.screen.Write(bytes);
    return;
  }
  for (WriteTap* tap : console.taps) tap->Writing(console.screen, bytes);
  TapsWatcher watcher;
  console.screen.Write(bytes, watcher);
  for (WriteTap* tap : console.taps) tap->Written(console.screen);
}

// Takes the last echoed character off the screen, also when it was the last of a wrapped row.
void EraseEchoed(Screen& screen) {
  int x = screen.WhereX(), y = screen.WhereY();
  if (x > 1) {
    screen.Write("\b \b");
  } else if (y > 1) {
    screen.GotoXY(screen.WindowWidth(), y - 1);
    screen.WriteByte(' ');
    screen.GotoXY(screen.WindowWidth(), y - 1);
  }
}

// Restores the transcript when line input ends, however it ends.
class EchoGuard {
 public:
  EchoGuard() { The().echoing = true; }
  ~EchoGuard() { The().echoing = false; }
  EchoGuard(const EchoGuard&) = delete;
  EchoGuard& operator=(const EchoGuard&) = delete;
};

}  // namespace

void Install(FrontEnd* frontEnd) {
  The().frontEnd = frontEnd;
}
FrontEnd* Installed() {
  return The().frontEnd;
}

void AddTap(WriteTap* tap) {
  The().taps.push_back(tap);
}
void RemoveTap(WriteTap* tap) {
  std::erase(The().taps, tap);
}
Screen& ActiveScreen() {
  return The().screen;
}

void ResetScreen() {
  The().screen = Screen();
  The().pendingScan = -1;
  The().echoing = false;
}

void Window(int left, int top, int right, int bottom) {
  The().screen.SetWindow(left, top, right, bottom);
}
void GotoXY(int x, int y) {
  The().screen.GotoXY(x, y);
}
int WhereX() {
  return The().screen.WhereX();
}
int WhereY() {
  return The().screen.WhereY();
}

void Write(std::string_view bytes) {
  TappedWrite(bytes);
  Report(bytes);
}

void WriteChar(char c) {
  Write(std::string_view(&c, 1));
}

void WriteNumber(long value, int width) {
  Write(FormatNumber(value, width));
}

void WriteLine() {
  Write("\r\n");
}
void Aside(std::string_view text) {
  for (WriteTap* tap : The().taps) tap->Aside(The().screen, text);
  if (The().frontEnd != nullptr) The().frontEnd->Aside(text);
}

PictureScope::PictureScope() {
  for (WriteTap* tap : The().taps) tap->Picture(The().screen, true);
}
PictureScope::~PictureScope() {
  for (WriteTap* tap : The().taps) tap->Picture(The().screen, false);
}

void ClrScr() {
  The().screen.ClrScr();
}
void ClrEol() {
  The().screen.ClrEol();
}
void TextColor(int colour) {
  The().screen.SetTextColour(colour);
}
void TextBackground(int colour) {
  The().screen.SetBackground(colour);
}
void SetCursorShape(CursorShape shape) {
  The().screen.SetCursorShape(shape);
}
void SetColourMode() {}

bool IsMonochrome() {
  return The().frontEnd != nullptr && The().frontEnd->IsMonochrome();
}

bool KeyPressed() {
  if (The().pendingScan >= 0) return true;
  return The().frontEnd != nullptr && The().frontEnd->KeyPressed();
}

char ReadKey(KeyUse use) {
  if (The().pendingScan >= 0) {
    char scan = static_cast<char>(The().pendingScan);
    The().pendingScan = -1;
    return scan;
  }
  FrontEnd& frontEnd = RequireFrontEnd();
  frontEnd.Expect(use);
  frontEnd.Present(The().screen);
  Key key = frontEnd.ReadKey();
  if (key.code == 0) The().pendingScan = key.scan;
  return static_cast<char>(key.code);
}

std::string ReadLine(int maxLength) {
  return ReadTypedLine(maxLength).text;
}

TypedLine ReadTypedLine(int maxLength) {
  TypedLine typed;
  std::string& line = typed.text;
  Screen& screen = The().screen;
  {
    EchoGuard guard;
    for (;;) {
      char c = ReadKey();
      if (c == key::kExtended) {
        // No extended key means anything here, but a letter the game cannot show is noted.
        if (ReadKey() == scan::kUnshowable) typed.unshowable = true;
        continue;
      }
      auto byte = static_cast<std::uint8_t>(c);
      if (byte == kEnterByte) break;
      if (byte == kBackspaceByte) {
        typed.tooLong = false;  // the player has seen the line stop, and mends it
        if (!line.empty()) {
          line.pop_back();
          EraseEchoed(screen);
        }
        continue;
      }
      if (byte < 32 || byte == kDeleteByte) continue;
      if (static_cast<int>(line.size()) >= maxLength) {
        typed.tooLong = true;
        continue;
      }
      line += c;
      screen.WriteByte(byte);
    }
  }
  TappedWrite("\r\n");
  Report(line + "\r\n");
  return typed;
}

}  // namespace kob::con
