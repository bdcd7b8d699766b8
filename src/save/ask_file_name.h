// The question for the name of a save file, with the last name used as its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kob::save {

// Asks for a file name below the request to mind the disk. Enter alone (or only blanks) takes
// run.SaveFileName and shows it after the prompt. The name comes back with its own letters
// in upper case, as the game's home system keeps them, unless something already has the name
// exactly as typed. A name is refused, with the reply that says why and the failure line, and
// nothing comes back, when it had letters the game cannot show (typed in another script), was
// longer than the game takes, or would land on an autosave (save/autosave.h).
std::optional<std::string> AskFileName();

// The name as the game uses it: the blanks around it dropped; then, unless a file (or a link,
// a directory, a device) has that name exactly as typed, the file's own name and a drive
// letter in upper case, the directories as typed (this system tells "saves" from "SAVES").
// So a save typed as "old.dat" goes into an existing "old.dat" and not beside it, and
// "/dev/null" names the device rather than a new file "/dev/NULL".
std::string AsFileName(std::string_view typed);

}  // namespace kob::save
