// Whatever the editor hands over, the parser and the chain answer it without reading outside
// a table (checked builds stop at once on any index fault).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/state.h"
#include "support/command_fixture.h"

namespace kob::testing {
namespace {

using BadInputTest = CommandTest;

// A line as the editor may return it: 1 to 64 characters of anything but a leading blank,
// often made of the words and marks that the parser reacts to.
std::string AnyLine(std::mt19937& random) {
  static const char* const kPieces[] = {
      "IT", " IT", " THEM", "SAY", " NO", " YES",  "L",     "GO",    "RUN", "WALK", "!",   ".",
      "-",  " ",   "  ",    "N",   "UP",  "ENTER", "LEAVE", "SLIDE", "KEY", " OIL", "LOOK"};
  std::string line;
  std::size_t length = 1 + random() % 64;
  while (line.size() < length) {
    if (random() % 2 == 0) {
      line += kPieces[random() % std::size(kPieces)];
    } else {
      line += static_cast<char>(1 + random() % 255);
    }
  }
  line.resize(length);
  if (line[0] == ' ') line[0] = 'X';
  return line;
}

TEST_F(BadInputTest, AnyLineInAnyRoomIsAnsweredOnce) {
  std::mt19937 random(1993);
  for (int i = 0; i < 3000; ++i) {
    game.CurrentRoom = static_cast<Byte>(1 + random() % 50);
    game.PreviousRoom = game.CurrentRoom;
    play.ItObject = static_cast<Byte>(random() % 256);
    play.QuestionPending = random() % 2 == 0;
    game.ObjectHeld[1 + random() % 45] = static_cast<Byte>(random() % 5);
    play.GameOver = false;
    std::string line = AnyLine(random);
    if (line == "QUIT") continue;  // the one line that waits for an answer
    // Either the game replies, or it stays silent (but for the echo of what IT stands for)
    // and the turn loop says that it did not understand: never both, never neither.
    std::string printed = Command(line);
    if (printed.starts_with('(')) printed.erase(0, printed.find(")\n") + 2);
    EXPECT_EQ(printed.empty(), play.Handled == 0 && !play.GameOver) << "line " << i;
  }
}

}  // namespace
}  // namespace kob::testing
