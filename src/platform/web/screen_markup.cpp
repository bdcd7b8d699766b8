// The screen as HTML for the page: rows of coloured runs of text.
#include "platform/web/screen_markup.h"

#include "platform/cp437.h"

namespace kob::con {
namespace {

void AppendClasses(std::string& out, std::uint8_t attribute) {
  out += "<span class=\"f" + std::to_string(TextColourOf(attribute)) + " b" +
         std::to_string(BackgroundOf(attribute)) + (BlinksOf(attribute) ? " k" : "") + "\">";
}

// The block characters that fill a whole cell or half of it: drawn by the page as coloured
// boxes, since a font's glyphs leave seams between neighbouring cells at most sizes. The glyph
// stays inside, unseen, so that the row's text still reads as the screen does.
const char* BlockClass(std::uint8_t byte) {
  switch (byte) {
    case 219:
      return "x-full";
    case 220:
      return "x-lower";
    case 221:
      return "x-left";
    case 222:
      return "x-right";
    case 223:
      return "x-upper";
    default:
      return nullptr;
  }
}

void AppendGlyph(std::string& out, std::uint8_t byte) {
  if (const char* block = BlockClass(byte)) {
    out += std::string("<i class=\"x ") + block + "\">";
    AppendUtf8(out, Cp437ToUnicode(byte));
    out += "</i>";
    return;
  }
  switch (byte) {
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '&':
      out += "&amp;";
      break;
    default:
      AppendUtf8(out, Cp437ToUnicode(byte));
  }
}

void AppendRow(std::string& out, const Screen& screen, int y) {
  out += "<div>";
  for (int x = 1; x <= kScreenWidth; ++x) {
    const Cell& cell = screen.At(x, y);
    if (x == 1 || cell.attribute != screen.At(x - 1, y).attribute) {
      if (x > 1) out += "</span>";
      AppendClasses(out, cell.attribute);
    }
    AppendGlyph(out, cell.byte);
  }
  out += "</span></div>";
}

}  // namespace

std::string ScreenMarkup(const Screen& screen) {
  std::string out;
  out.reserve(kScreenWidth * kScreenHeight * 2);
  for (int y = 1; y <= kScreenHeight; ++y) AppendRow(out, screen, y);
  return out;
}

}  // namespace kob::con
