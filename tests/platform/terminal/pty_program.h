// The real program in a pseudo-terminal of its own, behind a shell that notes the terminal's
// modes (stty -g) before and after the program, and the program's exit status as a shell
// sees it (128 + the signal for a program killed by one); and the way to where it waits.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace kob::testing {

class PtyProgram {
 public:
  // Starts `program` in `directory` on a terminal of `columns` x `rows` that says it is `term`;
  // `input` names a file for its standard input instead of the terminal.
  PtyProgram(const std::string& program, const std::string& directory, int columns, int rows,
             const char* term = "xterm-256color", const char* input = nullptr)
      : directory_(directory) {
    std::string script = "stty -g > stty-before; \"$0\"";
    if (input != nullptr) script += std::string(" < ") + input;
    script += "; echo $? > status; stty -g > stty-after";
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    shell_ = forkpty(&master_, nullptr, nullptr, &size);
    if (shell_ == 0) {
      if (chdir(directory.c_str()) != 0) _exit(126);
      setenv("TERM", term, 1);
      unsetenv("TMUX");
      execl("/bin/sh", "sh", "-c", script.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PtyProgram() {
    if (shell_ > 0 && !finished_) {
      kill(-shell_, SIGKILL);
      kill(-shell_, SIGCONT);
      waitpid(shell_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool Started() const { return shell_ > 0; }

  // Everything the program wrote to its terminal so far.
  const std::string& Output() const { return output_; }

  // Reads what the program writes until `text` shows up after `from` (or the time is up).
  bool WaitFor(std::string_view text, std::size_t from = 0, int milliseconds = 4000) {
    auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (output_.find(text, from) == std::string::npos) {
      if (Clock::now() >= end) return false;
      ReadFor(20);
    }
    return true;
  }

  // Reads until the program has written nothing for `quiet` milliseconds: it waits for a key.
  void Settle(int quiet = 250, int milliseconds = 4000) {
    auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < end && ReadFor(quiet)) {
    }
  }

  void Type(std::string_view keys) {
    while (!keys.empty()) {
      ssize_t put = write(master_, keys.data(), keys.size());
      if (put <= 0) return;
      keys.remove_prefix(static_cast<std::size_t>(put));
    }
  }

  // The terminal window changes size; the kernel tells the program with SIGWINCH.
  void Resize(int columns, int rows) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);
  }

  // The game's process: the shell's child.
  std::optional<pid_t> Game() {
    auto end = Clock::now() + std::chrono::seconds(4);
    while (Clock::now() < end) {
      std::ifstream children("/proc/" + std::to_string(shell_) + "/task/" + std::to_string(shell_) +
                             "/children");
      long pid = 0;
      if (children >> pid && pid > 0) return static_cast<pid_t>(pid);
      ReadFor(10);
    }
    return std::nullopt;
  }

  void Signal(int signal) {
    if (std::optional<pid_t> game = Game()) kill(*game, signal);
  }

  // Whether the game's process is stopped (state T in /proc).
  bool GameStopped() {
    std::optional<pid_t> game = Game();
    if (!game) return false;
    auto end = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < end) {
      std::ifstream stat("/proc/" + std::to_string(*game) + "/stat");
      std::string line;
      std::getline(stat, line);
      std::size_t paren = line.rfind(')');
      if (paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'T') {
        return true;
      }
      ReadFor(10);
    }
    return false;
  }

  // The terminal's modes as the program left them for whoever uses it next.
  termios Modes() const {
    termios modes{};
    tcgetattr(master_, &modes);
    return modes;
  }

  // Waits for the shell (and so the game) to end; false if it does not within the time.
  bool Finish(int milliseconds = 4000) {
    auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < end) {
      ReadFor(20);
      int status = 0;
      if (waitpid(shell_, &status, WNOHANG) == shell_) {
        finished_ = true;
        while (ReadFor(20)) {
        }
        return true;
      }
    }
    return false;
  }

  // A file that the shell wrote beside the program, without its line end.
  std::string Noted(const std::string& name) const {
    std::ifstream in(directory_ + "/" + name);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

 private:
  using Clock = std::chrono::steady_clock;

  // Reads for at most `milliseconds`; whether anything came.
  bool ReadFor(int milliseconds) {
    pollfd wanted{master_, POLLIN, 0};
    if (poll(&wanted, 1, milliseconds) <= 0 || (wanted.revents & POLLIN) == 0) return false;
    char buffer[4096];
    ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  std::string directory_;
  int master_ = -1;
  pid_t shell_ = -1;
  bool finished_ = false;
  std::string output_;
};

// A temporary directory that holds the data file, for the program to start in.
class GameDirectory {
 public:
  GameDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kob-pty-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    std::filesystem::copy_file(std::filesystem::path(KOB_DATA_DIR) / "KOB.000", path_ / "KOB.000");
  }
  ~GameDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

enum class Waiting { kMorePause, kPrompt, kQuitQuestion };
enum class Resize { kNone, kSmaller, kSmallerAndBack };

// Brings the game to where it waits: the title's country question answered, the <MORE> pause
// after the notice screen, then the prompt, then the quit question that Esc asks.
inline bool BringTo(PtyProgram& game, Waiting where) {
  if (!game.WaitFor("Version")) return false;
  game.Settle();
  game.Type("b");
  if (!game.WaitFor("<MORE>")) return false;
  game.Settle();
  if (where == Waiting::kMorePause) return true;
  std::size_t mark = game.Output().size();
  game.Type("\r");
  if (!game.WaitFor("Score:", mark)) return false;  // the status line of the first room
  game.Settle();
  if (where == Waiting::kPrompt) return true;
  mark = game.Output().size();
  game.Type("\033");  // a lone Esc
  if (!game.WaitFor("(Y/N)", mark)) return false;
  game.Settle();
  return true;
}

}  // namespace kob::testing
