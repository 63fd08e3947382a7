#include "ui/exchange/ExportDlg.h"

#include "base/SettingsFile.h"
#include "exchange/ExchangeSettings.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "store/DateClass.h"
#include "ui/exchange/BesideDataFile.h"
#include "ui/exchange/ExchangeChoosers.h"
#include "ui/exchange/ModeLabel.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/FileNameText.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/QtClipboard.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Framed.h"
#include "ui/widgets/StatBarDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace goalvane {

ExportDlg::ExportDlg(DataOps& db, const ExportParameters& parameters, QWidget* owner)
    : CommandDialog(owner, CancelButton, QStringLiteral("Export Dialog")), db_(db), parameters_(parameters) {
    setObjectName(QStringLiteral("ExportDlg"));
    setWindowTitle(QStringLiteral("Export"));

    startDate_ = commandButton(this, StartDate, QString());
    endDate_ = commandButton(this, EndDate, QString());
    file_ = commandButton(this, FileButton, QString());
    header_ = commandButton(this, HeaderButton, QString());
    auto* dates = new QHBoxLayout;
    dates->addWidget(framed(QStringLiteral("FROM Date"), startDate_, this));
    dates->addWidget(framed(QStringLiteral("TO Date"), endDate_, this));

    static const char* const flagTexts[kFlagBoxes] = {
        "Export Prediction CALC Values?",       "Include Pools Matches Only?", "Append To Existing File?",
        "Export to Clipboard Instead of File?", "Make Use Of Changed Flag?",   "Use Header File?"};
    auto* flagsLayout = new QVBoxLayout;
    for (int bit = 0; bit < kFlagBoxes; ++bit) {
        flags_[bit] =
            sendsCommand(this, new QCheckBox(QString::fromLatin1(flagTexts[bit]), this), FirstFlagBox + bit);
        flagsLayout->addWidget(flags_[bit]);
    }

    QLabel* mode = modeLabel(db_.hasOption(UnixMode), ModeText, this);

    auto* buttons = new QHBoxLayout;
    QPushButton* exportButton = commandButton(this, ExportButton, QStringLiteral("Export"));
    exportButton->setDefault(true);
    buttons->addWidget(exportButton);
    buttons->addWidget(commandButton(this, CancelButton, QStringLiteral("Cancel")));
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(framed(QStringLiteral("File Name"), file_, this));
    layout->addWidget(framed(QStringLiteral("Header File"), header_, this));
    layout->addLayout(flagsLayout);
    layout->addWidget(mode);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 48);
}

int ExportDlg::run() {
    initialise();
    return exec();
}

void ExportDlg::initialise() {
    // With no range stored yet, the league's statistics window: the season its tables show.
    const std::pair<PackedDate*, PackedDate> dates[] = {{&parameters_.start, windowStart(db_)},
                                                        {&parameters_.end, windowEnd(db_)}};
    for (auto [date, window] : dates)
        if (*date == 0) *date = window != 0 ? window : DateClass::today();
    for (int bit = 0; bit < kFlagBoxes; ++bit) flags_[bit]->setChecked(parameters_.flags & (1u << bit));
    refresh();
    placeCentred();
}

void ExportDlg::refresh() {
    startDate_->setText(fromAnsi(DateClass::longText(parameters_.start)));
    endDate_->setText(fromAnsi(DateClass::longText(parameters_.end)));
    file_->setText(fileNameText(parameters_.exportFile));
    header_->setText(fileNameText(parameters_.headerFile));
    // Only the buttons are disabled; both names stay in parameters_, so changing the flag back
    // makes the earlier choice available again.
    file_->setEnabled(!(parameters_.flags & ExportToClipboard));
    header_->setEnabled(parameters_.flags & ExportUseHeader);
}

void ExportDlg::command(int id) {
    if (id >= FirstFlagBox && id < FirstFlagBox + kFlagBoxes) {
        const auto bit = static_cast<std::uint16_t>(1u << (id - FirstFlagBox));
        parameters_.flags ^= bit;
        flags_[id - FirstFlagBox]->setChecked(parameters_.flags & bit);
        refresh();
        return;
    }
    switch (id) {
    case StartDate:
    case EndDate: {
        PackedDate& date = id == StartDate ? parameters_.start : parameters_.end;
        BusyState busy(this);
        if (const std::optional<PackedDate> picked = pickDate(db_, this, date)) date = *picked;
        break;
    }
    case FileButton:
    case HeaderButton: {
        std::string& name = id == FileButton ? parameters_.exportFile : parameters_.headerFile;
        const QString filter = id == FileButton ? QStringLiteral("Exchange Files (*.lgx)")
                                                : QStringLiteral("Header Files (*.hdr)");
        BusyState busy(this);
        if (const std::optional<std::string> chosen = chooseFile(this, name, filter, true)) name = *chosen;
        break;
    }
    case ExportButton:
        done(1);
        return;
    case CancelButton:
        cancel();
        return;
    case HelpButton:
        help();
        break;
    default:
        return;
    }
    refresh();
}

void runExport(DataOps& db, SettingsFile& settings, PackedDate fixtureDate, QWidget* owner) {
    ExportOptions options;
    options.separator = readSeparator(settings);
    options.unixMode = db.hasOption(UnixMode);
    options.dataFile = db.dataFileName(); // this window's file, whatever another copy remembers
    options.userName = readUserName(settings);

    ExportParameters proposed = readExportParameters(settings, fixtureDate);
    proposed.exportFile = besideDataFile(db, proposed.exportFile);
    ExportDlg dialog(db, proposed, owner);
    if (dialog.run() != 1) return;
    writeExportParameters(settings, dialog.parameters());

    StatBarDlg bar(owner);
    QtPrompter prompter(owner);
    QtClipboard clipboard(owner);
    const ExportParameters& parameters = dialog.parameters();
    const ExportResult result = exportFixtures(db, parameters, options, bar, prompter, &clipboard);
    // How many fixtures went out, so that an empty range does not pass unnoticed.
    if (result.written)
        messageBox(owner, 530, StyleInformationOk,
                   parameters.flags & ExportToClipboard ? std::string("the clipboard")
                                                        : toAnsi(fileNameText(parameters.exportFile)),
                   std::to_string(result.lines));
}

} // namespace goalvane
