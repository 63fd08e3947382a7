#pragma once

// The main window's questions about its data file, answered by the test: each kind by the
// function set for it, which sees the text asked; a kind without one is shown as the message
// boxes the user sees. Every text asked is kept, in order.

#include "ui/main/DataFileMessageBoxes.h"
#include "ui/main/DataFileQuestions.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace goalvane::test {

class ScriptedQuestions final : public DataFileQuestions {
public:
    std::function<ChangedFileAnswer(const QString& text, bool ending)> onChangedFile;
    std::function<std::optional<QString>()> onCopyName;
    std::function<bool(const QString& text)> onOverwrite;
    std::function<bool(const QString& text)> onEndAnyway;
    std::function<void(const QString& text)> onSaveFailed;
    std::function<void(const QString& text)> onNotLoaded;
    QStringList asked;

    // The owner of the message boxes of the kinds not scripted.
    void showUnscriptedOn(QWidget* owner) { boxes_ = DataFileMessageBoxes(owner); }

    ChangedFileAnswer changedFile(const QString& text, bool ending) override {
        asked.append(text);
        return onChangedFile ? onChangedFile(text, ending) : boxes_.changedFile(text, ending);
    }
    std::optional<QString> copyName() override { return onCopyName ? onCopyName() : boxes_.copyName(); }
    bool overwrite(const QString& text) override {
        asked.append(text);
        return onOverwrite ? onOverwrite(text) : boxes_.overwrite(text);
    }
    bool endAnyway(const QString& text) override {
        asked.append(text);
        return onEndAnyway ? onEndAnyway(text) : boxes_.endAnyway(text);
    }
    void saveFailed(const QString& text) override {
        asked.append(text);
        onSaveFailed ? onSaveFailed(text) : boxes_.saveFailed(text);
    }
    void notLoaded(const QString& text) override {
        asked.append(text);
        onNotLoaded ? onNotLoaded(text) : boxes_.notLoaded(text);
    }

private:
    DataFileMessageBoxes boxes_{nullptr};
};

} // namespace goalvane::test
