#pragma once

#include "ui/main/DataFileQuestions.h"

class QWidget;

namespace goalvane {

// The data file's questions as the user sees them: message boxes, and a file dialog for the
// copy's name, owned by the main window.
class DataFileMessageBoxes final : public DataFileQuestions {
public:
    explicit DataFileMessageBoxes(QWidget* owner) : owner_(owner) {}

    ChangedFileAnswer changedFile(const QString& text, bool ending) override;
    std::optional<QString> copyName() override;
    bool overwrite(const QString& text) override;
    bool endAnyway(const QString& text) override;
    void saveFailed(const QString& text) override;
    void notLoaded(const QString& text) override;

private:
    QWidget* owner_;
};

} // namespace goalvane
