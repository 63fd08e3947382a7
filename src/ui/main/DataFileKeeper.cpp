#include "ui/main/DataFileKeeper.h"

#include "base/PathPieces.h"
#include "league/DataOps.h"
#include "ui/main/DamagedDataFile.h"
#include "ui/platform/FailureReason.h"
#include "ui/platform/FileNameText.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace goalvane {

namespace {

using Outcome = DataFilePolicy::Outcome;
using ChangedFileAnswer = DataFileQuestions::ChangedFileAnswer;

constexpr int kChangedFileSettleMs = 200;
const QString kChangedOnDiskLine = QStringLiteral("The data file has been changed by another program; you "
                                                  "will be asked what to keep at the next save.");

} // namespace

DataFileKeeper::DataFileKeeper(DataOps& db, DataFileQuestions& questions, QObject* parent)
    : QObject(parent), db_(db), questions_(questions), files_(db) {}

DataFileKeeper::~DataFileKeeper() = default;

std::string DataFileKeeper::fileName() const {
    return db_.dataFileName();
}

bool DataFileKeeper::savingBlocked() const {
    return files_.savingBlocked();
}

// --- Start-up ----------------------------------------------------------------------------------

bool DataFileKeeper::loadAtStart() {
    if (files_.load()) {
        watch();
        return true;
    }
    const std::string name = db_.dataFileName();
    if (dataFileExists(name)) {
        const QString why = unreadable(name);
        if (const std::optional<std::string> aside = setAsideDamagedFile(name)) {
            questions_.notLoaded(why + QStringLiteral("\n\nIt has been kept as %1. Goalvane starts with a new, "
                                                      "empty database in its place.")
                                           .arg(fileNameText(*aside)));
        } else {
            files_.blockSaving();
            questions_.notLoaded(why + QStringLiteral("\n\nIt could not be set aside under another name either, "
                                                      "so it is left as it is and nothing will be saved over "
                                                      "it. Use \"File\" to save your work under another "
                                                      "name."));
        }
    }
    return false;
}

void DataFileKeeper::startedNew() {
    files_.startedNew();
    watch();
}

// Why the last load of name failed, as the warnings say it.
QString DataFileKeeper::unreadable(const std::string& name) const {
    return (db_.lastLoadError() == DataOps::LoadError::Damaged
                ? QStringLiteral("The data file %1 could not be read: it is damaged or it is not a "
                                 "Goalvane data file.")
                : QStringLiteral("The data file %1 could not be opened."))
        .arg(fileNameText(name));
}

// --- The watch ---------------------------------------------------------------------------------

// The data file is watched, and its folder too: a save by another program puts a new file in
// place of the one watched.
void DataFileKeeper::watch() {
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        const auto changed = [this] {
            // Once the other program is done: its save is one rename, but it may save again.
            QTimer::singleShot(kChangedFileSettleMs, this, &DataFileKeeper::fileChangedOnDisk);
        };
        connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    }
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty()) watcher_->removePaths(watched);
    const QString file = fileNameText(db_.dataFilePath());
    const QString folder = QFileInfo(file).absolutePath();
    if (QFileInfo::exists(file)) watcher_->addPath(file);
    if (QFileInfo::exists(folder)) watcher_->addPath(folder);
}

void DataFileKeeper::takeChangedFile() {
    if (asking_) return;
    watch();
    switch (files_.takeChangedFile()) {
    case Outcome::Reloaded:
        showReloaded();
        Q_EMIT refreshNeeded();
        break;
    case Outcome::ChangedOnDisk:
        if (!putOffAt_) Q_EMIT status(kChangedOnDiskLine);
        break;
    default:
        break;
    }
}

void DataFileKeeper::showReloaded() {
    Q_EMIT status(QStringLiteral("The data file was changed by another program; it has been "
                                 "loaded again and is shown as it is now."));
}

// --- The changed file's question -----------------------------------------------------------------

// Asks and does what the answer says; true when the database and the file agree afterwards.
// Until the answer is carried out (a file dialog may still come), the refreshes of the
// activations in between ask nothing.
bool DataFileKeeper::settleChangedFile(bool ending) {
    asking_ = true;
    Q_EMIT status(kChangedOnDiskLine);
    const QString question = QStringLiteral("The data file %1 has been changed by another program since Goalvane "
                                            "loaded or saved it, and the changes of data made in this window "
                                            "since then are not in it.")
                                 .arg(fileNameText(db_.dataFileName()));
    const bool settled = carryOut(questions_.changedFile(question, ending));
    asking_ = false;
    if (settled) Q_EMIT statusWithdrawn(kChangedOnDiskLine);
    return settled;
}

bool DataFileKeeper::carryOut(ChangedFileAnswer answer) {
    switch (answer) {
    case ChangedFileAnswer::Reload:
        if (files_.reload()) {
            putOffAt_.reset();
            showReloaded();
            return true;
        }
        questions_.notLoaded(QStringLiteral("The data file %1 could not be read again; the database in "
                                            "this window is unchanged.")
                                 .arg(fileNameText(db_.dataFileName())));
        return false;
    case ChangedFileAnswer::SaveCopy:
        return saveCopyElsewhere();
    case ChangedFileAnswer::Replace: {
        const Outcome outcome = files_.replaceOnDisk();
        if (outcome == Outcome::Done) {
            putOffAt_.reset();
            return true;
        }
        showSaveFailure(outcome);
        return false;
    }
    case ChangedFileAnswer::Later:
        putOffAt_ = db_.changeCount();
        Q_EMIT status(QStringLiteral("The data file has been changed by another program; the "
                                     "changes made in this window are not saved to it until "
                                     "you choose at the next save after a change."));
        return false;
    }
    return false;
}

