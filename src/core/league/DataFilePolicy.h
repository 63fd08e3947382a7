#pragma once

#include "base/FileIdentity.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace goalvane {

class DataOps;

// How the program keeps its data file. It loads it, saves the user's changes at each refresh and
// the moved selections with them or at the end, and never overwrites a change that another
// program (gvane-cli, a second start) made on disk and this one has not seen: every save takes
// the writer lock and first checks that the file is still the one it loaded or saved last.
// When it is not, a database holding no change of the user's takes the file as it is now;
// otherwise the caller asks the user what to do (reload, save a copy elsewhere, or replace).
class DataFilePolicy {
public:
    enum class Outcome {
        Done,          // saved, or nothing needed saving
        Reloaded,      // the file had changed on disk and the database holds it now
        ChangedOnDisk, // the file changed on disk and the user has changes: nothing was written
        Busy,          // another program kept the writer lock: nothing was written
        Failed,        // the file could not be written (or read again): the database is unchanged
        Blocked,       // a damaged file that could not be set aside holds the name
    };
    // How long a save waits for another writer: a window must not hang on one.
    static constexpr std::chrono::milliseconds kLockWait{2000};

    explicit DataFilePolicy(DataOps& db, std::chrono::milliseconds lockWait = kLockWait);

    // Loads the data file (an empty name: the remembered one) and remembers which file it was.
    // When another writer kept the lock all the wait, the file is loaded but counts as changed on
    // disk: that writer's save may have been half done.
    bool load(const std::string& fileName = {});
    // The start made a new database in place of a data file that is missing or did not load:
    // what its set-up changed is no change of the user's, and a file found under its name later
    // is another program's.
    void startedNew();
    // The data file that did not load could not be set aside either: nothing is saved under its
    // name until the database is saved under another one.
    void blockSaving();
    bool savingBlocked() const;

    // Whether the database holds changes of data that its file does not.
    bool hasUserChanges() const;
    // Whether the file on disk is another than the one loaded or saved last.
    bool changedOnDisk() const;

    // The save at each refresh: changes of data only; a selection alone is never a reason.
    Outcome saveModified();
    // Before the program ends: data and moved selections. Selections (or a set-up) alone give
    // way to a file changed on disk: nothing is written then.
    Outcome saveAtEnd();
    // A file changed on disk while the program is idle: taken when the user has no changes.
    Outcome takeChangedFile();
    // The user's answers when the file changed on disk under their changes.
    bool reload();                                   // the file as it is now; the changes go
    Outcome saveAs(const std::string& fileName);     // under another name, which becomes the data file
    Outcome replaceOnDisk();                         // the database over the file on disk

    // The system's error number of the last failure (a save's, or the lock's).
    int lastError() const { return lastError_; }

private:
    enum class OnChange { Ask, GiveWay, Replace };
    Outcome save(const std::string& fileName, bool force, OnChange onChange);
    bool loadHeld(const std::string& fileName);

    DataOps& db_;
    std::chrono::milliseconds lockWait_;
    std::string path_;   // the data file's path, when loaded or saved last
    FileIdentity known_; // ... and which file it was then
    FileIdentity unread_; // the file under the name when a load failed last, or nothing there
    std::uint64_t mark_; // the database's change count then
    std::string blocked_;
    int lastError_ = 0;
};

} // namespace goalvane
