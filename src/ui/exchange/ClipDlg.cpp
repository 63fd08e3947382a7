#include "ui/exchange/ClipDlg.h"

#include "base/PathPieces.h"
#include "base/Prompter.h"
#include "exchange/CopyReport.h"
#include "league/FixedText.h"
#include "ui/exchange/ModeLabel.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/MessageBox.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace goalvane {

namespace {

// The pattern lets the field be empty, and five digits still allow values up to 99999, so pageOf()
// has to handle both.
QLineEdit* pageEdit(int id, std::uint16_t page, QWidget* parent) {
    auto* edit = new QLineEdit(QString::number(page), parent);
    edit->setObjectName(controlName(id));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setMaxLength(5);
    return edit;
}

// A page number as a 16-bit value; an empty field reads 0.
std::uint16_t pageOf(const QLineEdit* edit) {
    // The clamp comes before the narrowing: 70000 becomes 65535, where a bare cast would wrap it
    // to 4464.
    return std::uint16_t(std::min(edit->text().toUInt(), 65535u));
}

// The name a report's file is offered under when none has been chosen.
QString reportName(std::uint16_t reportId) {
    switch (reportId) {
    case ReportDivisionTables:
        return QStringLiteral("Division Tables");
    case ReportFixtureList:
        return QStringLiteral("Fixture List");
    case ReportPredictions:
        return QStringLiteral("Predictions");
    case ReportFixtureReview:
        return QStringLiteral("Team Review");
    default:
        return QStringLiteral("Report");
    }
}

} // namespace

ClipDlg::ClipDlg(QWidget* owner, const CopySettingsRecord& settings, bool unixMode)
    : CommandDialog(owner, CancelButton, QStringLiteral("Clipboard Dialog")), settings_(settings) {
    setObjectName(QStringLiteral("ClipDlg"));
    setWindowTitle(QStringLiteral("Copy To ClipBoard/File"));

    auto* pages = new QGroupBox(QStringLiteral("Page Range"), this);
    startPage_ = pageEdit(StartPage, settings_.firstPage, pages);
    endPage_ = pageEdit(EndPage, settings_.lastPage, pages);
    auto* pageLayout = new QFormLayout(pages);
    pageLayout->addRow(QStringLiteral("Start"), startPage_);
    pageLayout->addRow(QStringLiteral("End"), endPage_);

    auto* copyTo = new QGroupBox(QStringLiteral("Copy To"), this);
    clipboard_ = new QCheckBox(QStringLiteral("Clipboard"), copyTo);
    clipboard_->setObjectName(controlName(ClipboardBox));
    clipboard_->setChecked(settings_.flags & CopyToClipboard);
    file_ = new QCheckBox(QStringLiteral("File"), copyTo);
    file_->setObjectName(controlName(FileBox));
    file_->setChecked(settings_.flags & CopyToFile);
    auto* copyLayout = new QVBoxLayout(copyTo);
    copyLayout->addWidget(clipboard_);
    copyLayout->addWidget(file_);

    QLabel* mode = modeLabel(unixMode, ModeText, this);

    auto* buttons = new QHBoxLayout;
    const struct {
        int id;
        const char* text;
    } buttonDefs[] = {{ContinueButton, "Continue"}, {CancelButton, "Cancel"}, {HelpButton, "Help"}};
    for (const auto& def : buttonDefs) {
        // Auto-default, as Qt makes a dialog's buttons: the focused one takes Enter.
        auto* button = sendsCommand(this, new QPushButton(QString::fromLatin1(def.text), this), def.id);
        if (def.id == ContinueButton) makeDefault(button);
        buttons->addWidget(button);
    }

    auto* groups = new QHBoxLayout;
    groups->addWidget(pages);
    groups->addWidget(copyTo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(mode);
    layout->addLayout(buttons);
}

void ClipDlg::command(int id) {
    switch (id) {
    case ContinueButton:
        takeControls();
        if ((settings_.flags & CopyToFile) && !chooseFile()) return;
        if (!(settings_.flags & (CopyToClipboard | CopyToFile))) {
            messageBox(this, 512, StyleInformationOk);
            return;
        }
        done(1);
        break;
    case CancelButton:
        cancel();
        break;
    case HelpButton:
        help();
        break;
    default:
        break;
    }
}

void ClipDlg::takeControls() {
    settings_.firstPage = pageOf(startPage_);
    settings_.lastPage = pageOf(endPage_);
    // Only the two destination bits are replaced; the record's other flag bits pass through
    // unchanged. The arithmetic is done in int, hence the cast back to 16 bits.
    settings_.flags = std::uint16_t((settings_.flags & ~(CopyToClipboard | CopyToFile)) |
                                    (clipboard_->isChecked() ? CopyToClipboard : 0) |
                                    (file_->isChecked() ? CopyToFile : 0));
}

bool ClipDlg::chooseFile() {
    const std::string extension(textOf(settings_.extension));
    QFileDialog dialog(this, QStringLiteral("Save As"), QString(),
                       QStringLiteral("Clipboard Files (*.%1)").arg(fromAnsi(extension)));
    dialog.setObjectName(QStringLiteral("ClipDlgChooser"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString preset = fromAnsi(textOf(settings_.fileName));
    // A pattern such as "*.txt" only says what to look for; it names no file: the report's own
    // name is offered instead.
    const bool pattern = preset.isEmpty() || preset.contains(QLatin1Char('*')) || preset.contains(QLatin1Char('?'));
    // With extension "txt", a preset of "*.txt" for ReportFixtureList is offered as "Fixture
    // List.txt". The record's extension carries no dot, so one is added here and in the filter.
    dialog.selectFile(pattern ? reportName(settings_.reportId) + QLatin1Char('.') + fromAnsi(extension) : preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;

    const QString chosen = dialog.selectedFiles().constFirst();
    // The report's extension replaces whatever was typed, and the length is tested on this final
    // name because the replacement can make it longer.
    const std::string name = replaceExtension(toAnsi(chosen), extension);
    // The record holds 254 characters of code page 1252: a name it cannot hold exactly would
    // send the report to another file.
    if (!fitsAnsi(chosen) || name.size() >= sizeof settings_.fileName) {
        messageBox(this, 3014, StyleStopOk);
        return false;
    }
    // Reached only when the name fits, so a refused choice leaves the previous file name in
    // settings_.
    setText(settings_.fileName, name);
    return true;
}

bool QtCopyChoice::run(CopySettingsRecord& settings, bool unixMode) {
    ClipDlg dialog(owner_, settings, unixMode);
    // The caller's record is left as it was on Cancel, even if a file had already been chosen.
    if (dialog.run() != 1) return false;
    settings = dialog.settings();
    return true;
}

} // namespace goalvane
