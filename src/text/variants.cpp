// The variants of a role, taken in turn.
#include "text/variants.h"

#include "core/state.h"

namespace kob::text {

// Each role's number indexes run.VariantTurn directly, so the last role must fit inside that
// array.
static_assert(static_cast<int>(Rotating::kLast) <= decltype(RunState::VariantTurn)::kLast,
              "run.VariantTurn has an entry for every rotating role");

std::string_view InTurn(Rotating role, std::span<const std::string_view> variants) {
  if (variants.empty()) return {};
  Byte& turn = run.VariantTurn[static_cast<int>(role)];
  // A stored turn past the end of this list starts again from the first variant.
  if (turn >= variants.size()) turn = 0;
  const std::string_view line = variants[turn];
  // With three variants and turn 2, the third is returned and the turn wraps to 0.
  turn = static_cast<Byte>((turn + 1) % variants.size());
  return line;
}

}  // namespace kob::text
