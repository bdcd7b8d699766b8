// Alan's chatter: one of his nineteen remarks, and now and then a word more on the last few.
#include "core/state.h"
#include "kob/msg/characters.h"
#include "platform/system.h"
#include "story/characters.h"
#include "text/printer.h"
#include "text/recent_lines.h"
#include "world/met.h"

namespace kob::story {
namespace {

const Table<std::string_view, 0, 2> AlanFollowUps{
    {msg::AlanFollowUp1, msg::AlanFollowUp2, msg::AlanFollowUp3}};

// The remark in which Alan tells how to reach his cell at night.
constexpr int kRemarkOfTheMagicWord = 5;

}  // namespace

// Reads loaded.AlanRemarks; draws Random(19), then perhaps Random(3) twice, whether the
// remark is made or was made too lately to be made again.
bool AlanRemark() {
  int k = sys::Random(19) + 1;
  const bool said =
      text::PrintRemark(text::Remarks::kAlan, k, msg::AlanSays, loaded.AlanRemarks[k]);
  if (said && k == kRemarkOfTheMagicWord) world::NoteSight(Sight::HeardOfAlansCell);
  if (k >= 16 && sys::Random(3) == 1) {
    const int f = sys::Random(3);
    if (said) text::PrintRemark(text::Remarks::kAlanFollowUp, f + 1, "", AlanFollowUps[f]);
  }
  return said;
}

}  // namespace kob::story
