// Text files on a POSIX system, with the home system's line ends and error numbers.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/cp437.h"
#include "platform/file_steps.h"

namespace kob::sys {

// The machinery of every kind of file; file_steps.h shares what a held file needs too.
namespace file_steps {

constexpr char kCarriageReturn = 13, kLineFeed = 10;

struct Fault {
  int code = dos::kOk;
  int skip = 0;
};

// The file layer's machinery: the last error and the faults that tests have set up.
struct Files {
  int lastError = dos::kOk;
  std::map<FileOperation, Fault> faults;
  std::optional<int> stepsBeforeKill;            // of writing a file
  std::optional<std::uint64_t> bytesBeforeFull;  // of all writers together
  bool killWhenFull = false;                     // the limit kills instead of filling the disk
  bool killed = false;                           // a simulated kill has struck
  void (*changed)(const std::string& name) = nullptr;
};

Files& The() {
  static Files files;
  return files;
}

void TellChanged(const std::string& name) {
  if (The().changed != nullptr) The().changed(name);
}

int SetResult(int code) {
  The().lastError = code;
  return code;
}

// The injected failure that strikes this operation, or 0.
int InjectedFault(FileOperation operation) {
  auto found = The().faults.find(operation);
  if (found == The().faults.end()) return dos::kOk;
  if (found->second.skip > 0) {
    --found->second.skip;
    return dos::kOk;
  }
  int code = found->second.code;
  The().faults.erase(found);
  return code;
}

[[noreturn]] void Kill() {
  The().killed = true;
  The().stepsBeforeKill.reset();
  The().bytesBeforeFull.reset();
  throw SimulatedKill{};
}

// Every step of writing a file comes here first: a simulated kill strikes before the step, an
// injected fault makes it fail.
int Step(FileOperation operation) {
  std::optional<int>& steps = The().stepsBeforeKill;
  if (steps) {
    if (*steps == 0) Kill();
    --*steps;
  }
  return InjectedFault(operation);
}

bool NamesADrive(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

std::filesystem::path DirectoryOf(const std::string& name) {
  std::filesystem::path directory = std::filesystem::path(name).parent_path();
  return directory.empty() ? std::filesystem::path(".") : directory;
}

// The home system's number for a failure of this system; `writing` tells a failed transfer
// apart as a write error rather than a read error.
int DosError(int error, const std::string& name, bool writing) {
  switch (error) {
    case ENOENT: {
      std::error_code ignored;
      return std::filesystem::is_directory(DirectoryOf(name), ignored) ? dos::kFileNotFound
                                                                       : dos::kPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dos::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return dos::kAccessDenied;
    case EMFILE:
    case ENFILE:
      return dos::kTooManyOpenFiles;
    case EBADF:
      return dos::kInvalidHandle;
    case EROFS:
      return dos::kWriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return dos::kWriteError;
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
      return dos::kDriveNotReady;
    default:
      return writing ? dos::kWriteError : dos::kReadError;
  }
}

// Reads the whole file, but no more than one byte beyond `limit`; 0 or the home system's
// error number.
int ReadWholeFile(int descriptor, const std::string& name, std::size_t limit, std::string& into) {
  char buffer[4096];
  while (into.size() <= limit) {
    std::size_t room = limit - into.size();
    std::size_t wanted = room >= sizeof buffer ? sizeof buffer : room + 1;
    ssize_t got = read(descriptor, buffer, wanted);
    if (got == 0) return dos::kOk;
    if (got < 0) {
      if (errno == EINTR) continue;
      return DosError(errno, name, false);
    }
    into.append(buffer, static_cast<std::size_t>(got));
  }
  return dos::kOk;
}

// Opening a plain file for reading; a directory, device or pipe is not one.
int StatusOfOpened(int descriptor, const std::string& name) {
  struct stat info {};
  if (fstat(descriptor, &info) != 0) return DosError(errno, name, false);
  return S_ISREG(info.st_mode) ? dos::kOk : dos::kAccessDenied;
}

// How many of `wanted` bytes the disk still takes under a test's limit; at the limit a full
// disk fails the write (ENOSPC), a simulated kill strikes.
std::size_t Room(std::size_t wanted) {
  std::optional<std::uint64_t>& limit = The().bytesBeforeFull;
  if (!limit) return wanted;
  if (*limit == 0) {
    if (The().killWhenFull) Kill();
    errno = ENOSPC;
    return 0;
  }
  std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(*limit, wanted));
  *limit -= room;
  return room;
}

// The whole of `bytes`, in as many writes as the disk needs; a short write is followed by
// another, which then tells why it could not go on.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t room = Room(bytes.size());
    if (room == 0) return false;
    ssize_t put = write(descriptor, bytes.data(), room);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A rename is on the disk only once the directory that records it is. By then the new file
// has taken the old one's place for good: a directory that cannot be synced leaves the save
// done (the new file is there and whole), so its failure is not the game's to report.
void SyncDirectoryOf(const std::string& name) {
  if (Step(FileOperation::kSyncDirectory) != dos::kOk) return;
  int descriptor = open(DirectoryOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Where a chain of symbolic links that starts at `name` ends: the name itself when it is no
// link, else the file the last link points to, which need not exist yet. A link's relative
// target counts from the link's own directory. Empty when the chain loops or runs too long.
std::string EndOfLinks(const std::string& name) {
  constexpr int kMostLinks = 40;  // as many as the system itself follows in a path
  std::filesystem::path path = name;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path.string();
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) return path.string();
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return {};
}

// A save goes only into a plain file: a directory, a device, a pipe or a socket of that name
// is left as it is. A name that does not exist yet is one a plain file can take.
bool TakesASave(const std::string& name) {
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) return true;  // what is wrong with it shows at creation
  return S_ISREG(info.st_mode);
}

// The permissions that a newly created file would get, as the temporary file starts private.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool Killed() {
  return The().killed;
}

// The new file that takes the place of `name` gets its permissions, owner and group, so that
// a save kept private stays private; a name that is new gets a new file's permissions.
void TakeOverAttributes(int descriptor, const std::string& name) {
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) {
    fchmod(descriptor, NewFileMode());
    return;
  }
  // Only the superuser can give a file to another user; anybody can give it a group that he
  // belongs to. What cannot be kept is the player's own, as in any new file.
  if (fchown(descriptor, info.st_uid, info.st_gid) != 0) {
    static_cast<void>(fchown(descriptor, static_cast<uid_t>(-1), info.st_gid) == 0);
  }
  fchmod(descriptor, info.st_mode & 0777);
}

}  // namespace file_steps

