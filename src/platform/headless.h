// The headless front end for tests: a scripted keyboard, the screen as text, a transcript.
//
// Creating a Headless gives a fresh blank screen and makes it the active front end. Keys are
// handed over one at a time, only when the program reads them; the <MORE> pause's "discard
// every waiting key" therefore swallows only the keys that a test marks as typed ahead.
// When the script runs out, reading a key throws ScriptEnded: the run stops there, and the
// test inspects the screen and the transcript.
//
//   con::Headless console;
//   console.TypeLine("take the torch").Extended(con::scan::kF10);
//   EXPECT_THROW(RunGame(), con::ScriptEnded);
//   EXPECT_NE(console.Transcript().find("torch"), std::string::npos);
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/frontend.h"

namespace kob::con {

// The program asked for a key after the last scripted one. Tests expect it (EXPECT_THROW) or
// catch it; it is not derived from sys::ExitRequest, so the game cannot mistake it for an exit.
class ScriptEnded : public std::exception {
 public:
  const char* what() const noexcept override { return "the scripted keys ran out"; }
};

class Headless : public FrontEnd {
 public:
  // A program that keeps polling KeyPressed() without reading is waiting for the player:
  // after this many polls in a row the next scripted key counts as pressed (and with no key
  // left, the run ends as if a key had been read).
  static constexpr int kPollsBeforeKey = 1000;

  Headless();
  ~Headless() override;
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  // The script. Every call appends keys; a key marked as typed ahead is already waiting when
  // the program looks (KeyPressed() is true for it).
  Headless& Type(std::string_view text);       // each byte one key
  Headless& TypeLine(std::string_view text);   // the text, then Enter
  Headless& TypeAhead(std::string_view text);  // typed before the program looks
  Headless& Enter() { return Press({13, 0}); }
  Headless& Escape() { return Press({27, 0}); }
  Headless& Tab() { return Press({9, 0}); }
  Headless& Backspace() { return Press({8, 0}); }
  Headless& Extended(char scan) { return Press({0, static_cast<std::uint8_t>(scan)}); }
  Headless& Press(Key key, bool typedAhead = false);
  std::size_t KeysLeft() const { return script_.size(); }

  // The screen, rows 1..25 in screen coordinates.
  std::string Row(int y) const;      // all 80 bytes
  std::string RowText(int y) const;  // without trailing blanks
  std::string RowUtf8(int y) const;  // the same, code page 437 shown as UTF-8
  std::string ScreenText() const;    // the 25 rows without trailing blanks, '\n' between
  std::string ScreenUtf8() const;    // the same as UTF-8
  std::uint8_t AttributeAt(int x, int y) const;
  int CursorX() const;  // screen column of the cursor
  int CursorY() const;  // screen row of the cursor
  CursorShape Cursor() const;
  int Presentations() const { return presentations_; }

  // Everything written through the console, line ends as '\n'; line input appears as the
  // finished line.
  const std::string& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }
  // The words written beside the screen (con::Aside), each ending its line.
  const std::string& Asides() const { return asides_; }
  void ClearAsides() { asides_.clear(); }

  void SetMonochrome(bool monochrome) { monochrome_ = monochrome; }

  // FrontEnd.
  void Present(const Screen& screen) override;
  Key ReadKey() override;
  bool KeyPressed() override;
  bool IsMonochrome() const override { return monochrome_; }
  void Wrote(std::string_view bytes) override;
  void Aside(std::string_view text) override;

 private:
  struct ScriptedKey {
    Key key;
    bool typedAhead = false;
  };
  std::deque<ScriptedKey> script_;
  std::string transcript_;
  std::string asides_;
  bool monochrome_ = false;
  int idlePolls_ = 0;
  int presentations_ = 0;
};

}  // namespace kob::con
