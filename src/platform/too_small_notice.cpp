// The notice that a terminal window too small for the game's 80 x 25 screen shows instead.
#include "platform/too_small_notice.h"

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace kob::con {
namespace {

std::string Size(int columns, int rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

// The notice as words. Each size is one word, so that the wrap cannot part its halves.
std::vector<std::string> NoticeWords(int width, int height) {
  std::vector<std::string> words{Size(kScreenWidth, kScreenHeight),
                                 "characters",
                                 "or",
                                 "more,",
                                 "please.",
                                 "Molverane",
                                 "Kob",
                                 "does",
                                 "not",
                                 "fit",
                                 "this",
                                 "window",
                                 "of",
                                 Size(width, height) + "."};
  std::string_view rest = "Enlarge it, and the game carries on where you left it.";
  while (!rest.empty()) {
    std::size_t blank = rest.find(' ');
    words.emplace_back(rest.substr(0, blank));
    rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
  }
  return words;
}

}  // namespace

std::vector<std::string> TooSmallNotice(int width, int height) {
  std::vector<std::string> lines;
  if (width < 1) return lines;
  const std::size_t row = static_cast<std::size_t>(width);
  std::string line;
  for (std::string word : NoticeWords(width, height)) {
    if (!line.empty() && line.size() + 1 + word.size() > row) {
      lines.push_back(line);
      line.clear();
    }
    while (word.size() > row) {  // a word too long for any row: cut, row by row
      std::string piece = word.substr(0, row);
      word.erase(0, row);
      piece.erase(piece.find_last_not_of(' ') + 1);  // a size's blank never ends or starts a row
      word.erase(0, word.find_first_not_of(' '));
      lines.push_back(piece);
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace kob::con
