#pragma once

#include "league/DataFilePolicy.h"
#include "ui/main/DataFileQuestions.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QFileSystemWatcher;

namespace goalvane {

class DataOps;

// The keeping of the main window's data file: it loads it, saves the user's changes at each
// refresh and before the end, watches the file for another program's saves, takes such a save
// when the window holds no change of the user's and asks what to keep otherwise. A data file
// changed meanwhile is never overwritten unseen. It asks and tells through questions; what the
// window has to show again it hears through the signals.
class DataFileKeeper : public QObject {
    Q_OBJECT
public:
    DataFileKeeper(DataOps& db, DataFileQuestions& questions, QObject* parent = nullptr);
    ~DataFileKeeper() override;

    // The window's data file: the one its database was loaded from or saved to last, not the one
    // the settings remember, which another copy of the program may change meanwhile.
    std::string fileName() const;
    // True when the data file that failed to load at start could not be set aside, so that the
    // database is not saved under its name until it is saved under another one.
    bool savingBlocked() const;

    // Loads the data file at the start; a file that is there but does not load is set aside
    // under a new name, and the user is told. False: the start goes on with a new database, which
    // the caller sets up and then hands over with startedNew().
    bool loadAtStart();
    void startedNew();

    // The save at the end of every refresh.
    void saveModified();
    // Before the program ends: true when it may end.
    bool saveBeforeEnding();
    // Another program changed the data file: taken when the window holds no change of the user's.
    // The caller runs it when the window is idle (at each activation, and on fileChangedOnDisk).
    void takeChangedFile();
    // "File": another data file in place of this one, or this database under another name.
    void loadOther(const std::string& name);
    void saveUnder(std::string name);

Q_SIGNALS:
    // The data file changed on disk and the other program seems done with it.
    void fileChangedOnDisk();
    // The database holds other content now (a reload, an answer carried out): show it again.
    void refreshNeeded();
    // The database belongs to another file now.
    void fileNameChanged();
    // A line for the window's status line; withdrawn when it no longer holds.
    void status(const QString& line);
    void statusWithdrawn(const QString& line);

private:
    bool settleChangedFile(bool ending);
    bool carryOut(DataFileQuestions::ChangedFileAnswer answer);
    bool saveCopyElsewhere();
    void showSaveFailure(DataFilePolicy::Outcome outcome);
    void showReloaded();
    void watch();
    QString unreadable(const std::string& name) const;
    QString saveFailureReason(DataFilePolicy::Outcome outcome) const;

    DataOps& db_;
    DataFileQuestions& questions_;
    DataFilePolicy files_;
    bool asking_ = false;
    bool saveFailureShown_ = false;
    // The change count when the user put off the question about the changed file: it is not
    // asked again at a refresh until they change more.
    std::optional<std::uint64_t> putOffAt_;
    bool questionQueued_ = false;
    QFileSystemWatcher* watcher_ = nullptr;
};

} // namespace goalvane
