#pragma once

#include <QString>

#include <optional>

namespace goalvane {

// What the keeping of the data file asks the user, and what it tells them, one call a kind: the
// texts are made by the keeper, the answers come from message boxes (DataFileMessageBoxes) or,
// in the window tests, from a script.
class DataFileQuestions {
public:
    // The answers when the data file changed on disk under the user's changes.
    enum class ChangedFileAnswer { Reload, SaveCopy, Replace, Later };

    virtual ~DataFileQuestions() = default;

    // The data file changed on disk under changes of the user's. ending: the program is about to
    // end, and putting the question off keeps it open.
    virtual ChangedFileAnswer changedFile(const QString& text, bool ending) = 0;
    // The name of the copy kept beside the changed file; nothing when the user cancels.
    virtual std::optional<QString> copyName() = 0;
    // Saving under another name would overwrite the file there: whether to go on.
    virtual bool overwrite(const QString& text) = 0;
    // The save before the end failed: whether to end anyway.
    virtual bool endAnyway(const QString& text) = 0;
    // A save failed; the database is kept.
    virtual void saveFailed(const QString& text) = 0;
    // A data file did not load (at the start, by "File", or again after a change on disk).
    virtual void notLoaded(const QString& text) = 0;
};

} // namespace goalvane
