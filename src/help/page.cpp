// Printing an information screen's pieces.
#include "help/page.h"

#include <cctype>
#include <string>

#include "core/state.h"
#include "help/info_screens.h"
#include "platform/console.h"
#include "text/printer.h"

namespace kob::help {
namespace {

std::string InCapitals(std::string_view s) {
  std::string out(s);
  // Each byte goes through unsigned char because toupper is undefined for negative values other
  // than EOF, which bytes above 127 become.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

void ShowPiece(const Piece& piece) {
  switch (piece.how) {
    case Show::kText:
      text::PrintText(piece.text);
      break;
    case Show::kLine:
      text::PrintLine(piece.text);
      break;
    case Show::kBlank:
      text::EmptyLine();
      break;
    case Show::kHighlight:
      text::PrintHighlighted(piece.text);
      break;
    case Show::kHighlightLine:
      // The empty line ends the row after the highlighted text.
      text::PrintHighlighted(piece.text);
      text::EmptyLine();
      break;
    case Show::kPrice:
      WritePrice(piece.text);
      break;
    case Show::kStudioInCapitals:
      text::PrintText(InCapitals(run.AuthorLine.View()));
      break;
    case Show::kOtherGameBlurb:
      OtherGameBlurb();
      break;
  }
}

}  // namespace

void ShowPieces(std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) ShowPiece(piece);
}

// Reads WrapColumn; may end (and count) the line first, as the printer does for a word.
void WritePrice(std::string_view price) {
  // The price moves to a new line when it would end past WrapColumn: at column 66 with WrapColumn
  // 70, "$24.00" (6 characters) gives 72 > 70, so it goes to the next line.
  if (con::WhereX() + static_cast<int>(price.size()) > run.WrapColumn) text::EmptyLine();
  con::Write(price);
}

}  // namespace kob::help
