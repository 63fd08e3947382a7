#include "ui/main/SysOptDlg.h"

#include "base/Prompter.h"
#include "base/SettingsFile.h"
#include "exchange/ExchangeSettings.h"
#include "league/DataOps.h"
#include "league/DatabaseOptions.h"
#include "league/TableConfigFile.h"
#include "ui/define/ColourChooser.h"
#include "ui/define/EditNumbers.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/ConfigDlg.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/widgets/ColourButton.h"
#include "ui/widgets/FocusFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace goalvane {

namespace {

// Ties a button's control id to its caption and the colour it edits. Both lookups below and the
// constructor read the same table, so a colour is added or renumbered in one place.
struct ColourDef {
    int buttonId;
    const char* caption;
    int colourId;
};
// Three rows of five: "Results", "Calendar", "ListBox".
const ColourDef kColourButtons[3][5] = {{{455, "Home Win", ColourHomeWin},
                                         {456, "Draw 0-0", ColourDraw00},
                                         {457, "Draw 1-1", ColourDraw11},
                                         {458, "Draw X-X", ColourDrawXX},
                                         {459, "Away Win", ColourAwayWin}},
                                        {{108, "BackGrd", ColourCalendarBack},
                                         {109, "Pools/Ok", ColourPoolsPlayed},
                                         {110, "Pools/?", ColourPoolsUnplayed},
                                         {111, "!Pools/Ok", ColourNoPoolsPlayed},
                                         {112, "!Pools/?", ColourNoPoolsUnplayed}},
                                        {{460, "BackGrd", ColourListBack},
                                         {114, "Promote", ColourPromote},
                                         {115, "Demote", ColourDemote},
                                         {461, "Normal", ColourListNormal},
                                         {462, "Disable", ColourListDisable}}};
// Row labels in the order of the first index of kColourButtons; the two must stay in step.
const char* const kColourRows[3] = {"Results", "Calendar", "ListBox"};

} // namespace

// Searches the table, so ColourDemote gives 115. A colour without a button gives 0.
int SysOptDlg::colourButtonId(int colourId) {
    for (const auto& row : kColourButtons)
        for (const ColourDef& def : row)
            if (def.colourId == colourId) return def.buttonId;
    return 0;
}

// The reverse search: 111 gives ColourNoPoolsPlayed. command() takes 0 to mean "not a colour
// button", so no colour in the table may have the id 0.
int SysOptDlg::colourIdOfButton(int buttonId) {
    for (const auto& row : kColourButtons)
        for (const ColourDef& def : row)
            if (def.buttonId == buttonId) return def.colourId;
    return 0;
}

