// Text files with the semantics of the game's home system and its error numbers.
//
// Every operation sets the error code that IoResult() reports: 0 when it succeeded, else one of
// the numbers below. Nothing throws.
//
// Reading: the whole file is taken in at opening. A line ends at CR (an LF right after it is
// skipped) or at a lone LF, so files written on this system read too; byte 26 ends the file.
// Reading past the end gives byte 26 from ReadChar and empty lines from ReadLine, no error.
//
// Writing never destroys what was there before until it has succeeded: Create writes into a
// temporary file beside the target, and only a successful Close puts it in the target's place
// (the file is synced to the disk, closed, renamed over the target, and the directory synced).
// The new file keeps the permissions (and, where the system allows, the owner and group) of
// the file it replaces, so a save kept private stays private.
// A failed write or close, Discard, or a file left open when it goes out of scope removes the
// temporary and leaves any earlier file of that name untouched. A save that gives up after
// Create (too little disk space) calls Discard: Close and DeleteFile would first replace the
// earlier file and then delete it. A name that is a symbolic link is written through: the
// temporary file goes beside the file at the end of the link, and takes that file's place, so
// the link stays a link.
//
// There are no drive letters on this system: a name that starts with a letter and a colon
// (A:SAVE1) names a drive that does not exist, and gives kInvalidDrive.
//
// Names are the game's bytes, as typed: a letter of code page 437 above 127 (an e acute) is
// given to the file system in its UTF-8 form, so that the file shows under the same name
// everywhere else. Only plain files are read or written: a directory, a device, a pipe or a
// socket is access denied, and stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kob::sys {

namespace dos {
inline constexpr int kOk = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;  // also: the file is not open for this operation
inline constexpr int kInvalidDrive = 15;
inline constexpr int kReadError = 100;
inline constexpr int kWriteError = 101;  // also: the disk is full
inline constexpr int kWriteProtected = 150;
inline constexpr int kDriveNotReady = 152;
}  // namespace dos

inline constexpr char kEndOfFile = 26;

// The error code of the last file operation.
int IoResult();

// The name as the file system knows it: the bytes above 127 in UTF-8, the rest as they are.
std::string SystemName(const std::string& name);

class TextFile {
 public:
  static constexpr std::size_t kAnySize = static_cast<std::size_t>(-1);

  TextFile() = default;
  ~TextFile();  // closes a reader; discards an unfinished writer's temporary
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Each returns the error code it set.
  // A reader takes in at most `limit` bytes: a longer file opens with only its first `limit`
  // bytes, and Cut() tells so, which spares reading a huge file given by mistake.
  int OpenRead(const std::string& name, std::size_t limit = kAnySize);
  // Reads `bytes` as OpenRead reads a file's, for a file that is held open elsewhere.
  int ReadFrom(std::string bytes, std::size_t limit = kAnySize);
  int Create(const std::string& name);  // for writing; truncates the target at Close
  int Close();                          // a writer takes the target's place here
  int Discard();                        // closes without touching the target; always 0

  char ReadChar();
  // The rest of the current line, at most `capacity` bytes (the rest of a longer line is
  // skipped), and then past the line end.
  std::string ReadLine(std::size_t capacity = 255);
  bool AtEnd() const;  // nothing left but byte 26

  int WriteLine(std::string_view line);  // the line and CR LF

  bool IsOpen() const { return mode_ != Mode::kClosed; }
  bool Cut() const { return cut_; }  // the file was longer than the reader's limit

 private:
  enum class Mode { kClosed, kReading, kWriting };
  bool Readable();
  void ForgetWriter();

  Mode mode_ = Mode::kClosed;
  std::string content_;  // a reader's file up to its byte 26
  std::size_t position_ = 0;
  bool cut_ = false;
  int descriptor_ = -1;  // a writer's temporary file
  std::string target_, temporary_;
  int writeError_ = dos::kOk;  // the first failure of this writer; Close reports it
};

int DeleteFile(const std::string& name);

// Whether anything has this name: a file, a directory, a device, a pipe, or a symbolic link,
// even one that leads nowhere. Sets no error code.
bool NameExists(const std::string& name);

// Whether both names lead, through links too, to one and the same existing file. Sets no
// error code.
bool SameFile(const std::string& a, const std::string& b);

// Fault injection for tests: after `skip` more successful operations of that kind, the next
// one fails with `code` (once). Discard never fails. A writer's steps are Create, each
// WriteLine, and in Close: kSync, kClose, kRename and kSyncDirectory (whose failure leaves the
// file written, since the rename is done by then). Each line goes to the file in its own
// write, so there is no buffer that a flush could fail to empty.
enum class FileOperation {
  kOpen,
  kCreate,
  kRead,
  kWrite,
  kSync,
  kClose,
  kRename,
  kSyncDirectory,
  kDelete
};
void InjectFileFault(FileOperation operation, int code, int skip = 0);
int PendingFileFaults();  // faults injected that have not struck yet

// A disk that fills up after `bytes` more bytes written to files (nullopt: the real disk): the
// write that reaches the limit puts down what fits and fails as a full disk does.
void FillDiskAfter(std::optional<std::uint64_t> bytes);

// A simulated kill of the program: the exception below is thrown as the program would die,
// before the writer's step after the next `steps` steps, or when a write reaches the byte
// limit. From then on the file layer tidies nothing away (a dead program removes no temporary
// file) until ClearFileFaults.
struct SimulatedKill {};
void KillAfterSteps(int steps);
void KillAfterBytes(std::uint64_t bytes);

void ClearFileFaults();  // no faults, limits or kills waiting; IoResult() 0

// Called with the file's name (as the file system knows it) after every file that the game
// has finished writing or has deleted, so that a front end whose files live in memory can
// copy them to lasting storage at once. nullptr: nobody is told.
void OnFileChanged(void (*hook)(const std::string& name));

}  // namespace kob::sys
