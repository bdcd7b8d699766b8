// An information screen as data: the pieces it prints, one after another.
#pragma once

#include <span>
#include <string_view>

namespace kob::help {

// How a piece is printed. The wrap runs on from one piece to the next, so a sentence may be
// made of several pieces; only kLine, kBlank and kHighlightLine end a line.
enum class Show {
  kText,              // PrintText
  kLine,              // PrintLine
  kBlank,             // EmptyLine
  kHighlight,         // PrintText in HighlightColour
  kHighlightLine,     // PrintText in HighlightColour, then the line ends in the normal colours
  kPrice,             // straight to the console: it holds a currency sign the printer cannot show
  kStudioInCapitals,  // the studio's name from the author line, in capitals
  kOtherGameBlurb,    // the advertisement of VORNIX
};

struct Piece {
  Show how;
  std::string_view text = {};
};

// Prints the pieces in order through the printer, so that they wrap and page as play does.
void ShowPieces(std::span<const Piece> pieces);

// Writes a price straight to the console, but wraps it like a word of the printer's, so that
// a price is never split over two rows.
void WritePrice(std::string_view price);

}  // namespace kob::help