SysOptDlg::SysOptDlg(DataOps& db, SettingsFile& settings, QWidget* owner)
    : QDialog(owner), db_(db), settings_(settings) {
    setObjectName(QStringLiteral("SysOptDlg"));
    setWindowTitle(QStringLiteral("Application Options"));
    showFocusOnOpen(*this);

    // The options, in two columns of ten.
    const auto optionWord = static_cast<std::uint32_t>(db_.getSetting32(SettingOptions));
    auto* optionBox = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionGrid = new QGridLayout(optionBox);
    optionGrid->setVerticalSpacing(0);
    optionGrid->setHorizontalSpacing(0);
    optionGrid->setContentsMargins(6, 6, 6, 6);
    for (int k = 0; k < kOptionCount; ++k) {
        auto* box = sendsCommand(this, new QCheckBox(fromAnsi(kOptionTexts[k]), optionBox), FirstOption + k);
        box->setChecked((optionWord >> k & 1u) != 0);
        optionGrid->addWidget(box, k % 10, k / 10);
        options_[std::size_t(k)] = box;
    }

    // The weekday of the weekly positions.
    auto* weekdayBox = new QGroupBox(QStringLiteral("Recalculate On Day"), this);
    auto* weekdayGrid = new QGridLayout(weekdayBox);
    weekdayGrid->setHorizontalSpacing(0);
    weekdayGrid->setContentsMargins(6, 6, 6, 6);
    auto* weekdayGroup = new QButtonGroup(this);
    const char* const dayNames[kWeekdays] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    const int weekday = db_.getSetting16(SettingRecalcWeekday);
    for (int d = 0; d < kWeekdays; ++d) {
        auto* radio = sendsCommand(this, new QRadioButton(QString::fromLatin1(dayNames[d]), weekdayBox),
                                   FirstWeekday + d);
        weekdayGroup->addButton(radio);
        radio->setChecked(d == weekday);
        radio->setEnabled(options_[WeeklyBox - FirstOption]->isChecked());
        weekdayGrid->addWidget(radio, d / 2, d % 2);
        weekdays_[std::size_t(d)] = radio;
    }

    // The coupon size, the round start times and the user's name.
    auto* matchesBox = new QGroupBox(QStringLiteral("Matches"), this);
    auto* matchesRow = new QHBoxLayout(matchesBox);
    pools_ = new QLineEdit(QString::number(db_.getSetting16(SettingPoolsMatchCount)), matchesBox);
    pools_->setObjectName(controlName(PoolsEdit));
    pools_->setMaxLength(9);
    pools_->setAlignment(Qt::AlignRight);
    pools_->setMaximumWidth(dialogUnits(this, 28, 0).width());
    matchesRow->addWidget(new QLabel(QStringLiteral("Pools"), matchesBox));
    matchesRow->addWidget(pools_);
    matchesRow->addStretch();

    auto* timesBox = new QGroupBox(QStringLiteral("Starting Times (Rounds)"), this);
    auto* timesRow = new QHBoxLayout(timesBox);
    for (int r = 0; r < kRoundCount; ++r) {
        auto* edit = new QLineEdit(fromAnsi(db_.roundStartText(r)), timesBox);
        edit->setObjectName(controlName(FirstRoundStart + r));
        edit->setMaxLength(9);
        edit->setMaximumWidth(dialogUnits(this, 30, 0).width());
        timesRow->addWidget(new QLabel(QString::number(r + 1), timesBox));
        timesRow->addWidget(edit);
        roundStarts_[std::size_t(r)] = edit;
    }

    auto* exportBox = new QGroupBox(QStringLiteral("Export Header Templates"), this);
    auto* exportRow = new QHBoxLayout(exportBox);
    userName_ = new QLineEdit(fromAnsi(readUserName(settings_)), exportBox);
    userName_->setObjectName(controlName(UserNameEdit));
    userName_->setToolTip(QStringLiteral("The name that %UserName% stands for in a header template"));
    auto* userLabel = new QLabel(QStringLiteral("&User Name"), exportBox);
    userLabel->setBuddy(userName_);
    exportRow->addWidget(userLabel);
    exportRow->addWidget(userName_, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(weekdayBox);
    right->addWidget(matchesBox);
    right->addStretch();

    // The colours.
    auto* colourBox = new QGroupBox(QStringLiteral("Colours"), this);
    auto* colourGrid = new QGridLayout(colourBox);
    for (int row = 0; row < 3; ++row) {
        colourGrid->addWidget(new QLabel(QString::fromLatin1(kColourRows[row]), colourBox), row, 0);
        for (int b = 0; b < 5; ++b) {
            const ColourDef& def = kColourButtons[row][b];
            auto* button = sendsCommand(this, new ColourButton(QString::fromLatin1(def.caption), colourBox),
                                        def.buttonId);
            button->setColour(colourOf(db_, def.colourId));
            colourGrid->addWidget(button, row, 1 + b);
            colours_[std::size_t(def.colourId - kFirstColourId)] = button;
        }
    }

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    const struct {
        int id;
        const char* text;
    } buttonDefs[] = {{OkButton, "OK"}, {ConfigButton, "Config"}, {HelpButton, "Help"}};
    for (const auto& def : buttonDefs) {
        QPushButton* button = commandButton(this, def.id, QString::fromLatin1(def.text));
        if (def.id == OkButton) makeDefault(button);
        buttons->addWidget(button);
    }

    // As large as the main window: the options with the day and the coupon size beside them, the
    // round start times with the user's name, and the colours with the buttons beside them.
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(optionBox, 1);
    top->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colourBox, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(timesBox, 3);
    middle->addWidget(exportBox, 1);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    resize(fullDialogSize(this));
    keepDialogSize(this);
    keepOwnerAlong(this);
}

int SysOptDlg::run() {
    // Each run starts without pending changes, so an earlier run of the same dialog object cannot
    // influence the result.
    changed_ = false;
    centreWindow(this);
    return exec();
}

// Receives the ids of the controls registered through sendsCommand() and the command buttons.
// Colours, weekdays and options are recognised by table or range and return early; the switch
// handles the three remaining buttons.
void SysOptDlg::command(int id) {
    if (colourIdOfButton(id) != 0) {
        pickColour(id);
        return;
    }
    if (id >= FirstWeekday && id < FirstWeekday + kWeekdays) {
        // Stored at once, so the new day remains even if the dialog is then left without OK.
        db_.setSetting16(SettingRecalcWeekday, id - FirstWeekday);
        changed_ = true;
        return;
    }
    if (id >= FirstOption && id < FirstOption + kOptionCount) {
        // Switches the weekday buttons along with the box. The checked day is kept while they are
        // disabled.
        if (id == WeeklyBox) {
            const bool weekly = options_[WeeklyBox - FirstOption]->isChecked();
            for (QRadioButton* radio : weekdays_) radio->setEnabled(weekly);
        }
        // The two italics options take effect with the rest but call for no recalculation.
        const int bit = id - FirstOption;
        // The option constants are masks, so the bit number is shifted before the comparison. The
        // flag records that a box was clicked, not that the word differs: ticking and unticking
        // the same box still counts as a change. The option itself is stored by save().
        if (std::uint32_t(1) << bit != VenuesItalic && std::uint32_t(1) << bit != OfficialsItalic)
            changed_ = true;
        return;
    }
    switch (id) {
    case ConfigButton:
        openConfig();
        break;
    case OkButton:
        save();
        break;
    case HelpButton:
        showHelp(this, QStringLiteral("System Options Dialog"));
        break;
    default:
        break;
    }
}

// Escape and the close button end here. The result 2 is also what OK gives when nothing needs
// recalculating. Option boxes and text fields are dropped, but the weekday, colours and table
// configuration already stored remain.
void SysOptDlg::reject() {
    done(2);
}

// Expects the id of a colour button, which command() has checked. Without a chosen colour nothing
// is stored or signalled.
void SysOptDlg::pickColour(int buttonId) {
    const int colourId = colourIdOfButton(buttonId);
    if (const std::optional<std::uint32_t> ref =
            chooseButtonColour(this, colours_[std::size_t(colourId - kFirstColourId)])) {
        db_.setColour(colourId, *ref);
        // Sent after the database has the colour, so a receiver that reads it back gets the new
        // one.
        Q_EMIT colourChanged(colourId);
    }
}

// The table configuration; once accepted it is the database's, coupon size included.
void SysOptDlg::openConfig() {
    // The dialog works from this copy, and the database takes the result over when run() returns
    // 1; any other result leaves it as it was.
    MainTableConfig config;
    db_.getTableConfig(config);
    ConfigDlg dialog(config, settings_, db_.hasOption(AskConfirmation), this);
    if (dialog.run() != 1) return;
    takeTableConfig(db_, dialog.config());
    // Taking the configuration over can change the coupon size. Without this refresh save() would
    // write the old number from the field back over it. A number typed but not yet saved is
    // replaced.
    pools_->setText(QString::number(db_.getSetting16(SettingPoolsMatchCount)));
}

void SysOptDlg::save() {
    std::uint32_t options = 0;
    for (int k = 0; k < kOptionCount; ++k)
        if (options_[std::size_t(k)]->isChecked()) options |= std::uint32_t(1) << k;
    for (int r = 0; r < kRoundCount; ++r)
        db_.parseRoundStart(r, toAnsi(roundStarts_[std::size_t(r)]->text().left(9)));
    setOptions(db_, options);
    db_.setSetting16(SettingPoolsMatchCount, std::clamp(editInteger(pools_), kMinCouponSize, kMaxCouponSize));
    settings_.writeString("Export", "UserName", toAnsi(userName_->text()));

    if (!changed_) {
        done(2);
        return;
    }
    if (options & WeeklyPositions) {
        if (messageBox(this, 1014, StyleQuestionYesNo) != ResultYes) return;
    }
    done(1);
}

} // namespace goalvane
