#include "ui/exchange/ImportRes.h"

#include "store/DateClass.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/FileNameText.h"
#include "ui/widgets/TextFileViewer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace goalvane {

namespace {

// "???" for no date (and for the open end of an import of all dates).
QString summaryDate(PackedDate date) {
    return date != 0 && DateClass::isValid(date) ? fromAnsi(DateClass::longText(date))
                                                 : QStringLiteral("???");
}

// A count of 0 appears as a dash, so the figures that matter stand out: 12 gives "12", 0 gives
// "-".
QString summaryCount(int count) {
    return count != 0 ? QString::number(count) : QStringLiteral("-");
}

} // namespace

ImportRes::ImportRes(const ImportSummary& summary, const std::string& errorFile, QWidget* owner)
    : CommandDialog(owner, OkayButton, QStringLiteral("Import Summary Dialog")), errorFile_(errorFile) {
    setObjectName(QStringLiteral("ImportRes"));
    setWindowTitle(QStringLiteral("Import Summary"));

    auto* figures = new QFormLayout;
    const auto figure = [this, figures](int id, const char* caption, const QString& text) {
        auto* value = new QLabel(text, this);
        value->setObjectName(controlName(id));
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Wed 30 Sep 2000")) + 16);
        figures->addRow(QString::fromLatin1(caption), value);
    };
    figure(FileName, "File:", fileNameText(summary.fileName));
    figure(StartDate, "Import Start Date:", summaryDate(summary.start));
    figure(EndDate, "Import End Date:", summaryDate(summary.end));
    figure(NewRecords, "New Records:", summaryCount(summary.added));
    figure(UpdatedRecords, "Updated Records:", summaryCount(summary.updated));
    figure(ErrorsFound, "Errors Found:", summaryCount(summary.rejected));

    // Names transliterated, a file read as Windows-1252, lines left unread (also at the head of
    // the error file), fixtures moved and lines outside the range.
    QStringList notes;
    for (const std::string& note : summary.notes) notes << QString::fromStdString(note);
    if (summary.moved > 0)
        notes << QStringLiteral("%1 unplayed fixtures moved to the date the file gives them").arg(summary.moved);
    if (summary.outsideRange > 0)
        notes << QStringLiteral("%1 lines dated outside the range were passed over").arg(summary.outsideRange);
    if (!summary.errorFileProblem.empty()) notes << QString::fromStdString(summary.errorFileProblem);
    QLabel* notesLabel = nullptr;
    if (!notes.isEmpty()) {
        notesLabel = new QLabel(notes.join(QLatin1Char('\n')), this);
        notesLabel->setObjectName(QStringLiteral("notes"));
        notesLabel->setWordWrap(true);
    }

    auto* buttons = new QHBoxLayout;
    const struct {
        int id;
        const char* text;
    } buttonDefs[] = {{OkayButton, "Okay"}, {ViewErrors, "View Errors"}, {HelpButton, "Help"}};
    for (const auto& def : buttonDefs) {
        // Auto-default, as Qt makes a dialog's buttons: the focused one takes Enter.
        auto* button = sendsCommand(this, new QPushButton(QString::fromLatin1(def.text), this), def.id);
        button->setDefault(def.id == OkayButton);
        buttons->addWidget(button);
        if (def.id == ViewErrors) button->setEnabled(summary.rejected != 0 || summary.errorFileWritten);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    if (notesLabel) layout->addWidget(notesLabel);
    layout->addLayout(buttons);
}

void ImportRes::command(int id) {
    switch (id) {
    case OkayButton:
        done(1);
        break;
    case ViewErrors:
        // The desktop's viewer for text files, else a window of the program's own.
        openTextFile(this, fileNameText(errorFile_));
        break;
    case HelpButton:
        help();
        break;
    default:
        break;
    }
}

} // namespace goalvane
