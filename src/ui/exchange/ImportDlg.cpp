#include "ui/exchange/ImportDlg.h"

#include "base/Prompter.h"
#include "base/SettingsFile.h"
#include "exchange/ExchangeSettings.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "store/DateClass.h"
#include "ui/exchange/BesideDataFile.h"
#include "ui/exchange/ExchangeChoosers.h"
#include "ui/exchange/ExchangeDlg.h"
#include "ui/exchange/ImportRes.h"
#include "ui/exchange/ModeLabel.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/FileNameText.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/QtClipboard.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Framed.h"
#include "ui/widgets/ListOps.h"
#include "ui/widgets/OwnerDrawList.h"
#include "ui/widgets/PixelDrawing.h"
#include "ui/widgets/StatBarDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace goalvane {

namespace {

constexpr int kUnableToAddItem = 2007;
constexpr int kNoDivisions = 513;
constexpr int kNoLeague = 3003;

} // namespace

ImportDlg::ImportDlg(DataOps& db, const ImportParameters& parameters, QWidget* owner)
    : CommandDialog(owner, CancelButton, QStringLiteral("Import Dialog")), db_(db), parameters_(parameters) {
    setObjectName(QStringLiteral("ImportDlg"));
    setWindowTitle(QStringLiteral("Import"));

    static const char* const flagTexts[kFlagBoxes] = {"Import All Fixture Dates", "Import from Clipboard",
                                                      "Force Status Change?"};
    auto* flagsLayout = new QVBoxLayout;
    for (int bit = 0; bit < kFlagBoxes; ++bit) {
        flags_[bit] =
            sendsCommand(this, new QCheckBox(QString::fromLatin1(flagTexts[bit]), this), FirstFlagBox + bit);
        flagsLayout->addWidget(flags_[bit]);
    }
    takeCoupon_ = new QCheckBox(QStringLiteral("Take Coupon Numbers And Venues"), this);
    takeCoupon_->setObjectName(controlName(TakeCouponBox));
    takeCoupon_->setToolTip(QStringLiteral("A line that updates a stored fixture brings its coupon number and "
                                           "venue too, not only its result"));
    markChanged_ = new QCheckBox(QStringLiteral("Mark Imported Fixtures Changed"), this);
    markChanged_->setObjectName(controlName(MarkChangedBox));
    markChanged_->setToolTip(QStringLiteral("The fixtures added or updated are exported by an export of "
                                            "changed fixtures, as edited ones are"));
    flagsLayout->addWidget(takeCoupon_);
    flagsLayout->addWidget(markChanged_);

    startDate_ = commandButton(this, StartDate, QString());
    endDate_ = commandButton(this, EndDate, QString());
    file_ = commandButton(this, FileButton, QString());
    auto* dates = new QHBoxLayout;
    dates->addWidget(framed(QStringLiteral("FROM Date"), startDate_, this));
    dates->addWidget(framed(QStringLiteral("TO Date"), endDate_, this));

    list_ = new OwnerDrawList(this);
    list_->setObjectName(controlName(ReplacementList));
    list_->setRowHeight(fontMetrics().height() + 2);
    list_->setRowPainter([this](QPainter& painter, const ListRow& row) { drawReplacement(painter, row); });
    // "Replace Castlemere Utd with Castlemere United".
    list_->setRowText([this](int row) {
        TeamAliasRecord alias;
        if (!db_.getAlias(static_cast<std::uint32_t>(list_->rowData(row)), alias)) return QString();
        return QStringLiteral("Replace %1 with %2")
            .arg(fromAnsi(textOf(alias.replaceName)), fromAnsi(textOf(alias.withName)));
    });
    list_->setMinimumWidth(kWithRight + 24);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { command(EditButton); });
    auto* captions = new QHBoxLayout;
    auto* replaceCaption = new QLabel(QStringLiteral("Replace Team Name"), this);
    replaceCaption->setFixedWidth(kWithLeft);
    captions->addWidget(replaceCaption);
    captions->addWidget(new QLabel(QStringLiteral("With Team Name"), this), 1);
    auto* replacements = new QGridLayout;
    replacements->addLayout(captions, 0, 0);
    replacements->addWidget(list_, 1, 0, 4, 1);
    replacements->addWidget(commandButton(this, AddButton, QStringLiteral("Add")), 1, 1);
    replacements->addWidget(commandButton(this, EditButton, QStringLiteral("Edit")), 2, 1);
    replacements->addWidget(commandButton(this, DeleteButton, QStringLiteral("Delete")), 3, 1);
    replacements->setRowStretch(4, 1);

    QLabel* mode = modeLabel(db_.hasOption(UnixMode), ModeText, this);

    auto* buttons = new QHBoxLayout;
    QPushButton* import = commandButton(this, ImportButton, QStringLiteral("Import"));
    makeDefault(import);
    buttons->addWidget(import);
    buttons->addWidget(commandButton(this, CancelButton, QStringLiteral("Cancel")));
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(flagsLayout);
    layout->addLayout(dates);
    layout->addWidget(framed(QStringLiteral("File Name"), file_, this));
    layout->addLayout(replacements, 1);
    layout->addWidget(mode);
    layout->addLayout(buttons);
}

