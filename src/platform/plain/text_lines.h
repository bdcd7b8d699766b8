// The screen's rows as lines of plain text: what the plain front end prints and a transcript
// keeps.
//
// TextLines watches every write to the screen (it is a WriteTap). A row becomes a line when the
// cursor leaves it: by a line end, by the console's own wrap at the right edge, or by a write
// that starts on another row (the title screen's lettering is placed row by row). So a line
// holds what the player saw on that row when it was finished, with the game's own word wrap;
// a row that is cleared and written over before it is finished (the <MORE> pause) never
// becomes a line. The status line is a line of its own whenever its text changes. Words
// written beside the screen (con::Aside) go out as lines of their own, after the row in hand;
// the rows of a picture (con::PictureScope) go out only where the reader wants pictures.
// Lines go out in UTF-8, the code-page-437 glyphs as their Unicode forms.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/frontend.h"
#include "platform/screen.h"

namespace kob::con {

class TextLines : public WriteTap {
 public:
  // Receives the text in pieces: whole lines end in '\n'; ShowUnfinished sends a piece without.
  using Sink = std::function<void(std::string_view utf8)>;
  // `readsPictures`: whether the rows of a picture go out too (a screen reader that would
  // only spell out box characters has the picture's words beside it instead).
  explicit TextLines(Sink sink, bool readsPictures = true);

  void Writing(const Screen& before, std::string_view bytes) override;
  void LeavingRow(const Screen& screen, std::size_t index, std::uint8_t byte) override;
  void Written(const Screen& after) override;
  void Aside(const Screen& screen, std::string_view text) override;
  void Picture(const Screen& screen, bool drawing) override;

  // Before the player answers: a changed status line, and the unfinished row up to the cursor
  // (a prompt such as "> "), so that the player sees what is asked.
  void ShowUnfinished(const Screen& screen);
  // The player's answer was shown on the unfinished row (echoed, with its line end): when that
  // row is finished, only what the game wrote beyond it is still to go out.
  void Answered(std::string_view typedBytes);
  // At the end of the run: a changed status line and whatever the last row holds.
  void Finish(const Screen& screen);

 private:
  void ShowStatus(const Screen& screen);
  void LeaveRow(const Screen& screen, bool lineEnd);
  void FinishRow(std::string_view row, bool lineEnd);
  void Send(std::string_view cp437, bool lineEnd);

  Sink sink_;
  bool readsPictures_;
  bool picture_ = false;        // the rows being written are a picture's
  int row_ = 0;                 // the screen row being written, 0 before the first write
  bool touched_ = false;        // something was written on it
  bool writingStatus_ = false;  // the write under way draws the status line
  std::size_t lastGlyph_ = 0;   // the last glyph of the write under way, npos if none
  bool leftRow_ = false;        // the write under way left the row it started on
  std::string shown_;           // what already went out of it (a prompt, an answer)
  bool answered_ = false;       // the answer's line end went out too
  bool statusDrawn_ = false;    // the status line was drawn since it was last looked at
  std::string status_;          // the status line as it last went out
  // Storage used again from line to line: a row read off the screen, a line in UTF-8.
  std::string rowBytes_, utf8_;
};

}  // namespace kob::con
