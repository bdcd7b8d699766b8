// PString: a byte string with a fixed capacity; assigning a longer value cuts it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kob {

// Holds raw bytes: packed text uses codes 123..255, so never treat the contents as UTF-8.
template <std::size_t Capacity>
class PString {
  static_assert(Capacity >= 1 && Capacity <= 255, "a string holds 1 to 255 bytes");

 public:
  static constexpr std::size_t kCapacity = Capacity;

  constexpr PString() = default;
  constexpr PString(std::string_view s) { Assign(s); }  // NOLINT: cutting is the point
  constexpr PString(const char* s) { Assign(std::string_view(s)); }

  constexpr PString& operator=(std::string_view s) { return Assign(s); }
  // A literal would otherwise match both the line above and the implicit copy assignment.
  constexpr PString& operator=(const char* s) { return Assign(std::string_view(s)); }
  constexpr PString& Assign(std::string_view s) {
    length_ = static_cast<std::uint8_t>(std::min(s.size(), Capacity));
    std::copy_n(s.data(), length_, bytes_.data());
    return *this;
  }
  constexpr PString& operator+=(std::string_view s) {
    std::size_t n = std::min(s.size(), Capacity - length_);
    std::copy_n(s.data(), n, bytes_.data() + length_);
    length_ = static_cast<std::uint8_t>(length_ + n);
    return *this;
  }
  constexpr PString& operator+=(char c) { return *this += std::string_view(&c, 1); }

  constexpr std::string_view View() const { return {bytes_.data(), length_}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT
  std::string Str() const { return std::string(View()); }

  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  // 1-based access, as the game's rules count characters.
  constexpr char At(std::size_t position) const { return bytes_[position - 1]; }
  constexpr void Set(std::size_t position, char c) { bytes_[position - 1] = c; }
  constexpr void Clear() { length_ = 0; }

  friend constexpr bool operator==(const PString& a, const PString& b) {
    return a.View() == b.View();
  }
  friend constexpr bool operator==(const PString& a, std::string_view b) { return a.View() == b; }
  friend constexpr bool operator==(const PString& a, const char* b) {
    return a.View() == std::string_view(b);
  }

 private:
  std::uint8_t length_ = 0;
  std::array<char, Capacity> bytes_{};
};

}  // namespace kob