bool ImportDlg::takeCoupon() const {
    return takeCoupon_->isChecked();
}

bool ImportDlg::markChanged() const {
    return markChanged_->isChecked();
}

int ImportDlg::run() {
    initialise();
    return exec();
}

void ImportDlg::initialise() {
    for (int bit = 0; bit < kFlagBoxes; ++bit) flags_[bit]->setChecked(parameters_.flags & (1u << bit));
    refresh();
    placeCentred();
}

// Brings the parameters into a consistent state as well as showing them. With all dates chosen the
// range becomes 0 to kLastImportDate, which discards a range picked earlier, and the date buttons
// go blank and disabled.
void ImportDlg::refresh() {
    if (parameters_.flags & ImportAllDates) {
        parameters_.start = 0;
        parameters_.end = kLastImportDate;
        startDate_->setText(QString());
        endDate_->setText(QString());
    } else {
        // 0 and kLastImportDate are what the branch above leaves behind. Once all dates is
        // switched off they turn into today, so the buttons have a real date to show.
        if (parameters_.start == 0) parameters_.start = DateClass::today();
        if (parameters_.end == 0 || parameters_.end == kLastImportDate) parameters_.end = DateClass::today();
        startDate_->setText(fromAnsi(DateClass::longText(parameters_.start)));
        endDate_->setText(fromAnsi(DateClass::longText(parameters_.end)));
    }
    startDate_->setEnabled(!(parameters_.flags & ImportAllDates));
    endDate_->setEnabled(!(parameters_.flags & ImportAllDates));
    file_->setText(fileNameText(parameters_.fileName));
    file_->setEnabled(!(parameters_.flags & ImportFromClipboard));

    // clear() loses the selection, so the row is remembered first and limited to the new length.
    // After deleting the last of three aliases, row 2 becomes min(2, 1) = 1, the new last row.
    const int selected = list_->currentRow();
    list_->clear();
    list_->setBackground(colourOf(db_, ColourListBack));
    // A row's number and its data are both the alias index. Editing and deleting pass the row
    // number to the database, so the list must stay in this order.
    for (std::uint32_t i = 0, n = db_.aliasCount(); i < n; ++i) list_->addRow(i);
    if (selected >= 0 && list_->count() > 0) list_->setCurrentRow(std::min(selected, list_->count() - 1));
}

void ImportDlg::command(int id) {
    if (id >= FirstFlagBox && id < FirstFlagBox + kFlagBoxes) {
        parameters_.flags ^= static_cast<std::uint16_t>(1u << (id - FirstFlagBox));
        flags_[id - FirstFlagBox]->setChecked(parameters_.flags & (1u << (id - FirstFlagBox)));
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
    case FileButton: {
        BusyState busy(this);
        if (const std::optional<std::string> chosen =
                chooseFile(this, parameters_.fileName,
                           QStringLiteral("Exchange Files (*.lgx);;Football-Data Results (*.csv);;"
                                          "Openfootball Results (*.json);;All Files (*)"),
                           false))
            parameters_.fileName = *chosen;
        break;
    }
    case AddButton:
    case EditButton:
        editReplacement(id == AddButton);
        break;
    case DeleteButton:
        if (list_->currentRow() >= 0) db_.deleteAlias(static_cast<std::uint32_t>(list_->currentRow()));
        break;
    case ImportButton:
        done(1);
        return;
    case CancelButton:
        cancel();
        return;
    case HelpButton:
        help();
        return;
    default:
        return;
    }
    refresh();
}

