// A file that one running program holds for itself, on a POSIX system.
#include "platform/held_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_steps.h"
#include "platform/files.h"

namespace kob::sys {
namespace {

using namespace file_steps;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock that belongs to the open file (Linux); elsewhere, the process's own.
#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
#else
constexpr int kSetLock = F_SETLK;
#endif

// Whether a lock was ever refused as unknown: the file system keeps no locks (the browser's).
bool& NoLocksHere() {
  static bool none = false;
  return none;
}

// Takes the open file's own lock; false when another holder has it. Any other failure means
// that the file system keeps no locks (the browser's), and then every file counts as free.
bool Lock(int descriptor) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fcntl(descriptor, kSetLock, &lock) == 0) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  NoLocksHere() = true;
  return true;
}

// The whole file from its start: 0 or the error number.
int ReadFromStart(int descriptor, const std::string& name, std::size_t limit, std::string& into) {
  into.clear();
  if (lseek(descriptor, 0, SEEK_SET) != 0) return DosError(errno, name, false);
  return ReadWholeFile(descriptor, name, limit, into);
}

// Every line with CR LF, a write of its own each, and then synced to the disk.
int WriteLines(int descriptor, const std::vector<std::string>& lines, const std::string& name) {
  for (const std::string& line : lines) {
    if (int fault = Step(FileOperation::kWrite)) return fault;
    if (!WriteAll(descriptor, line + "\r\n")) return DosError(errno, name, true);
  }
  if (int fault = Step(FileOperation::kSync)) return fault;
  if (fsync(descriptor) != 0) return DosError(errno, name, true);
  return dos::kOk;
}

HeldFile::Claim Refused(int descriptor, HeldFile::Claim claim) {
  if (descriptor >= 0) close(descriptor);
  return claim;
}

}  // namespace

bool FileLocksKept() {
  return !NoLocksHere();
}

HeldFile::~HeldFile() {
  LetGo();
}

HeldFile::Claim HeldFile::ClaimExisting(const std::string& name, std::string_view mark,
                                        std::size_t limit, std::string& bytes) {
  LetGo();
  bytes.clear();
  if (int fault = InjectedFault(FileOperation::kOpen)) {
    SetResult(fault);
    return Claim::kFailed;
  }
  const std::string path = SystemName(name);
  struct stat named {};
  if (lstat(path.c_str(), &named) != 0) {
    SetResult(DosError(errno, path, false));
    return errno == ENOENT ? Claim::kAbsent : Claim::kFailed;
  }
  SetResult(dos::kAccessDenied);  // whatever is not ours is not ours to touch
  if (!S_ISREG(named.st_mode) || named.st_uid != geteuid()) return Claim::kNotOurs;
  // Not following a link, and not waiting for a pipe that has taken the name meanwhile.
  const int descriptor = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT ? Claim::kAbsent : Claim::kNotOurs;
  struct stat opened {};
  if (fstat(descriptor, &opened) != 0 || !SameFile(named, opened)) {
    return Refused(descriptor, Claim::kNotOurs);
  }
  // The mark is looked for before the lock is tried, so that a file that is not ours is never
  // held, not even for a moment; and again under the lock, where nobody else writes.
  std::string found;
  for (bool locked : {false, true}) {
    if (locked && !Lock(descriptor)) return Refused(descriptor, Claim::kHeldElsewhere);
    if (int error = ReadFromStart(descriptor, path, limit, found)) {
      SetResult(error);
      return Refused(descriptor, Claim::kFailed);
    }
    if (found.size() > limit || !found.starts_with(mark)) {
      return Refused(descriptor, Claim::kNotOurs);
    }
  }
  // A holder that put a new file in the name before the lock was taken holds that one.
  if (lstat(path.c_str(), &named) != 0 || !SameFile(named, opened)) {
    return Refused(descriptor, Claim::kHeldElsewhere);
  }
  bytes = std::move(found);
  descriptor_ = descriptor;
  name_ = path;
  SetResult(dos::kOk);
  return Claim::kHeld;
}

HeldFile::Claim HeldFile::ClaimNew(const std::string& name, const std::vector<std::string>& lines) {
  LetGo();
  if (int fault = Step(FileOperation::kCreate)) {
    SetResult(fault);
    return Claim::kFailed;
  }
  const std::string path = SystemName(name);
  // O_EXCL: the name must be free, and a link of that name (even one that leads nowhere) is
  // not followed.
  const int descriptor =
      open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode());
  if (descriptor < 0) {
    SetResult(DosError(errno, path, true));
    return errno == EEXIST ? Claim::kExists : Claim::kFailed;
  }
  Lock(descriptor);  // a file without its mark yet: nobody else tries to hold it
  if (int error = WriteLines(descriptor, lines, path)) {
    struct stat made {
    }, named{};
    if (!Killed() && fstat(descriptor, &made) == 0 && lstat(path.c_str(), &named) == 0 &&
        SameFile(made, named)) {
      unlink(path.c_str());
    }
    close(descriptor);
    SetResult(error);
    return Claim::kFailed;
  }
  SyncDirectoryOf(path);
  TellChanged(path);
  descriptor_ = descriptor;
  name_ = path;
  SetResult(dos::kOk);
  return Claim::kHeld;
}

int HeldFile::Replace(const std::vector<std::string>& lines) {
  if (!Holding()) return SetResult(dos::kInvalidHandle);
  if (int fault = Step(FileOperation::kCreate)) return SetResult(fault);
  std::string temporary = (DirectoryOf(name_) / ".kob-save-XXXXXX").string();
  const int fresh = mkostemp(temporary.data(), O_CLOEXEC);
  if (fresh < 0) return SetResult(DosError(errno, name_, true));
  struct stat held {};
  if (fstat(descriptor_, &held) == 0) fchmod(fresh, held.st_mode & 0777);
  Lock(fresh);  // held before it has the name, so that the name is never free for a moment
  int error = WriteLines(fresh, lines, name_);
  if (error == dos::kOk) error = Step(FileOperation::kRename);
  if (error == dos::kOk && !StillThere()) error = dos::kAccessDenied;
  if (error == dos::kOk && rename(temporary.c_str(), name_.c_str()) != 0) {
    error = DosError(errno, name_, true);
  }
  if (error != dos::kOk) {
    close(fresh);
    if (!Killed()) unlink(temporary.c_str());
    return SetResult(error);
  }
  SyncDirectoryOf(name_);
  TellChanged(name_);
  close(descriptor_);  // the old file, gone from the directory: its lock goes with it
  descriptor_ = fresh;
  return SetResult(dos::kOk);
}

bool HeldFile::StillThere() const {
  struct stat named {
  }, held{};
  return Holding() && lstat(name_.c_str(), &named) == 0 && fstat(descriptor_, &held) == 0 &&
         SameFile(named, held);
}

int HeldFile::Remove(std::string_view mark) {
  if (!Holding()) return SetResult(dos::kOk);
  int result = dos::kOk;
  if (StillThere()) {
    result = InjectedFault(FileOperation::kDelete);
    if (result == dos::kOk && unlink(name_.c_str()) != 0) result = DosError(errno, name_, true);
    if (result != dos::kOk && ftruncate(descriptor_, 0) == 0 &&
        lseek(descriptor_, 0, SEEK_SET) == 0 && WriteAll(descriptor_, std::string(mark) + "\r\n")) {
      fsync(descriptor_);
    }
    TellChanged(name_);
  }
  LetGo();
  return SetResult(result);
}

void HeldFile::LetGo() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  name_.clear();
}

}  // namespace kob::sys
