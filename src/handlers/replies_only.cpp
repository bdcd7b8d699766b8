// The verbs that only earn a reply: the table of replies, one per verb.
#include "handlers/replies_only.h"

#include <array>
#include <string_view>

#include "core/state.h"
#include "kob/msg/verbs.h"
#include "text/printer.h"
#include "text/variants.h"
#include "world/puzzles.h"

namespace kob::handlers {
namespace {

// Kept parallel to ReplyVerb.
constexpr std::array<std::string_view, static_cast<int>(ReplyVerb::kCount)> kReplies = {
    msg::FlyReply,  msg::KneelReply,  msg::TellReply, msg::StealReply,     msg::MarryReply,
    msg::YellReply, msg::MutterReply, msg::CryReply,  msg::HumReply,       msg::PrayReply,
    msg::HopReply,  msg::WaitReply,   msg::OopsReply, msg::LookWhereReply, msg::SleepReply,
    msg::BurpReply, msg::FartReply,   msg::MendReply,
};

// WAIT is typed often: its reply comes in variants, taken in turn.
constexpr std::string_view kWaitReplies[] = {msg::WaitReply, msg::WaitReply_2, msg::WaitReply_3};

}  // namespace

void ReplyOnly(ReplyVerb verb) {
  text::PrintLine(verb == ReplyVerb::kWait
                      ? text::InTurn(text::Rotating::kWaitReply, kWaitReplies)
                      : kReplies.at(static_cast<std::size_t>(verb)));
  if (verb == ReplyVerb::kPray) game.PuzzleScore[puzzle::Pray] = 40;  // the rebuke from above
  if (verb == ReplyVerb::kSleep) play.QuestionPending = true;
  play.Handled = 1;
}

}  // namespace kob::handlers
