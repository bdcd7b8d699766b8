// The room description: what the player sees on arriving in a room or looking about.
#include "story/describe.h"

#include <string>

#include "core/state.h"
#include "kob/msg/describe.h"
#include "platform/system.h"
#include "story/characters.h"
#include "story/describe_steps.h"
#include "text/printer.h"
#include "text/variants.h"
#include "world/object_list.h"
#include "world/where.h"

namespace kob::story {
namespace {

// The objects lying here: "a cucumber and a torch.", each item printed as one piece. Reads
// game.ObjectRoom and play.ObjectName.
void ObjectList(int room) {
  int count = 0;
  for (int object = 1; object <= kObjectCount; ++object)
    if (game.ObjectRoom[object] == room) ++count;
  if (count == 0) return;
  text::PrintText(msg::ObjectListLeadIn);
  int seen = 0;
  for (int object = 1; object <= kObjectCount; ++object) {
    if (game.ObjectRoom[object] != room) continue;
    ++seen;
    std::string item = world::ListItem(seen, count, play.ObjectName[object], "", ".");
    if (seen < count) {
      text::PrintText(item);
    } else {
      text::PrintLine(item);
    }
  }
}

// The exits, dark or not.
void ExitSentence() {
  int n = world::CountExits();
  if (n > 1) text::PrintText(msg::SeveralExitsLeadIn);
  if (n == 1) text::PrintText(msg::OneExitLeadIn);
  if (n > 0) world::ListExits();
}

// The lines that follow nearly every move, each with its variants, taken in turn.
constexpr std::string_view kAlanWithYou[] = {msg::AlanWithYou, msg::AlanWithYou_2,
                                             msg::AlanWithYou_3};
constexpr std::string_view kAlanAndMavisWithYou[] = {msg::AlanAndMavisWithYou,
                                                     msg::AlanAndMavisWithYou_2};
constexpr std::string_view kMavisWithYou[] = {msg::MavisWithYou, msg::MavisWithYou_2};

// Alan, Mavis and the boxer. Alan says nothing on the game's first description.
void Companions(int room) {
  if (game.AlanState == 1) {
    if (game.MavisWandering == 1) {
      text::PrintLine(text::InTurn(text::Rotating::kAlanAndMavisWithYou, kAlanAndMavisWithYou));
    } else if (game.PreviousRoom != kNoRoomYet) {
      // A remark he made lately is not made again: then he is simply with you.
      if (sys::Random(10) != 0 || !story::AlanRemark())
        text::PrintLine(text::InTurn(text::Rotating::kAlanWithYou, kAlanWithYou));
    }
  }
  if (game.AlanState == 0 && game.MavisWandering == 1)
    text::PrintLine(text::InTurn(text::Rotating::kMavisWithYou, kMavisWithYou));
  if (game.MavisWandering == 0 && game.MavisRoom == room) text::PrintLine(msg::MavisIsHere);
  if (room == 29 && game.BoxerState == 0) text::PrintLine(msg::BoxerIsHere);
}

// The description proper, or the too-dark line; returns whether the room is dark.
bool LookAbout() {
  bool dark = world::IsDark();
  if (dark) {
    text::PrintLine(msg::DescribeTooDark);
  } else {
    text::PrintText(msg::DescriptionOpening);
    DescribeRoomBody();
    StateSentences();
    text::EmptyLine();
  }
  return dark;
}

// Everything after the room's own paragraph; false when the cow's alarm ended the visit.
bool AfterLooking(bool dark) {
  TakeChampagne();
  TrollSpeech();
  GrogTakesKey();
  if (CowInSortingOffice()) return false;
  ThiefFollows();
  if (play.GameOver) return true;
  Noise();
  Weather();
  if (!dark) ObjectList(game.CurrentRoom);
  ExitSentence();
  Companions(game.CurrentRoom);
  return true;
}

}  // namespace

void ListObjectsAndExits() {
  if (!world::IsDark()) ObjectList(game.CurrentRoom);
  ExitSentence();
}

void DescribeRoom() {
  play.Handled = 1;
  WayEvents();
  if (Room19Sequence()) return;
  play.EventsArmed = false;
  text::EmptyLine();
  ArrivalEvents();
  if (play.GameOver) return;
  bool dark = LookAbout();
  if (!AfterLooking(dark)) return;
  game.PreviousRoom = game.CurrentRoom;
  play.EventsArmed = false;
}

}  // namespace kob::story
