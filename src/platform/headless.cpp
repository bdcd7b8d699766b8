// The headless front end: scripted keys, the screen as text and the transcript.
#include "platform/headless.h"

#include "platform/cp437.h"

namespace kob::con {

// Clears the screen before installing itself, so each new Headless starts blank and becomes the
// active front end.
Headless::Headless() {
  ResetScreen();
  Install(this);
}

// Uninstalls itself only while it is still the active one, so a front end installed later is left
// in place.
Headless::~Headless() {
  if (Installed() == this) Install(nullptr);
}

Headless& Headless::Type(std::string_view text) {
  for (char c : text) Press({static_cast<std::uint8_t>(c), 0});
  return *this;
}

Headless& Headless::TypeLine(std::string_view text) {
  return Type(text).Enter();
}

Headless& Headless::TypeAhead(std::string_view text) {
  for (char c : text) Press({static_cast<std::uint8_t>(c), 0}, true);
  return *this;
}

Headless& Headless::Press(Key key, bool typedAhead) {
  script_.push_back({key, typedAhead});
  return *this;
}

std::string Headless::Row(int y) const {
  std::string row;
  for (int x = 1; x <= kScreenWidth; ++x) row += static_cast<char>(ActiveScreen().At(x, y).byte);
  return row;
}

std::string Headless::RowText(int y) const {
  std::string row = Row(y);
  // A row of only blanks gives npos, and npos + 1 wraps to 0, which erases everything; "ab  "
  // keeps "ab".
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

std::string Headless::RowUtf8(int y) const {
  return Cp437ToUtf8(RowText(y));
}

std::string Headless::ScreenText() const {
  std::string text;
  // No '\n' follows row 25.
  for (int y = 1; y <= kScreenHeight; ++y) text += RowText(y) + (y < kScreenHeight ? "\n" : "");
  return text;
}

std::string Headless::ScreenUtf8() const {
  return Cp437ToUtf8(ScreenText());
}

std::uint8_t Headless::AttributeAt(int x, int y) const {
  return ActiveScreen().At(x, y).attribute;
}
int Headless::CursorX() const {
  return ActiveScreen().CursorScreenX();
}
int Headless::CursorY() const {
  return ActiveScreen().CursorScreenY();
}
CursorShape Headless::Cursor() const {
  return ActiveScreen().GetCursorShape();
}

void Headless::Present(const Screen&) {
  ++presentations_;
}

// Reading a key restarts the count, so only polls in a row with no read between them count.
Key Headless::ReadKey() {
  idlePolls_ = 0;
  if (script_.empty()) throw ScriptEnded();
  Key key = script_.front().key;
  script_.pop_front();
  return key;
}

// With no key typed ahead, polls 1 to 999 return false; the 1000th marks the front key as pressed,
// and later polls find it through the first check.
bool Headless::KeyPressed() {
  if (!script_.empty() && script_.front().typedAhead) return true;
  if (++idlePolls_ < kPollsBeforeKey) return false;
  if (script_.empty()) throw ScriptEnded();
  script_.front().typedAhead = true;  // the player has pressed it by now
  return true;
}

void Headless::Aside(std::string_view text) {
  asides_ += text;
  asides_ += '\n';
}

// Dropping CR turns each CR LF into a single '\n'.
void Headless::Wrote(std::string_view bytes) {
  for (char c : bytes) {
    if (c == '\r') continue;
    transcript_ += c;
  }
}

}  // namespace kob::con
