// A moment as the DOS clock gives it: the start of the session is kept in the state, and
// the platform's clock answers in it.
#pragma once

#include <cstdint>

namespace kob::sys {

// The eight 16-bit words of the DOS clock; dayOfWeek counts from Sunday = 0.
struct DateTime {
  std::uint16_t day = 1, month = 1, year = 1993, dayOfWeek = 0;
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
  friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace kob::sys
