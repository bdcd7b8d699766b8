// The command line editor: insert and overwrite, cursor keys, deletion, a ten-line history,
// F1 for HELP and Esc or F10 for QUIT. The line is echoed straight to the console.
#include "shell/line_editor.h"

#include <string>

#include "core/state.h"
#include "platform/console.h"
#include "text/printer.h"

namespace kob::shell {

namespace {

// The command row: the bottom row of the text window.
constexpr int kCommandRow = 24;
// The line starts after the two columns of the prompt "> ".
constexpr int kPromptWidth = 2;

// The editor's working state; it lives only while one command is typed.
struct Editor {
  int EditLength = 0;      // characters of the line
  int EditCursor = 1;      // where the next character goes, 1..EditLength + 1
  bool InsertMode = true;  // false = overwrite
  unsigned char LastKey = 0;
};

void ShowCursorShape(const Editor& e) {
  con::SetCursorShape(e.InsertMode ? con::CursorShape::kNormal : con::CursorShape::kTall);
}

// Up and Down: the history entry at HistoryIndex becomes the line.
void RecallHistory(Editor& e) {
  play.CommandLine = run.CommandHistory[run.HistoryIndex];
  e.EditLength = static_cast<int>(play.CommandLine.size());
  e.EditCursor = e.EditLength + 1;
}

void DeleteAt(Editor& e, int position) {
  std::string line = play.CommandLine.Str();
  line.erase(position - 1, 1);
  play.CommandLine = line;
  e.EditLength -= 1;
}

void HandleExtendedKey(Editor& e, char scanCode) {
  switch (scanCode) {
    case con::scan::kUp:
      run.HistoryIndex = run.HistoryIndex == 1 ? 10 : run.HistoryIndex - 1;
      RecallHistory(e);
      break;
    case con::scan::kDown:
      run.HistoryIndex = run.HistoryIndex == 10 ? 1 : run.HistoryIndex + 1;
      RecallHistory(e);
      break;
    case con::scan::kInsert:
      e.InsertMode = !e.InsertMode;
      ShowCursorShape(e);
      break;
    case con::scan::kRight:
      if (e.EditCursor <= static_cast<int>(play.CommandLine.size())) e.EditCursor += 1;
      break;
    case con::scan::kLeft:
      if (e.EditCursor > 1) e.EditCursor -= 1;
      break;
    case con::scan::kHome:
    case con::scan::kCtrlLeft:
      e.EditCursor = 1;
      break;
    case con::scan::kEnd:
    case con::scan::kCtrlRight:
      e.EditCursor = e.EditLength + 1;
      break;
    case con::scan::kDelete:
      if (e.EditLength > 0 && e.EditCursor - 1 < e.EditLength) DeleteAt(e, e.EditCursor);
      break;
    case con::scan::kF1:
      play.CommandLine.Assign("HELP");
      e.EditLength = 4;
      e.LastKey = con::key::kEnter;
      break;
    case con::scan::kF10:
      e.LastKey = con::key::kEscape;
      break;
    default:
      break;  // every other extended key means nothing here
  }
}

// A character key: typed into the line, unless the line is full or it is a leading blank.
void TypeCharacter(Editor& e, char c) {
  std::string line = play.CommandLine.Str();
  if (e.InsertMode || e.EditCursor > e.EditLength) {
    line.insert(e.EditCursor - 1, 1, c);
    e.EditLength += 1;
  } else {
    line[e.EditCursor - 1] = c;
  }
  play.CommandLine = line;
  e.EditCursor += 1;
}

void HandleOrdinaryKey(Editor& e) {
  const char c = static_cast<char>(e.LastKey);
  const bool leadingBlank = c == ' ' && e.EditCursor == 1;
  if (e.EditLength < kMaxCommandLength && e.LastKey > 31 && !leadingBlank) TypeCharacter(e, c);
  if (c == con::key::kBackspace && e.EditCursor > 1) {
    DeleteAt(e, e.EditCursor - 1);
    e.EditCursor -= 1;
  }
  // A blank at the start of a one-character line empties it.
  if (c == ' ' && e.EditLength == 1) e.EditLength = 0;
}

// Shows the line as it now stands; Esc (or F10) turns it into QUIT.
void ShowLine(const Editor& e) {
  con::GotoXY(kPromptWidth + 1, kCommandRow);
  const std::string shown = play.CommandLine.Str().substr(0, e.EditLength);
  play.CommandLine = shown;
  if (e.LastKey == con::key::kEscape) play.CommandLine.Assign("QUIT");
  con::Write(play.CommandLine);
  con::ClrEol();
}

// One prompt: edits until Enter or Esc; the line may come back empty.
void EditOneLine() {
  Editor e;
  run.LineCount = 0;
  play.FirstWord.Clear();
  play.EchoWord.Clear();
  text::PrintText("> ");
  play.CommandLine.Clear();
  ShowCursorShape(e);
  do {
    con::GotoXY(e.EditCursor + kPromptWidth, kCommandRow);
    e.LastKey = static_cast<unsigned char>(con::ReadKey());
    if (e.LastKey == con::key::kExtended) {
      HandleExtendedKey(e, con::ReadKey());
    } else {
      HandleOrdinaryKey(e);
    }
    ShowLine(e);
  } while (e.LastKey != con::key::kEnter && e.LastKey != con::key::kEscape);
  con::SetCursorShape(con::CursorShape::kHidden);
  text::EmptyLine();
}

// The oldest entry goes; the new line becomes entry 10, exactly as typed.
void StoreInHistory() {
  for (int i = 1; i <= 9; ++i) run.CommandHistory[i] = run.CommandHistory[i + 1];
  run.CommandHistory[10] = play.CommandLine.View();
  run.HistoryIndex = 1;
}

}  // namespace

void LineEditor() {
  do {
    EditOneLine();
  } while (play.CommandLine.empty());
  StoreInHistory();
}

}  // namespace kob::shell
