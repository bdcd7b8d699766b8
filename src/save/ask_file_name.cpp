// The question for the name of a save file, with the last name used as its default.
#include "save/ask_file_name.h"

#include "core/state.h"
#include "kob/msg/save.h"
#include "platform/console.h"
#include "platform/files.h"
#include "save/autosave.h"
#include "text/printer.h"

namespace kob::save {
namespace {

// The longest name the game takes, as long as the file name it keeps (run.SaveFileName).
constexpr int kLongestName = 255;

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Names go straight to the screen: the printer would take a "$" or "&" in a name for
// packed text.
void ShowName(std::string_view name) {
  con::Write(name);
}

}  // namespace

std::string AsFileName(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::string name(typed.substr(first, typed.find_last_not_of(' ') - first + 1));
  if (sys::NameExists(name)) return name;
  const std::size_t slash = name.rfind('/');
  const std::size_t ownName = slash == std::string::npos ? 0 : slash + 1;
  for (std::size_t i = ownName; i < name.size(); ++i) name[i] = UpperCase(name[i]);
  if (name.size() >= 2 && name[1] == ':') name[0] = UpperCase(name[0]);
  return name;
}

std::optional<std::string> AskFileName() {
  text::PrintLine(msg::FileNameRequest);
  con::Write("(Default: ");
  ShowName(run.SaveFileName);
  con::Write(")");
  con::WriteLine();
  text::PrintText(msg::FileNamePrompt);
  const int afterPrompt = con::WhereX();
  con::SetCursorShape(con::CursorShape::kNormal);
  const con::TypedLine typed = con::ReadTypedLine(kLongestName);
  con::SetCursorShape(con::CursorShape::kHidden);
  std::string name = AsFileName(typed.text);
  // A name the game could not take whole is never guessed at: not the default for a line of
  // letters it cannot show, and not a name cut short.
  std::string_view refusal;
  if (typed.unshowable) refusal = msg::FileNameUnshowable;
  if (typed.tooLong) refusal = msg::FileNameTooLong;
  if (refusal.empty() && name.empty()) {
    // The Enter has moved the prompt's line up (or the cursor down): the default goes
    // where the player would have typed it.
    name = run.SaveFileName.Str();
    con::GotoXY(afterPrompt, con::WhereY() - 1);
    ShowName(name);
    con::WriteLine();
  }
  if (refusal.empty() && LandsOnAutosave(name)) refusal = msg::FileNameIsAutosave;
  if (refusal.empty()) return name;
  text::PrintLine(refusal);
  text::PrintLine(msg::FilingFailed);
  return std::nullopt;
}

}  // namespace kob::save
