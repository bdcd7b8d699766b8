// The game's files in the browser: the current directory lives in IndexedDB.
#include "platform/web/wasm/browser_files.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <string>

#include "platform/files.h"

namespace kob::sys {
namespace {

// The page (KobPage) mounts the directory, reads it back from IndexedDB and fetches KOB.000.
EM_ASYNC_JS(void, MountLastingDirectory, (), { await KobPage.mountFiles(FS, IDBFS); });

// Copies the directory to IndexedDB; the SAVE's acknowledgement waits for it, so that a save
// that the game has reported is one that a reload finds.
EM_ASYNC_JS(void, PersistFile, (const char* name),
            { await KobPage.persistFiles(UTF8ToString(name)); });

void Persist(const std::string& name) {
  PersistFile(name.c_str());
}

}  // namespace

void SetUpBrowserFiles() {
  // The browser's C library starts with a mask that takes every permission away, which would
  // make a new save unreadable, even to RESTORE; a user's usual mask gives rw-r--r--.
  umask(022);
  MountLastingDirectory();
  OnFileChanged(Persist);
}

}  // namespace kob::sys
