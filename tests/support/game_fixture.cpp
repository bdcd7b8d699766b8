// A fresh game on the headless console, for handler tests.
#include "support/game_fixture.h"

#include "parser/parser.h"
#include "platform/console.h"
#include "text/dictionary.h"
#include "text/expand.h"
#include "world/new_game.h"

namespace kob::testing {

// Builds the dictionaries from the fragment and word tables on each call, then expands the packed
// text through them.
std::string Plain(std::string_view packed) {
  text::Dictionaries dictionaries{text::FragmentTable.items, text::WordTable.items};
  return text::ExpandUncut(packed, dictionaries);
}

// Every state block is reset before the new-game set-up, so nothing from an earlier test carries
// over.
GameFixture::GameFixture() {
  game = GameState{};
  play = PlayState{};
  run = RunState{};
  world::NewGameWorld();
  world::ResetGameVariables();
  run.WrapColumn = 70;
  con::Window(1, 2, 80, 25);
  con::GotoXY(1, 24);
}

// CommandLine must be set first, since ParseCommand reads it.
void GameFixture::Parse(std::string_view typed) {
  play.CommandLine = typed;
  parser::ParseCommand();
}

// Clearing after the copy means later Said checks see only what is printed after this call.
std::string GameFixture::TakeOutput() {
  std::string out = console.Transcript();
  console.ClearTranscript();
  return out;
}

bool GameFixture::Said(std::string_view packed) const {
  return TimesSaid(packed) > 0;
}

int GameFixture::TimesSaid(std::string_view packed) const {
  // Word wrap puts line ends where blanks were kept at the line's end: join the lines.
  std::string joined;
  for (char c : console.Transcript())
    if (c != '\n') joined += c;
  std::string text = Plain(packed);
  int times = 0;
  // Each search resumes past the whole match, so overlaps count once: "ABAB" in "ABABAB" counts 1,
  // and an empty text counts 0.
  for (auto at = joined.find(text); !text.empty() && at != std::string::npos;
       at = joined.find(text, at + text.size()))
    ++times;
  return times;
}

// A held object has room 0, and Place does the reverse by marking it not held.
void GameFixture::Carry(int object) {
  game.ObjectHeld[object] = kCarried;
  game.ObjectRoom[object] = 0;
}

void GameFixture::Wear(int object) {
  game.ObjectHeld[object] = kWorn;
  game.ObjectRoom[object] = 0;
}

void GameFixture::Place(int object, int room) {
  game.ObjectHeld[object] = kNotHeld;
  game.ObjectRoom[object] = static_cast<Byte>(room);
}

}  // namespace kob::testing
