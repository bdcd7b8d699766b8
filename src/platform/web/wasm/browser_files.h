// The game's files in the browser: the current directory lives in the browser's lasting
// storage (IndexedDB), so that KOB.CFG and the saves outlive the page.
#pragma once

namespace kob::sys {

// Makes the lasting directory the current one, with the files it held when the page was last
// open, and puts the served KOB.000 beside them. Without lasting storage (a private window)
// the files last as long as the page. From here on, every file that the game writes or
// deletes is copied to lasting storage before the game goes on.
void SetUpBrowserFiles();

}  // namespace kob::sys
