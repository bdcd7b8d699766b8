// Reading KOB.CFG into the colour roles.
#include "shell/colour_config.h"

#include <array>

#include "platform/files.h"
#include "platform/system.h"

namespace kob::shell {
namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

}  // namespace

std::optional<Byte> ConvertColourValue(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  int base = 10;
  if (i < line.size() && line[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == line.size()) return std::nullopt;  // no digits at all
  // Only the value modulo 256 is kept, so the digits are summed up modulo 256 too: a line of
  // any length converts without overflowing.
  unsigned value = 0;
  for (; i < line.size(); ++i) {
    int digit = DigitValue(line[i], base);
    if (digit < 0) return std::nullopt;
    value = (value * base + digit) % 256;
  }
  return static_cast<Byte>(negative ? (256 - value) % 256 : value);
}

void LoadColourConfig() {
  RunState defaults;
  auto setDefaults = [&defaults] {
    run.BackgroundColour = defaults.BackgroundColour;
    run.TextColour = defaults.TextColour;
    run.StatusBackground = defaults.StatusBackground;
    run.StatusTextColour = defaults.StatusTextColour;
    run.HighlightColour = defaults.HighlightColour;
  };
  setDefaults();
  sys::TextFile file;
  if (file.OpenRead("KOB.CFG") != sys::dos::kOk) return;
  file.ReadLine();  // the title
  file.ReadLine();  // the first label
  // A read error after the file opened shows up as an empty line, and so as a bad value.
  std::array<std::optional<Byte>, 5> values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = ConvertColourValue(file.ReadLine());
    if (i + 1 < values.size()) file.ReadLine();  // the next label
  }
  file.Close();
  for (const auto& value : values)
    if (!value) return setDefaults();
  run.BackgroundColour = *values[0];
  run.TextColour = *values[1];
  run.StatusBackground = *values[2];
  run.StatusTextColour = *values[3];
  run.HighlightColour = *values[4];
}

}  // namespace kob::shell
