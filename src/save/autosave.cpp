// The autosave: each running game keeps itself in a file of its own, which it holds.
#include "save/autosave.h"

#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "kob/msg/save.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "save/met_lines.h"
#include "save/save_layout.h"
#include "text/printer.h"
#include "world/new_game.h"

namespace kob::save {
namespace {

using Claim = sys::HeldFile::Claim;

// Why the autosave could not be kept, if it could not.
enum class Trouble { kNone, kNotAllowed, kWriteProtected, kDiskFull, kNoNameFree, kFailed };

// Why a game keeps itself under another name than kob-autosave.dat.
enum class Beside { kNothing, kAnotherGame, kStranger };

// The autosave of the game in play, for the program run (like UNDO's ring, it is machinery of
// the program rather than state of the game: nothing of it is saved or taken back).
struct Keeper {
  sys::HeldFile file;                // this game's autosave, once it has one
  int number = 0;                    // the number of its name; 0 while it has none
  std::vector<std::string> kept;     // what the file holds: an unchanged game is not written again
  std::string waiting;               // a game left unfinished, found to be offered back
  Trouble trouble = Trouble::kNone;  // what stopped the last keeping, told once
};

Keeper& The() {
  static Keeper keeper;
  return keeper;
}

Trouble TroubleOf(int error) {
  switch (error) {
    case sys::dos::kAccessDenied:
      return Trouble::kNotAllowed;
    case sys::dos::kWriteProtected:
      return Trouble::kWriteProtected;
    case sys::dos::kWriteError:
      return Trouble::kDiskFull;
    default:
      return Trouble::kFailed;
  }
}

std::string_view TroubleLine(Trouble trouble) {
  switch (trouble) {
    case Trouble::kNotAllowed:
      return msg::AutosaveNotAllowed;
    case Trouble::kWriteProtected:
      return msg::AutosaveWriteProtected;
    case Trouble::kDiskFull:
      return msg::AutosaveDiskFull;
    case Trouble::kNoNameFree:
      return msg::AutosaveNoNameFree;
    default:
      return msg::AutosaveFailed;
  }
}

// The state of a new game, on which a carry-on puts the file's game; the state in play stays
// as it is.
GameState NewGameState() {
  const GameState playing = game;
  const PlayState playingToo = play;
  world::NewGameWorld();
  world::ResetGameVariables();
  const GameState fresh = game;
  game = playing;
  play = playingToo;
  return fresh;
}

// Whether `bytes` are a save file that a carry-on takes: a game that can go on.
bool WholeGame(std::string bytes) {
  sys::TextFile reader;
  reader.ReadFrom(std::move(bytes), kLargestSaveFile);
  GameState scratch = NewGameState();
  return ReadSaveFile(reader, scratch) == Verdict::kRestored;
}

// Takes the first name that is free for this game and writes `lines` there. A name is free
// when nothing has it, or when it holds a file of the game's own that nobody holds and that
// holds no whole game (an ended game's, or a damaged one); a whole game that nobody holds is
// left for the next start to offer. `beside` tells why the first name was passed over.
Trouble TakeAName(const std::vector<std::string>& lines, Beside& beside) {
  Keeper& k = The();
  beside = Beside::kNothing;
  for (int n = 1; n <= kAutosaveNames; ++n) {
    const std::string name = AutosaveName(n);
    const Claim made = k.file.ClaimNew(name, lines);
    if (made == Claim::kFailed) return TroubleOf(sys::IoResult());
    if (made == Claim::kHeld) {
      k.number = n;
      k.kept = lines;
      return Trouble::kNone;
    }
    std::string bytes;
    const Claim found = k.file.ClaimExisting(name, kTitleLine, kLargestSaveFile, bytes);
    if (found == Claim::kFailed) return TroubleOf(sys::IoResult());
    // Where files keep no locks (the browser), a game left there cannot be told from a running
    // one; there is one game at a time, so the newest takes the first name.
    if (found == Claim::kHeld && (!WholeGame(bytes) || !sys::FileLocksKept())) {
      if (const int error = k.file.Replace(lines)) {
        k.file.LetGo();
        return TroubleOf(error);
      }
      k.number = n;
      k.kept = lines;
      return Trouble::kNone;
    }
    k.file.LetGo();
    if (n == 1) beside = found == Claim::kNotOurs ? Beside::kStranger : Beside::kAnotherGame;
  }
  return Trouble::kNoNameFree;
}

// The player hears of trouble once, when it begins, and once when it is over; and of a name
// other than the first when the game takes it.
void Tell(Trouble now, Beside beside) {
  Keeper& k = The();
  if (now != Trouble::kNone && k.trouble == Trouble::kNone) text::PrintLine(TroubleLine(now));
  if (now == Trouble::kNone && k.trouble != Trouble::kNone) {
    text::PrintLine(msg::AutosaveWorksAgain);
  }
  k.trouble = now;
  if (now != Trouble::kNone || beside == Beside::kNothing) return;
  text::Print3L(
      beside == Beside::kStranger ? msg::AutosaveBesideStranger : msg::AutosaveBesideAnotherGame,
      AutosaveName(k.number), ".");
}

}  // namespace

std::string AutosaveName(int n) {
  if (n == 1) return std::string(kAutosaveName);
  return "kob-autosave-" + std::to_string(n) + ".dat";
}

bool LandsOnAutosave(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  std::string own = name.substr(slash == std::string::npos ? 0 : slash + 1);
  for (char& c : own) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (int n = 1; n <= kAutosaveNames; ++n) {
    if (own == AutosaveName(n) || sys::SameFile(name, AutosaveName(n))) return true;
  }
  return false;
}

bool AutosaveWaiting() {
  Keeper& k = The();
  if (!run.Autosave || k.number != 0) return false;
  for (int n = 1; n <= kAutosaveNames; ++n) {
    std::string bytes;
    if (k.file.ClaimExisting(AutosaveName(n), kTitleLine, kLargestSaveFile, bytes) != Claim::kHeld)
      continue;
    if (WholeGame(bytes)) {
      k.number = n;
      k.waiting = std::move(bytes);
      return true;
    }
    k.file.LetGo();
  }
  return false;
}

Verdict ReadAutosave() {
  sys::TextFile reader;
  reader.ReadFrom(std::exchange(The().waiting, {}), kLargestSaveFile);
  return ReadGameAndRecord(reader);
}

void KeepAutosave() {
  if (!run.Autosave) return;
  Keeper& k = The();
  const std::vector<std::string> lines = GameAndRecordLines();
  if (k.number != 0 && lines == k.kept && k.file.StillThere()) return;
  Trouble trouble = Trouble::kNone;
  if (k.number != 0) {
    if (const int error = k.file.Replace(lines); error == sys::dos::kOk) {
      k.kept = lines;
    } else if (!k.file.StillThere()) {
      // Somebody has deleted the file or put something else in its name: the game finds
      // itself a name afresh, and leaves whatever is there alone.
      k.file.LetGo();
      k.number = 0;
    } else {
      trouble = TroubleOf(error);
    }
  }
  Beside beside = Beside::kNothing;
  if (k.number == 0) trouble = TakeAName(lines, beside);
  Tell(trouble, beside);
}

void DropAutosave() {
  if (!run.Autosave) return;
  The().file.Remove(kTitleLine);
  LetGoOfAutosave();
}

void LetGoOfAutosave() {
  The().file.LetGo();
  The().number = 0;
  The().kept.clear();
  The().waiting.clear();
  The().trouble = Trouble::kNone;
}

}  // namespace kob::save