// Add takes a new replacement, Edit the selected one: the old one makes way for the edited one.
// A replacement the database refuses is reported, and an edited one keeps its old form.
void ImportDlg::editReplacement(bool add) {
    TeamAliasRecord old{};
    const int row = list_->currentRow();
    // Edit needs a selected row whose alias can be read; the row is tested before the cast. Add
    // skips both tests and opens the dialog with the zeroed record.
    if (!add && (row < 0 || !db_.getAlias(static_cast<std::uint32_t>(row), old))) return;
    BusyState busy(this);
    ExchangeDlg dialog(db_, old, this);
    // Nothing in the database has changed up to here, so leaving the dialog without confirming
    // keeps the old alias in place.
    if (dialog.run() != 1) return;
    if (!add) db_.deleteAlias(static_cast<std::uint32_t>(row));
    if (db_.saveAlias(dialog.alias())) return;
    if (!add) db_.saveAlias(old);
    messageBox(this, kUnableToAddItem, StyleExclamationOk);
}

void ImportDlg::drawReplacement(QPainter& painter, const ListRow& row) {
    const QRect& r = row.rect;
    painter.fillRect(r, colourOf(db_, ColourListBack));
    TeamAliasRecord alias;
    // An alias that cannot be read leaves a blank row, as the background is already painted.
    if (!db_.getAlias(static_cast<std::uint32_t>(list_->rowData(row.index)), alias)) return;
    painter.setPen(colourOf(db_, row.enabled ? ColourListNormal : ColourListDisable));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const int left = r.left();
    // The names take pixels 0 to 140 and 147 to 287 from the row's left edge, which leaves a gap
    // of 7. A longer name is cut off at the end of its column.
    painter.drawText(edgeRect(left, r.top(), left + kReplaceRight, bottomEdge(r)), flags,
                     fromAnsi(textOf(alias.replaceName)));
    painter.drawText(edgeRect(left + kWithLeft, r.top(), left + kWithRight, bottomEdge(r)), flags,
                     fromAnsi(textOf(alias.withName)));
    // Inverting comes last so that it covers the background and both names.
    if (row.selected) invertRect(painter, r);
}

bool runImport(DataOps& db, SettingsFile& settings, QWidget* owner, PackedDate* firstDate) {
    // Every line would be refused without a league and a division to take its teams.
    if (db.currentLeague() == 0 || db.findLeague(db.currentLeague()) < 0) {
        messageBox(owner, kNoLeague, StyleExclamationOk);
        return false;
    }
    DivisionRecord division;
    if (!db.getDivision(0, division)) {
        messageBox(owner, kNoDivisions, StyleInformationOk);
        return false;
    }
    ImportOptions options;
    options.separator = readSeparator(settings);
    options.unixMode = db.hasOption(UnixMode);
    options.errorFile = besideDataFile(db, kImportErrorFile);
    options.askNewTeamDivision = [&db, owner] { return chooseNewTeamDivision(db, owner); };
    const ImportStart start = readImportStart(settings);
    ImportParameters parameters = start.parameters;
    if (!start.automatic) {
        ImportDlg dialog(db, parameters, owner);
        if (dialog.run() != 1) return false;
        parameters = dialog.parameters();
        options.takeCoupon = dialog.takeCoupon();
        options.markChanged = dialog.markChanged();
    }
    writeImportParameters(settings, parameters);

    StatBarDlg bar(owner);
    QtPrompter prompter(owner);
    QtClipboard clipboard(owner);
    const ImportSummary summary = importFile(db, parameters, options, bar, prompter, &clipboard);
    if (!summary.read) return false;
    if (firstDate) *firstDate = summary.firstDate;
    ImportRes(summary, options.errorFile, owner).run();
    return true;
}

} // namespace goalvane
