// The plain front end: no screen control at all, for screen readers, pipes, scripts and bug
// reports. The game's text goes out as lines (see TextLines); every line of input is a
// command or an answer.
//
// A pause (<MORE>, the notice screen, the farewell) passes at once and reads nothing; the line
// editor and the console's line input get a line key by key and then Enter; a choice (the
// country, a menu letter) gets the first non-blank character of a line. At the end of the
// input, a read throws InputEnded. Input is UTF-8: a letter of code page 437 arrives as its
// byte; control characters, letters outside the code page and bytes that are not UTF-8 are
// left out, the last with a note on standard error. A line with letters outside the code page
// ends with the key that tells so (scan::kUnshowable), for the console's line input.
#pragma once

#include <cstdio>
#include <deque>
#include <string>

#include "platform/frontend.h"
#include "platform/plain/text_lines.h"

namespace kob::con {

class PlainFrontEnd : public FrontEnd {
 public:
  // A line of input longer than this is cut; the editor keeps far fewer anyway.
  static constexpr std::size_t kLongestLine = 1024;

  // Reads `in`, writes `out`. With `echo`, the answers show in the output as the game shows
  // them (a choice, which the game does not show, as it was read); without, the terminal has
  // echoed them. Installs itself and its tap.
  PlainFrontEnd(std::FILE* in, std::FILE* out, bool echo);
  ~PlainFrontEnd() override;
  PlainFrontEnd(const PlainFrontEnd&) = delete;
  PlainFrontEnd& operator=(const PlainFrontEnd&) = delete;

  // The last row and a changed status line go out; the output is flushed.
  void Finish();

  void Present(const Screen&) override {}
  void Expect(KeyUse use) override { use_ = use; }
  Key ReadKey() override;
  bool KeyPressed() override { return !waiting_.empty(); }
  bool IsMonochrome() const override { return false; }

 private:
  void ReadInputLine();
  void Output(std::string_view utf8);

  std::FILE* in_;
  std::FILE* out_;
  bool echo_;
  KeyUse use_ = KeyUse::kTyping;
  std::deque<Key> waiting_;
  TextLines lines_;
  int lineNumber_ = 0;
};

// The bytes of code page 437 for a line of UTF-8 input: control characters, letters outside
// the code page and malformed sequences left out. `malformed` tells whether there were any
// malformed sequences, `unshowable` whether there were letters outside the code page.
std::string InputLineToCp437(std::string_view utf8, bool& malformed, bool& unshowable);

}  // namespace kob::con
