// The word-wrapping printer: expansion, the wrap pass, line counting and the <MORE> pause.
#include "text/printer.h"

#include <initializer_list>
#include <string>

#include "core/state.h"
#include "kob/msg/printer.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "text/dictionary.h"

namespace kob::text {
namespace {

constexpr std::string_view kMore = "<MORE>";
constexpr Byte kLinesBeforePause = 23;  // a screenful of reply since the player last acted
constexpr int kMoreLine = 24;           // the bottom line of the text window

bool IsWordEnd(char c) {
  return c == ' ' || c == '-';
}

// The keys that answer <MORE>; each half of an extended key is judged on its own.
bool AnswersMore(char key) {
  return key == con::key::kTab || key == con::key::kEnter || key == ' ';
}

// Bytes that move the console's cursor instead of showing a glyph.
bool MovesTheCursor(char c) {
  return c == '\r' || c == '\n' || c == '\b' || c == '\a';
}

// A word runs up to and including the next blank or hyphen, or to the end of the text.
struct Word {
  std::string_view text;
  bool onlyGlyphs = true;  // no byte that moves the cursor
};

Word NextWord(std::string_view text) {
  Word word{text};
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The control bytes all sort below the blank, so most bytes pass on one comparison.
    if (static_cast<unsigned char>(text[i]) < ' ' && MovesTheCursor(text[i])) {
      word.onlyGlyphs = false;
    }
    if (IsWordEnd(text[i])) {
      word.text = text.substr(0, i + 1);
      break;
    }
  }
  return word;
}

// The pieces of one call are expanded one by one (each cut at 255 characters) and wrapped as
// one text: a name and the full stop or comma after it are one word, and never part at a
// line end.
//
// Every write passes the screen, the front end's taps and the transcript, so the words go to
// the console a run at a time rather than one by one. A run holds only words that stay inside
// the row (no byte that moves the cursor, no glyph in the window's last column): the console
// ends up exactly as if each word had been written alone, and the cursor where it is counted.
void PrintPieces(std::initializer_list<std::string_view> pieces) {
  std::string expanded;
  for (std::string_view piece : pieces) {
    if (!piece.empty()) expanded += Expand(piece, GameDictionaries()).View();
  }
  const int windowWidth = con::ActiveScreen().WindowWidth();
  std::string_view rest = expanded;
  std::string_view unwritten;  // the words just before `rest`, not yet written
  auto writeRun = [&unwritten] {
    if (!unwritten.empty()) con::Write(unwritten);
    unwritten = {};
  };
  int x = con::WhereX();
  while (!rest.empty()) {
    const auto [word, onlyGlyphs] = NextWord(rest);
    rest.remove_prefix(word.size());
    const int length = static_cast<int>(word.size());
    // A word stays on the line only if it ends at or before WrapColumn - 1; otherwise the
    // line is ended first (and counted), even at the start of a line for a word too long
    // for any.
    if (x + length > run.WrapColumn) {
      writeRun();
      PrintLine("");
      x = con::WhereX();
    }
    if (x + length <= windowWidth && onlyGlyphs) {
      unwritten = unwritten.empty()
                      ? word
                      : std::string_view(unwritten.data(), unwritten.size() + word.size());
      x += length;
    } else {
      writeRun();
      con::Write(word);
      x = con::WhereX();
    }
  }
  writeRun();
}

// Ends the line on the console and counts it; the 23rd line since the player last acted
// brings the <MORE> pause. Reads and writes run.LineCount.
void EndLine() {
  con::WriteLine();
  ++run.LineCount;
  if (run.LineCount == kLinesBeforePause) MorePrompt();
}

}  // namespace

Dictionaries GameDictionaries() {
  return {FragmentTable.items, WordTable.items};
}

void PrintText(std::string_view s) {
  PrintPieces({s});
}

void PrintLine(std::string_view s) {
  PrintText(s);
  EndLine();
}

void Print2(std::string_view a, std::string_view b) {
  PrintPieces({a, b});
}

void Print3(std::string_view a, std::string_view b, std::string_view c) {
  PrintPieces({a, b, c});
}

void Print2L(std::string_view a, std::string_view b) {
  PrintPieces({a, b});
  EndLine();
}

void Print3L(std::string_view a, std::string_view b, std::string_view c) {
  PrintPieces({a, b, c});
  EndLine();
}

void EmptyLine() {
  PrintLine("");
}

// Keys typed before the pause appeared are thrown away, so that nobody answers a question
// they have not seen; the next text overwrites the line that held <MORE>. Sets LineCount 0.
void MorePrompt() {
  PrintText(kMore);
  con::ClrEol();
  while (con::KeyPressed()) con::ReadKey();
  while (!AnswersMore(con::ReadKey(con::KeyUse::kPause))) {
  }
  con::GotoXY(1, kMoreLine);
  con::ClrEol();
  run.LineCount = 0;
}

// Reads the colour roles BackgroundColour and TextColour.
void NormalColours() {
  con::TextBackground(run.BackgroundColour);
  con::TextColor(run.TextColour);
}

void PrintHighlighted(std::string_view s) {
  con::TextColor(run.HighlightColour);
  PrintText(s);
  NormalColours();
}

void RefuseAction(std::string_view verbStem) {
  Print3L(msg::RefuseActionOpening, verbStem, msg::RefuseActionClosing);
}

}  // namespace kob::text