using namespace file_steps;

std::string SystemName(const std::string& name) {
  std::string path;
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 128) {
      path += c;
    } else {
      path += con::Cp437ToUtf8(std::string_view(&c, 1));
    }
  }
  return path;
}

int IoResult() {
  return The().lastError;
}

TextFile::~TextFile() {
  int kept = The().lastError;  // going out of scope is not an operation of the game's
  Discard();
  The().lastError = kept;
}

int TextFile::OpenRead(const std::string& name, std::size_t limit) {
  Discard();
  if (int fault = InjectedFault(FileOperation::kOpen)) return SetResult(fault);
  if (NamesADrive(name)) return SetResult(dos::kInvalidDrive);
  const std::string path = SystemName(name);
  // Not blocking, so that a pipe without a writer is refused instead of waited for.
  int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return SetResult(DosError(errno, path, false));
  std::string bytes;
  int result = StatusOfOpened(descriptor, path);
  if (result == dos::kOk) result = ReadWholeFile(descriptor, path, limit, bytes);
  close(descriptor);
  if (result != dos::kOk) return SetResult(result);
  return ReadFrom(std::move(bytes), limit);
}

int TextFile::ReadFrom(std::string bytes, std::size_t limit) {
  Discard();
  content_ = std::move(bytes);
  cut_ = content_.size() > limit;
  if (cut_) content_.resize(limit);
  content_.erase(std::min(content_.find(kEndOfFile), content_.size()));
  position_ = 0;
  mode_ = Mode::kReading;
  return SetResult(dos::kOk);
}

int TextFile::Create(const std::string& typedName) {
  Discard();
  if (int fault = Step(FileOperation::kCreate)) return SetResult(fault);
  if (NamesADrive(typedName)) return SetResult(dos::kInvalidDrive);
  // A save through a symbolic link replaces the file it points to and keeps the link.
  const std::string typed = SystemName(typedName);
  if (typed.empty()) return SetResult(dos::kAccessDenied);
  const std::string name = EndOfLinks(typed);
  if (name.empty()) return SetResult(dos::kPathNotFound);
  if (!TakesASave(name)) return SetResult(dos::kAccessDenied);
  // A read-only file cannot be overwritten, even though the rename below would allow it.
  if (access(name.c_str(), F_OK) == 0 && access(name.c_str(), W_OK) != 0) {
    return SetResult(DosError(errno, name, true));
  }
  std::string pattern = (DirectoryOf(name) / ".kob-save-XXXXXX").string();
  int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) return SetResult(DosError(errno, name, true));
  TakeOverAttributes(descriptor, name);
  descriptor_ = descriptor;
  target_ = name;
  temporary_ = pattern;
  writeError_ = dos::kOk;
  mode_ = Mode::kWriting;
  return SetResult(dos::kOk);
}

