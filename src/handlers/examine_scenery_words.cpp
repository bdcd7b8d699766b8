// The fixed scenery words of a look: what each one shows in the rooms where it stands, and
// the reply where it does not.
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/state.h"
#include "handlers/examine_steps.h"
#include "kob/msg/examine.h"
#include "kob/names.h"
#include "parser/word_tests.h"
#include "story/describe.h"
#include "text/printer.h"
#include "world/where.h"

namespace kob::handlers::examine {
namespace {

using text::PrintLine;

enum Word { kComputer, kBoxer, kCraft, kGlacier, kBus, kDoor, kBirds };

struct SceneryWord {
  std::array<std::string_view, 3> matches;  // any one of them names the thing
  std::string_view noSuchThing;             // the reply when no row of this room answers
};

// In the order in which a command is searched for them.
constexpr SceneryWord kWords[] = {
    {{"COMP"}, msg::ExamineNoComputer},
    {{"BOXER", "SPARKY", " KID"}, msg::ExamineNoBoxer},
    {{"SHIP", "CRUIS", "CRAFT"}, msg::ExamineNoCraft},
    {{"GLACI"}, msg::ExamineNoGlacier},
    {{"BUS"}, msg::ExamineNoBus},
    {{"DOOR"}, msg::ExamineNoDoor},
    {{"BIRD", "BUZZAR"}, msg::ExamineNoBirds},
};

struct SceneryRow {
  Word word;
  bool (*here)();  // the room, and the state that the row needs
  void (*say)();
};

// The ordinary doors of the town and the caves; the painted door of room 27 counts once it
// has opened.
bool OrdinaryDoorHere() {
  for (int room : {2, 4, 7, 9, 14, 15, 17, 18, 30, 36})
    if (world::PlayerIn(room)) return true;
  return world::PlayerIn(room::PaintedCave) && game.ExitSouth[room::PaintedCave] == room::LeverCave;
}

// Until it opens, the door of the Painted Cave is a picture of a door on the rock.
bool PaintedDoorShut() {
  return world::PlayerIn(room::PaintedCave) && game.ExitSouth[room::PaintedCave] != room::LeverCave;
}

// The iron door of the sewer says first what it is, then whether it is still locked.
void SewerDoor() {
  PrintLine(msg::ExamineSewerDoor);
  PrintLine(game.ExitSouth[room::Sewer] == 0 ? msg::ExamineSewerDoorLocked
                                             : msg::ExamineSewerDoorOpen);
}

// The bus asks the player a question, which a YES or NO answers next.
void Bus() {
  PrintLine(msg::ExamineBus);
  play.QuestionPending = true;
}

// clang-format off
constexpr SceneryRow kRows[] = {
  {kComputer, [] { return world::PlayerIn(room::PiratesCellar); },
              [] { text::Print3L(msg::ExamineComputer1, msg::ExamineComputer2,
                                 msg::ExamineComputer3); }},
  {kBoxer,    [] { return world::PlayerIn(room::BoxingRing) && game.BoxerState == 0; },
              [] { text::Print3L(msg::ExamineBoxer1, msg::ExamineBoxer2, msg::ExamineBoxer3); }},
  {kCraft,    [] { return world::PlayerIn(room::LookoutRock); },     [] { PrintLine(msg::ExamineCraftFromLookout); }},
  {kCraft,    [] { return world::PlayerIn(room::LandingGround); },     [] { PrintLine(msg::ExamineCraftClose); }},
  {kGlacier,  [] { return world::PlayerIn(room::FootOfGlacier); },     [] { PrintLine(msg::ExamineGlacierFromBelow); }},
  {kGlacier,  [] { return world::PlayerIn(room::OnTheGlacier); },     [] { PrintLine(msg::ExamineGlacierUnderfoot); }},
  {kGlacier,  [] { return world::PlayerIn(room::BuzzardsNest); },     [] { PrintLine(msg::ExamineGlacierUnderTheNest); }},
  {kBus,      [] { return world::PlayerIn(room::FootOfGlacier); },     Bus},
  {kDoor,     [] { return world::PlayerIn(room::Sewer); },     SewerDoor},
  {kDoor,     OrdinaryDoorHere,          [] { PrintLine(msg::ExamineOrdinaryDoor); }},
  {kDoor,     PaintedDoorShut,           [] { PrintLine(msg::ExaminePaintedDoor); }},
  {kBirds,    [] { return world::PlayerIn(room::FootOfGlacier); },     [] { PrintLine(msg::ExamineBuzzards); }},
  {kBirds,    [] { return world::PlayerIn(room::MolveraneZoo); },      [] { PrintLine(msg::ExamineAviary); }},
};
// clang-format on

bool Names(const SceneryWord& word) {
  for (std::string_view match : word.matches)
    if (!match.empty() && parser::CommandContains(match)) return true;
  return false;
}

}  // namespace

bool SceneryWords() {
  bool answered = false;
  for (int word = kComputer; word <= kBirds; ++word) {
    if (!Names(kWords[word])) continue;
    for (const SceneryRow& row : kRows) {
      if (row.word != word || !row.here()) continue;
      row.say();
      answered = true;
    }
    if (!answered) PrintLine(kWords[word].noSuchThing);
    answered = true;
  }
  return answered;
}

}  // namespace kob::handlers::examine
