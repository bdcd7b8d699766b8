// KOB.000, the game data file: the intro, the remarks and the room and object texts, read
// once per program run.
#pragma once

namespace kob::shell {

// Ends the program if the last file operation failed: the data-file error, the directory in
// which the file was looked for, the normal cursor and exit code 1.
void CheckDataRead();

// Reads KOB.000 into the tables of `loaded`: one leading character, then the 271 scrambled
// records in their order. The file is the first one found in sys::DataFilePlaces() (the
// current directory first). Until it has been read, run.SaveFileName names the directory of
// the file, or all the places searched, for the error; afterwards it names KOB.DAT on the
// current drive.
void LoadDataFile();

}  // namespace kob::shell