bool DataFileKeeper::saveCopyElsewhere() {
    const std::optional<QString> chosen = questions_.copyName();
    if (!chosen) return false;
    const Outcome outcome = files_.saveAs(fileNameBytes(*chosen));
    if (outcome != Outcome::Done) {
        showSaveFailure(outcome);
        return false;
    }
    putOffAt_.reset();
    watch();
    Q_EMIT fileNameChanged();
    return true;
}

// --- Saves -------------------------------------------------------------------------------------

// What follows "could not be saved to NAME" in a save's failure.
QString DataFileKeeper::saveFailureReason(Outcome outcome) const {
    if (outcome == Outcome::Busy) return QStringLiteral(": another program is changing it");
    return failureReason(outcome == Outcome::Blocked ? 0 : files_.lastError());
}

void DataFileKeeper::showSaveFailure(Outcome outcome) {
    questions_.saveFailed(QStringLiteral("The database could not be saved to %1%2.\n\nYour changes are kept "
                                         "while Goalvane runs; use \"File\" to save them under another name.")
                              .arg(fileNameText(db_.dataFileName()), saveFailureReason(outcome)));
}

// A failure keeps the database in memory, marked modified, and is reported once until a save
// succeeds again (a refresh runs at every activation); it is not reported while the user has
// changed nothing. Another program's save of the file is taken or asked about first.
void DataFileKeeper::saveModified() {
    switch (const Outcome outcome = files_.saveModified()) {
    case Outcome::Done:
        saveFailureShown_ = false;
        return;
    case Outcome::Blocked:
        return;
    case Outcome::Reloaded:
        showReloaded();
        // The refresh that saved is still under way.
        QMetaObject::invokeMethod(this, &DataFileKeeper::refreshNeeded, Qt::QueuedConnection);
        return;
    case Outcome::ChangedOnDisk:
        // One question for one change on disk, however many refreshes come before it is asked.
        if (asking_ || questionQueued_ || putOffAt_ == db_.changeCount()) return;
        questionQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                questionQueued_ = false;
                // A recalculation in progress pumps messages: the database must not be replaced
                // under it. The refresh after it asks again.
                if (db_.statisticsBusy() || putOffAt_ == db_.changeCount()) return;
                if (settleChangedFile(false)) Q_EMIT refreshNeeded();
            },
            Qt::QueuedConnection);
        return;
    case Outcome::Busy:
        Q_EMIT status(QStringLiteral("Another program is changing the data file; your changes "
                                     "are saved at the next refresh."));
        return;
    case Outcome::Failed:
        if (saveFailureShown_ || !files_.hasUserChanges()) return;
        saveFailureShown_ = true;
        showSaveFailure(outcome);
        return;
    }
}

// A modified database is saved (moved selections give way to a file changed on disk); when that
// cannot be done the user may stay on.
bool DataFileKeeper::saveBeforeEnding() {
    Outcome outcome = files_.saveAtEnd();
    if (outcome == Outcome::ChangedOnDisk) {
        if (!settleChangedFile(true)) return false;
        outcome = Outcome::Done;
    }
    if (outcome == Outcome::Done || outcome == Outcome::Reloaded) return true;
    if (!files_.hasUserChanges()) return true;
    return questions_.endAnyway(QStringLiteral("The database could not be saved to %1%2.\n\nEnd Goalvane anyway? "
                                               "The changes since the last save would be lost.")
                                    .arg(fileNameText(db_.dataFileName()), saveFailureReason(outcome)));
}

// --- "File" ------------------------------------------------------------------------------------

// The database in use keeps its changes before another one replaces it: a file changed on disk
// under them is settled first, and changes that cannot be saved (or may not be, under a blocked
// name) stop the load.
void DataFileKeeper::loadOther(const std::string& name) {
    const Outcome outcome = files_.saveModified();
    if (outcome == Outcome::ChangedOnDisk && !settleChangedFile(false)) return;
    if ((outcome == Outcome::Failed || outcome == Outcome::Busy || outcome == Outcome::Blocked) &&
        files_.hasUserChanges()) {
        showSaveFailure(outcome);
        return;
    }
    if (files_.load(name)) {
        watch();
        return;
    }
    questions_.notLoaded(unreadable(name) + QStringLiteral("\n\nThe database in use is unchanged, and the file "
                                                           "has been left as it is."));
}

// The name becomes the data file from then on; a name without an extension takes ".stk".
void DataFileKeeper::saveUnder(std::string name) {
    if (extensionOf(name).empty()) name = replaceExtension(name, "stk");
    if (hostPath(name) != hostPath(db_.dataFileName()) && dataFileExists(name) &&
        !questions_.overwrite(QStringLiteral("This will OVERWRITE existing file! Confirm save the database to "
                                             "file %1?")
                                  .arg(fileNameText(name))))
        return;
    const Outcome outcome = files_.saveAs(name);
    if (outcome == Outcome::ChangedOnDisk) {
        settleChangedFile(false);
    } else if (outcome != Outcome::Done) {
        questions_.saveFailed(QStringLiteral("The database could not be saved to %1%2.")
                                  .arg(fileNameText(name), saveFailureReason(outcome)));
    }
    watch();
}

} // namespace goalvane
