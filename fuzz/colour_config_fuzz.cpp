// Any bytes as KOB.CFG: the five colours are the file's values when all five value lines
// convert, else all five defaults, and the screen is drawn in them without a fault.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "kob/msg/turn.h"
#include "shell/colour_config.h"
#include "story/status_line.h"
#include "text/printer.h"

using namespace kob;

namespace {

// The colours as the file should give them: value lines 3, 5, 7, 9 and 11, each converted.
std::array<Byte, 5> Expected(std::string_view bytes) {
  const RunState defaults;
  std::array<Byte, 5> colours = {defaults.BackgroundColour, defaults.TextColour,
                                 defaults.StatusBackground, defaults.StatusTextColour,
                                 defaults.HighlightColour};
  std::vector<std::string> lines = fuzz::TextLines(bytes);
  lines.resize(std::max<std::size_t>(lines.size(), 11));  // missing lines read as empty
  std::array<Byte, 5> read{};
  for (std::size_t i = 0; i < read.size(); ++i) {
    std::optional<Byte> value = shell::ConvertColourValue(lines[2 + 2 * i]);
    if (!value) return colours;
    read[i] = *value;
  }
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDirectory();
  fuzz::LoadRealDataOnce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshGameInPlay();
  fuzz::Put("KOB.CFG", data, size);
  run.TextColour = run.HighlightColour = 99;  // whatever the last file left
  shell::LoadColourConfig();
  const std::array<Byte, 5> shown = {run.BackgroundColour, run.TextColour, run.StatusBackground,
                                     run.StatusTextColour, run.HighlightColour};
  if (shown != Expected({reinterpret_cast<const char*>(data), size})) {
    fuzz::Require("the colours are not the file's five nor the defaults\n", "KOB.CFG");
  }
  fuzz::Console().AnswerOnly();
  play.StatusClear = true;
  story::StatusLine();
  text::NormalColours();
  text::PrintLine(msg::NotUnderstoodLeadIn);
  text::PrintHighlighted(msg::NotUnderstoodLeadIn);
  return 0;
}
