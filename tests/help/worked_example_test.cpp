// The getting-started screen's worked example quotes the game: each of its commands, typed in
// the town square with Alan, gets exactly the reply that the screen shows after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/info_screens.h"
#include "kob/names.h"
#include "platform/system.h"
#include "support/command_fixture.h"

namespace kob {
namespace {

using testing::Plain;
using testing::Unwrapped;

struct ExampleStep {
  std::string command;  // without the prompt
  std::string reply;    // as the screen prints it, the wrap undone
};

// The example's steps: a highlighted line that begins with the prompt, then the pieces up to
// the empty line.
std::vector<ExampleStep> StepsOfTheExample() {
  std::vector<ExampleStep> steps;
  bool inReply = false;
  for (const help::Piece& piece : help::GettingStartedPieces()) {
    if (piece.how == help::Show::kHighlightLine && piece.text.starts_with("> ")) {
      steps.push_back({std::string(piece.text.substr(2)), ""});
      inReply = true;
    } else if (inReply && piece.how == help::Show::kBlank) {
      inReply = false;
    } else if (inReply) {
      steps.back().reply += Plain(piece.text);
      if (piece.how == help::Show::kLine) steps.back().reply += "\n";
    }
  }
  return steps;
}

class WorkedExampleTest : public testing::CommandTest {};

TEST_F(WorkedExampleTest, EveryReplyIsTheGamesOwn) {
  std::vector<ExampleStep> steps = StepsOfTheExample();
  ASSERT_GE(steps.size(), 5u) << "the example was not found";
  game.CurrentRoom = game.PreviousRoom = room::TownSquare;
  for (const ExampleStep& step : steps) {
    if (step.command.starts_with("ASK")) sys::QueueRandomDraws({0});  // the call's one draw
    EXPECT_EQ(Unwrapped(Command(step.command)), step.reply) << step.command;
  }
}

}  // namespace
}  // namespace kob