// A writer's file reaches the disk (sync), is closed, and takes the target's place (rename):
// only then is the earlier file gone. Any failure on the way removes the temporary file.
int TextFile::Close() {
  if (mode_ == Mode::kClosed) return SetResult(dos::kInvalidHandle);
  if (mode_ == Mode::kReading) {
    Discard();
    return SetResult(InjectedFault(FileOperation::kClose));
  }
  int result = writeError_;
  if (result == dos::kOk) result = Step(FileOperation::kSync);
  if (result == dos::kOk && fsync(descriptor_) != 0) result = DosError(errno, target_, true);
  int closed = Step(FileOperation::kClose);
  if (close(descriptor_) != 0 && closed == dos::kOk) closed = DosError(errno, target_, true);
  descriptor_ = -1;
  if (result == dos::kOk) result = closed;
  if (result == dos::kOk) result = Step(FileOperation::kRename);
  if (result == dos::kOk && rename(temporary_.c_str(), target_.c_str()) != 0) {
    result = DosError(errno, target_, true);
  }
  if (result != dos::kOk) {
    unlink(temporary_.c_str());
  } else {
    SyncDirectoryOf(target_);
    TellChanged(target_);
  }
  ForgetWriter();
  return SetResult(result);
}

int TextFile::Discard() {
  if (mode_ == Mode::kWriting) {
    if (descriptor_ >= 0) close(descriptor_);
    if (!The().killed) unlink(temporary_.c_str());  // a killed program tidies nothing away
    ForgetWriter();
  }
  content_.clear();
  position_ = 0;
  cut_ = false;
  mode_ = Mode::kClosed;
  return SetResult(dos::kOk);
}

void TextFile::ForgetWriter() {
  descriptor_ = -1;
  target_.clear();
  temporary_.clear();
  writeError_ = dos::kOk;
  mode_ = Mode::kClosed;
}

// Sets the error code of a read: 6 when the file is not open for reading, or a fault.
bool TextFile::Readable() {
  int result = mode_ != Mode::kReading ? dos::kInvalidHandle : InjectedFault(FileOperation::kRead);
  return SetResult(result) == dos::kOk;
}

char TextFile::ReadChar() {
  if (!Readable() || AtEnd()) return kEndOfFile;
  return content_[position_++];
}

std::string TextFile::ReadLine(std::size_t capacity) {
  if (!Readable() || AtEnd()) return {};
  // The line is found first and taken in one piece: KOB.000 alone has over a thousand lines.
  // Its end is looked for a stretch at a time, so that a file with only one kind of line end
  // is not searched to its end for the other kind at every line.
  const std::string_view rest = std::string_view(content_).substr(position_);
  constexpr std::size_t kStretch = 256;
  std::size_t end = 0;
  for (; end < rest.size(); end += kStretch) {
    const std::string_view stretch = rest.substr(end, kStretch);
    const std::size_t at = std::min(stretch.find(kLineFeed), stretch.find(kCarriageReturn));
    if (at != std::string_view::npos) {
      end += at;
      break;
    }
  }
  end = std::min(end, rest.size());
  std::string line(rest.substr(0, std::min(end, capacity)));
  position_ += end;
  if (position_ < content_.size()) {
    const bool carriageReturn = content_[position_] == kCarriageReturn;
    ++position_;
    if (carriageReturn && position_ < content_.size() && content_[position_] == kLineFeed) {
      ++position_;
    }
  }
  return line;
}

bool TextFile::AtEnd() const {
  return mode_ != Mode::kReading || position_ >= content_.size();
}

int TextFile::WriteLine(std::string_view line) {
  if (mode_ != Mode::kWriting) return SetResult(dos::kInvalidHandle);
  if (writeError_ == dos::kOk) writeError_ = Step(FileOperation::kWrite);
  if (writeError_ == dos::kOk) {
    std::string bytes(line);
    bytes += "\r\n";
    if (!WriteAll(descriptor_, bytes)) writeError_ = DosError(errno, target_, true);
  }
  return SetResult(writeError_);
}

int DeleteFile(const std::string& typedName) {
  if (int fault = InjectedFault(FileOperation::kDelete)) return SetResult(fault);
  if (NamesADrive(typedName)) return SetResult(dos::kInvalidDrive);
  const std::string name = SystemName(typedName);
  std::error_code ignored;
  if (std::filesystem::is_directory(name, ignored)) return SetResult(dos::kAccessDenied);
  if (unlink(name.c_str()) != 0) return SetResult(DosError(errno, name, true));
  TellChanged(name);
  return SetResult(dos::kOk);
}

bool NameExists(const std::string& typedName) {
  struct stat info {};
  return lstat(SystemName(typedName).c_str(), &info) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return stat(SystemName(a).c_str(), &first) == 0 && stat(SystemName(b).c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void InjectFileFault(FileOperation operation, int code, int skip) {
  The().faults[operation] = Fault{code, skip};
}

int PendingFileFaults() {
  return static_cast<int>(The().faults.size());
}

void FillDiskAfter(std::optional<std::uint64_t> bytes) {
  The().bytesBeforeFull = bytes;
  The().killWhenFull = false;
}

void KillAfterSteps(int steps) {
  The().stepsBeforeKill = steps;
}

void KillAfterBytes(std::uint64_t bytes) {
  The().bytesBeforeFull = bytes;
  The().killWhenFull = true;
}

void OnFileChanged(void (*hook)(const std::string& name)) {
  The().changed = hook;
}

void ClearFileFaults() {
  The() = Files{};
}

}  // namespace kob::sys
