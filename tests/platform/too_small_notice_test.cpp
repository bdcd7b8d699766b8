// The notice of a terminal window too small for the game: wrapped to the window, the size
// the game needs first.
#include "platform/too_small_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kob::con {
namespace {

std::string Joined(const std::vector<std::string>& lines, const std::string& between) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : between) + line;
  return text;
}

// The one-line notice of a window of `width` x `height`.
std::string Whole(int width, int height) {
  std::string text = Joined(TooSmallNotice(1000, 1), " ");
  text.replace(text.find("1000 x 1."), 8, std::to_string(width) + " x " + std::to_string(height));
  return text;
}

TEST(TooSmallNoticeTest, WrapsToTheWindowWithTheNeededSizeFirst) {
  ASSERT_EQ(TooSmallNotice(1000, 1).size(), 1u);
  ASSERT_TRUE(Whole(40, 10).starts_with("80 x 25 "));
  const int sizes[][2] = {{79, 24}, {40, 10}, {20, 5}, {11, 3}, {7, 80}, {3, 2}, {1, 1}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    std::vector<std::string> lines = TooSmallNotice(width, height);
    ASSERT_FALSE(lines.empty());
    if (width >= 7) {
      EXPECT_TRUE(lines[0].starts_with("80 x 25")) << lines[0];
    }
    for (const std::string& line : lines) {
      EXPECT_LE(static_cast<int>(line.size()), width) << line;
      EXPECT_FALSE(line.empty());
      EXPECT_NE(line.front(), ' ') << line;
    }
    // Nothing lost or doubled. Where every word fits a row the wrap falls on the blanks; a
    // narrower window gets the longer words in pieces.
    std::string whole = Whole(width, height);
    if (width >= 11) {
      EXPECT_EQ(Joined(lines, " "), whole);
    } else {
      std::erase(whole, ' ');
      std::string pieces = Joined(lines, "");
      std::erase(pieces, ' ');
      EXPECT_EQ(pieces, whole);
    }
  }
  EXPECT_TRUE(TooSmallNotice(0, 0).empty());
}

}  // namespace
}  // namespace kob::con
