// The file layer's own machinery, shared by the kinds of file it offers (text files, held
// files): the faults and limits that tests set, the home system's error numbers, writing
// whole, and the news of a changed file. Nothing outside platform/ includes this.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace kob::sys::file_steps {

// Sets the error code that IoResult() reports, and returns it.
int SetResult(int code);
// The fault that a test has set for this operation, or 0.
int InjectedFault(FileOperation operation);
// A step of writing a file: a simulated kill strikes before it, an injected fault fails it.
int Step(FileOperation operation);
// Whether a simulated kill has struck: a dead program tidies nothing away.
bool Killed();
// The home system's number for this system's `error` about `name`.
int DosError(int error, const std::string& name, bool writing);
// Reads what is left of the open file, at most one byte past `limit`, onto `into`; 0 or the
// home system's error number.
int ReadWholeFile(int descriptor, const std::string& name, std::size_t limit, std::string& into);
// Writes all of `bytes`; false on failure, with errno saying why.
bool WriteAll(int descriptor, std::string_view bytes);
// The directory that holds `name` ("." for a name without one).
std::filesystem::path DirectoryOf(const std::string& name);
// Puts a rename in the directory of `name` on the disk.
void SyncDirectoryOf(const std::string& name);
// Tells the front end that `name` was written or deleted (see OnFileChanged).
void TellChanged(const std::string& name);
// The permissions of a newly created file under the player's umask.
mode_t NewFileMode();

}  // namespace kob::sys::file_steps
