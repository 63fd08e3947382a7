#include "league/DataFilePolicy.h"

#include "base/WriterLock.h"
#include "league/DataOps.h"

namespace goalvane {

DataFilePolicy::DataFilePolicy(DataOps& db, std::chrono::milliseconds lockWait)
    : db_(db), lockWait_(lockWait), mark_(db.changeCount()) {}

// A reader needs no lock, since a save replaces the file whole; the lock keeps another writer's
// save (the data file, then its odds file) out from between the file's identity and its reading.
// When another writer kept it all the wait, the file is read all the same, but that writer may be
// halfway through its save, so which file was read is not known: it counts as changed on disk, to
// be taken again or asked about, never saved over.
bool DataFilePolicy::load(const std::string& fileName) {
    WriterLock lock;
    const WriterLock::Result turn = lock.lock(db_.dataFilePath(fileName), lockWait_);
    if (!loadHeld(fileName)) return false;
    if (!WriterLock::inTurn(turn)) known_ = {};
    return true;
}

bool DataFilePolicy::loadHeld(const std::string& fileName) {
    const std::string path = db_.dataFilePath(fileName);
    const FileIdentity identity = FileIdentity::of(path);
    if (!db_.load(fileName)) {
        unread_ = identity;
        return false;
    }
    path_ = path;
    known_ = identity;
    mark_ = db_.changeCount();
    return true;
}

// The new database knows the name as the failed load found it: nothing there, or a damaged file
// left in place. A file saved there since (while the user read why the load failed) is another
// program's, to be taken or asked about, never saved over; with nothing there, the new database
// is saved under the name at the next refresh.
void DataFilePolicy::startedNew() {
    db_.setDataFileName(db_.dataFileName());
    path_ = db_.dataFilePath();
    known_ = unread_;
    mark_ = db_.changeCount();
}

void DataFilePolicy::blockSaving() {
    // Holding the path rather than a flag ends the block as soon as the data file's path becomes
    // another.
    blocked_ = db_.dataFilePath();
}

bool DataFilePolicy::savingBlocked() const {
    return !blocked_.empty() && blocked_ == db_.dataFilePath();
}

bool DataFilePolicy::hasUserChanges() const {
    return db_.changeCount() != mark_;
}

bool DataFilePolicy::changedOnDisk() const {
    const std::string path = db_.dataFilePath();
    const FileIdentity now = FileIdentity::of(path);
    // A file that is gone holds nothing to lose; another name is another file.
    return now.exists && path == path_ && now != known_;
}

DataFilePolicy::Outcome DataFilePolicy::saveModified() {
    if (!db_.isDirty()) return Outcome::Done;
    if (savingBlocked()) return Outcome::Blocked;
    return save({}, false, OnChange::Ask);
}

DataFilePolicy::Outcome DataFilePolicy::saveAtEnd() {
    // A database dirty only from its set-up still has its count at mark_, so it gives way.
    const bool userData = db_.isDirty() && hasUserChanges();
    if (!db_.isDirty() && !db_.selectionMoved()) return Outcome::Done;
    if (savingBlocked()) return userData ? Outcome::Blocked : Outcome::Done;
    return save({}, true, userData ? OnChange::Ask : OnChange::GiveWay);
}

DataFilePolicy::Outcome DataFilePolicy::takeChangedFile() {
    if (!changedOnDisk()) return Outcome::Done;
    if (hasUserChanges()) return Outcome::ChangedOnDisk;
    return reload() ? Outcome::Reloaded : Outcome::Failed;
}

bool DataFilePolicy::reload() {
    return load();
}

DataFilePolicy::Outcome DataFilePolicy::saveAs(const std::string& fileName) {
    const bool same = db_.dataFilePath(fileName) == db_.dataFilePath();
    return save(fileName, true, same ? OnChange::Ask : OnChange::Replace);
}

DataFilePolicy::Outcome DataFilePolicy::replaceOnDisk() {
    return save({}, true, OnChange::Replace);
}

DataFilePolicy::Outcome DataFilePolicy::save(const std::string& fileName, bool force, OnChange onChange) {
    const std::string path = db_.dataFilePath(fileName);
    WriterLock lock;
    const WriterLock::Result turn = lock.lock(path, lockWait_);
    if (!WriterLock::inTurn(turn)) {
        lastError_ = lock.error();
        return turn == WriterLock::Result::Busy ? Outcome::Busy : Outcome::Failed;
    }
    if (onChange != OnChange::Replace && changedOnDisk()) {
        if (onChange == OnChange::GiveWay) return Outcome::Done;
        if (hasUserChanges()) return Outcome::ChangedOnDisk;
        return loadHeld({}) ? Outcome::Reloaded : Outcome::Failed;
    }
    if (!db_.save(fileName, force)) {
        lastError_ = db_.lastSaveError();
        return Outcome::Failed;
    }
    lastError_ = 0;
    path_ = path;
    known_ = FileIdentity::of(path);
    mark_ = db_.changeCount();
    return Outcome::Done;
}

} // namespace goalvane
