#include "ui/main/ConfigDlg.h"

#include "base/PathPieces.h"
#include "base/Prompter.h"
#include "base/SettingsFile.h"
#include "base/StringTable.h"
#include "league/FixedText.h"
#include "league/TableConfigFile.h"
#include "ui/define/FileDlg.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/FailureReason.h"
#include "ui/platform/FileNameText.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cerrno>
#include <filesystem>
#include <string_view>

namespace goalvane {

namespace {

// The string-table text of statistic s: a three-character short title, then the long name.
std::string_view statisticText(int s) {
    // Statistic 0 is string 101 and statistic 43 is string 144. The cut at 29 characters leaves 3
    // for the short title and up to 26 for the long name.
    return stringText(101 + s).substr(0, 29);
}

// The table configuration's page, 0..7; a damaged value shows page 1.
int pageOf(const MainTableConfig& config) {
    // The result indexes the page arrays and pages_ without another check, so each page number
    // read from a configuration has to pass through here; 8 or -1 gives 0.
    return config.currentPage >= 0 && config.currentPage < ConfigDlg::kPages ? config.currentPage : 0;
}

} // namespace

ConfigDlg::ConfigDlg(const MainTableConfig& config, SettingsFile& settings, bool askConfirmation,
                     QWidget* owner)
    : CommandDialog(owner, CancelButton, QStringLiteral("Configuration Dialog")), config_(config),
      settings_(settings), askConfirmation_(askConfirmation), page_(pageOf(config)) {
    setObjectName(QStringLiteral("ConfigDlg"));
    setWindowTitle(QStringLiteral("Main Dialog Configuration"));
    const auto edit = [this](int id, int maxLength) {
        auto* widget = new QLineEdit(this);
        widget->setObjectName(controlName(id));
        widget->setMaxLength(maxLength);
        return widget;
    };

    // Pages and legends.
    auto* pageBox = new QGroupBox(QStringLiteral("Main Dialog Page Number"), this);
    auto* pageRow = new QHBoxLayout(pageBox);
    auto* pageGroup = new QButtonGroup(this);
    for (int p = 0; p < kPages; ++p) {
        auto* radio =
            sendsCommand(this, new QRadioButton(QString::number(p + 1), pageBox), FirstPageRadio + p);
        pageGroup->addButton(radio);
        pageRow->addWidget(radio);
        pages_[std::size_t(p)] = radio;
    }
    legend1_ = edit(Legend1Edit, 20);
    legend2_ = edit(Legend2Edit, 20);
    auto* legends = new QGridLayout;
    legends->addWidget(new QLabel(QStringLiteral("Legend 1"), this), 0, 0);
    legends->addWidget(legend1_, 0, 1);
    legends->addWidget(new QLabel(QStringLiteral("Legend 2"), this), 1, 0);
    legends->addWidget(legend2_, 1, 1);

    // The twelve columns: what each shows, its title and its sides.
    auto* columnBox = new QGroupBox(QStringLiteral("Column Definitions"), this);
    auto* columns = new QGridLayout(columnBox);
    columns->setVerticalSpacing(2);
    columns->addWidget(new QLabel(QStringLiteral("Statistic"), columnBox), 0, 1);
    columns->addWidget(new QLabel(QStringLiteral("Title"), columnBox), 0, 2);
    columns->addWidget(new QLabel(QStringLiteral("H"), columnBox), 0, 3, Qt::AlignCenter);
    columns->addWidget(new QLabel(QStringLiteral("A"), columnBox), 0, 4, Qt::AlignCenter);
    QStringList longNames;
    for (int s = 0; s < kStatistics; ++s) longNames.append(fromAnsi(statisticText(s).substr(3)));
    for (int c = 0; c < kColumns; ++c) {
        columns->addWidget(new QLabel(QString::number(c + 1), columnBox), 1 + c, 0);
        auto* list = new QComboBox(columnBox);
        list->setObjectName(controlName(FirstStatistic + c));
        list->addItems(longNames);
        list->setMaxVisibleItems(kStatistics);
        statistics_[std::size_t(c)] = list;
        connect(list, &QComboBox::activated, this, [this, c] { statisticChosen(c); });
        columns->addWidget(list, 1 + c, 1);
        titles_[std::size_t(c)] = edit(FirstTitle + c, 4);
        titles_[std::size_t(c)]->setMaximumWidth(dialogUnits(this, 26, 0).width());
        columns->addWidget(titles_[std::size_t(c)], 1 + c, 2);
        for (int side = 0; side < 2; ++side) {
            const int id = (side == 0 ? FirstHomeBox : FirstAwayBox) + c;
            auto* box = sendsCommand(this, new QCheckBox(columnBox), id);
            box->setToolTip(side == 0 ? QStringLiteral("Home") : QStringLiteral("Away"));
            columns->addWidget(box, 1 + c, 3 + side, Qt::AlignCenter);
            (side == 0 ? home_ : away_)[std::size_t(c)] = box;
        }
    }
    columns->setColumnStretch(1, 1);
    columns->setRowStretch(1 + kColumns, 1);

    // Status names and result indicators.
    auto* statusBox = new QGroupBox(QStringLiteral("Match Status Descriptions"), this);
    auto* statusGrid = new QGridLayout(statusBox);
    for (int s = 0; s < kStatusCount; ++s) {
        statuses_[std::size_t(s)] = edit(FirstStatus + s, 12);
        statusGrid->addWidget(new QLabel(QString::number(s + 1), statusBox), s, 0);
        statusGrid->addWidget(statuses_[std::size_t(s)], s, 1);
    }
    auto* indicatorBox =
        new QGroupBox(QStringLiteral("Match Result Indicator (Alphanumeric Character)"), this);
    auto* indicatorGrid = new QGridLayout(indicatorBox);
    const struct {
        int id;
        const char* text;
    } indicators[5] = {{HomeWinIndicator, "Home Win"},
                       {Draw00Indicator, "Draw 0-0"},
                       {Draw11Indicator, "Draw 1-1"},
                       {DrawXXIndicator, "Draw X-X"},
                       {AwayWinIndicator, "Away Win"}};
    for (int k = 0; k < 5; ++k) {
        indicators_[std::size_t(k)] = edit(indicators[k].id, 1);
        indicators_[std::size_t(k)]->setMaximumWidth(dialogUnits(this, 16, 0).width());
        indicatorGrid->addWidget(new QLabel(QString::fromLatin1(indicators[k].text), indicatorBox), k, 0);
        indicatorGrid->addWidget(indicators_[std::size_t(k)], k, 1);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(statusBox);
    right->addWidget(indicatorBox);
    right->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(columnBox, 1);
    middle->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct {
        int id;
        const char* text;
    } buttonDefs[] = {
        {AcceptButton, "Accept"}, {CancelButton, "Cancel"}, {FileButton, "File"}, {HelpButton, "Help"}};
    for (const auto& def : buttonDefs) {
        QPushButton* button = commandButton(this, def.id, QString::fromLatin1(def.text));
        if (def.id == AcceptButton) makeDefault(button);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(pageBox);
    head->addLayout(legends, 1);
    layout->addLayout(head);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    keepSize(fullDialogSize(this));
    keepOwnerAlong(this);
    fill();
}

// The working copy's current page, the status names and the result indicators.
void ConfigDlg::fill() {
    // page_ is in 0..7 here: it comes from pageOf() or from the id range that command() checks.
    const int p = page_;
    pages_[std::size_t(p)]->setChecked(true);
    legend1_->setText(fromAnsi(textOf(config_.legend1[p])));
    legend2_->setText(fromAnsi(textOf(config_.legend2[p])));
    for (int c = 0; c < kColumns; ++c) {
        // Bit 1 stands for home and bit 2 for away: a value of 2 leaves "H" clear and ticks "A",
        // and 3 ticks both.
        const std::uint8_t sides = config_.sides[p][c];
        home_[std::size_t(c)]->setChecked((sides & 1) != 0);
        away_[std::size_t(c)]->setChecked((sides & 2) != 0);
        titles_[std::size_t(c)]->setText(fromAnsi(textOf(config_.titles[p][c])));
        // An identifier outside 0..43 selects index -1, which shows an empty list box instead of a
        // wrong statistic.
        const int statistic = config_.statistics[p][c];
        statistics_[std::size_t(c)]->setCurrentIndex(statistic >= 0 && statistic < kStatistics ? statistic
                                                                                               : -1);
    }
    for (int s = 0; s < kStatusCount; ++s)
        statuses_[std::size_t(s)]->setText(fromAnsi(textOf(config_.statusNames[s])));
    for (int k = 0; k < 5; ++k)
        indicators_[std::size_t(k)]->setText(fromAnsi(textOf(config_.resultIndicators[k])));
}

// Writes to the page in page_, so it has to run while the widgets still show that page. The status
// names and indicators belong to the whole configuration and are written whichever page is shown.
void ConfigDlg::commit() {
    const int p = page_;
    setText(config_.legend1[p], toAnsi(legend1_->text()));
    setText(config_.legend2[p], toAnsi(legend2_->text()));
    for (int c = 0; c < kColumns; ++c) {
        // The value is built from the two boxes alone, so other bits in a loaded value are dropped
        // here; "H" and "A" both ticked give 3.
        config_.sides[p][c] = static_cast<std::uint8_t>((home_[std::size_t(c)]->isChecked() ? 1 : 0) |
                                                        (away_[std::size_t(c)]->isChecked() ? 2 : 0));
        // A column whose damaged identifier showed no statistic is left blank.
        config_.statistics[p][c] =
            static_cast<std::int16_t>(std::max(0, statistics_[std::size_t(c)]->currentIndex()));
        setText(config_.titles[p][c], toAnsi(titles_[std::size_t(c)]->text()));
    }
    for (int s = 0; s < kStatusCount; ++s)
        setText(config_.statusNames[s], toAnsi(statuses_[std::size_t(s)]->text()));
    for (int k = 0; k < 5; ++k)
        setText(config_.resultIndicators[k], toAnsi(indicators_[std::size_t(k)]->text()));
}

// Both the working copy and the title field are set. The field matters most, because commit()
// reads it and would otherwise put the old title back.
void ConfigDlg::statisticChosen(int column) {
    const int statistic = statistics_[std::size_t(column)]->currentIndex();
    // No selection is index -1, which has no string to take a title from.
    if (statistic < 0 || statistic >= kStatistics) return;
    const std::string_view shortTitle = statisticText(statistic).substr(0, 3);
    setText(config_.titles[page_][column], shortTitle);
    titles_[std::size_t(column)]->setText(fromAnsi(shortTitle));
}

void ConfigDlg::command(int id) {
    if (id >= FirstPageRadio && id < FirstPageRadio + kPages) {
        commit();
        page_ = id - FirstPageRadio;
        config_.currentPage = static_cast<std::int16_t>(page_);
        fill();
        return;
    }
    const bool homeBox = id >= FirstHomeBox && id < FirstHomeBox + kColumns;
    const bool awayBox = id >= FirstAwayBox && id < FirstAwayBox + kColumns;
    if (homeBox || awayBox) {
        const int c = id - (homeBox ? FirstHomeBox : FirstAwayBox);
        const int bit = homeBox ? 1 : 2;
        const bool checked = (homeBox ? home_ : away_)[std::size_t(c)]->isChecked();
        const int sides = config_.sides[page_][c];
        config_.sides[page_][c] = static_cast<std::uint8_t>(checked ? sides | bit : sides & ~bit);
        return;
    }
    switch (id) {
    case AcceptButton:
        commit();
        done(1);
        break;
    case CancelButton:
        cancel();
        break;
    case FileButton:
        fileCommand();
        break;
    case HelpButton:
        help();
        break;
    default:
        break;
    }
}

// Loads the working copy from a configuration file, or saves it to one, under a name chosen in
// the Load/Save dialog ("CFG" is always its extension).
void ConfigDlg::fileCommand() {
    commit();
    const QString proposed = fileNameText(settings_.readString("Files", "LastConfigFile", "MASTER.CFG"));
    FileDlg dialog(this, proposed, QStringLiteral("Config Files (*.CFG *.cfg)"));
    const int result = dialog.run();
    if (result != FileDlg::LoadButton && result != FileDlg::SaveButton) return;
    const std::string name = replaceExtension(fileNameBytes(dialog.fileName()), "CFG");
    settings_.writeString("Files", "LastConfigFile", name);
    const std::string shown = toAnsi(fileNameText(name));

    if (result == FileDlg::LoadButton) {
        if (!askConfirmation_ || messageBox(this, 1003, StyleQuestionYesNo, shown) == ResultYes) {
            // A file that cannot be opened or is too short leaves the working copy as it was.
            if (const std::optional<MainTableConfig> loaded = readTableConfigFile(name)) {
                config_ = *loaded;
                page_ = pageOf(config_);
            }
        }
    } else if (!askConfirmation_ || !std::filesystem::exists(name) ||
               messageBox(this, 1002, StyleQuestionYesNo, shown) == ResultYes) {
        // Only a file that is there can be overwritten: a new name is saved without asking.
        if (!writeTableConfigFile(name, config_)) {
            const int error = errno;
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("The configuration could not be saved to %1%2.")
                                     .arg(fileNameText(name), failureReason(error)));
        }
    }
    fill();
}

} // namespace goalvane
