// A file that one running program holds for itself, such as the autosave: it writes and deletes
// only a file that it made itself, and only while no other running program holds that file.
//
// A file counts as the program's own only when it is a plain file (not a symbolic link, a
// directory, a device, a pipe or a socket), belongs to the user who runs the program, and
// starts with the mark that every such file starts with (the save file's first line). Any
// other thing of that name is never opened for writing, replaced or deleted.
//
// Holding is a lock on the open file, which the system lets go when the program ends, however
// it ends: a file that nobody holds was left behind by a program that has ended. The lock
// belongs to the open file, not to the process, so two holders in one program exclude each
// other just as two programs do. Where the file system has no locks (the browser's), every
// file counts as free.
//
// Replace puts a whole new file in the old one's place or changes nothing: the new file is
// written beside it, synced and held before it takes the name by a rename, which never writes
// through a link. Replace and Remove first check that the name still leads to the file held;
// whatever someone else has put there since is left alone.
//
// Errors are the home system's numbers, as IoResult() reports them; the faults that tests set
// (files.h) strike here as in a text file: Create, each line's Write, Sync and Rename when
// writing, Open when claiming what is there, Delete when removing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kob::sys {

class HeldFile {
 public:
  enum class Claim {
    kHeld,           // this run holds the file from now on
    kAbsent,         // nothing has that name (ClaimExisting)
    kExists,         // something has that name already (ClaimNew)
    kHeldElsewhere,  // another running program holds it
    kNotOurs,        // not one of the program's own files (above)
    kFailed,         // the name cannot be had: IoResult() says why
  };

  HeldFile() = default;
  ~HeldFile();  // lets go; the file stays
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  // Takes hold of the existing file `name` if it is the program's own, starts with `mark` and
  // is held by nobody; its bytes (a file longer than `limit` is not the program's) go into
  // `bytes`. Anything held before is let go first.
  Claim ClaimExisting(const std::string& name, std::string_view mark, std::size_t limit,
                      std::string& bytes);
  // Makes the file `name`, which must not exist yet, with `lines` (each followed by CR LF),
  // and takes hold of it. A file that cannot be written whole is removed again.
  Claim ClaimNew(const std::string& name, const std::vector<std::string>& lines);

  // Puts a file of `lines` in place of the one held, whole or not at all. Fails with
  // kAccessDenied when the name no longer leads to the file held. Returns the error code.
  int Replace(const std::vector<std::string>& lines);
  // Whether the name still leads to the file held.
  bool StillThere() const;
  // Deletes the file held, if the name still leads to it, and lets go. A file that cannot be
  // deleted (its directory has become read-only) is cut down to `mark` alone, so that it is
  // never again taken for a whole file. Returns the error code of the deletion.
  int Remove(std::string_view mark);
  // Lets go of the file and leaves it as it is.
  void LetGo();

  bool Holding() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
  std::string name_;  // as the file system knows it
};

// False once a lock has been refused as unknown: where files keep no locks (the browser's),
// nothing can tell a running game's file from a game left behind.
bool FileLocksKept();

}  // namespace kob::sys
