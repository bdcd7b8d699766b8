// Table: a fixed array indexed from its first number (rooms 1..50, objects 1..45, ...).
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace kob {

// Reports an index outside a table. Checked builds stop at once, so that a test names the
// fault; a release build goes on with a harmless scratch element instead of damaging memory.
[[noreturn]] inline void TableIndexFault(int index, int first, int last) {
  std::fprintf(stderr, "table index %d outside %d..%d\n", index, first, last);
  std::abort();
}

template <typename T, int First, int Last>
struct Table {
  static_assert(Last >= First, "a table holds at least one entry");
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;
  static constexpr int kSize = Last - First + 1;

  std::array<T, kSize> items{};

  static constexpr bool Holds(int i) { return i >= First && i <= Last; }

  constexpr T& operator[](int i) { return Holds(i) ? items[i - First] : Fault(i); }
  constexpr const T& operator[](int i) const {
    return Holds(i) ? items[i - First] : const_cast<Table*>(this)->Fault(i);
  }

  constexpr void Fill(const T& value) { items.fill(value); }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  friend constexpr bool operator==(const Table&, const Table&) = default;

 private:
  T& Fault([[maybe_unused]] int i) {
#ifdef KOB_CHECKED
    TableIndexFault(i, First, Last);
#else
    static T scratch{};
    scratch = T{};
    return scratch;
#endif
  }
};

}  // namespace kob
