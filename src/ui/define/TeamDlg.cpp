#include "ui/define/TeamDlg.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "ui/define/ColourChooser.h"
#include "ui/define/EditNumbers.h"
#include "ui/define/NameCheck.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/MessageBox.h"
#include "ui/widgets/ColourButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goalvane {

namespace {

// The statistic of an item, as the edits show it: whole numbers, team points in whole points,
// pools points in tenths with one decimal.
QString itemText(const VenueStatistics& venue, int item) {
    // Team points are kept in tenths but shown whole, so 30 shows as 3. Pools points have no case
    // of their own and fall to the default.
    switch (item) {
    case TeamDlg::Played:
        return QString::number(venue.played);
    case TeamDlg::TeamPoints:
        return QString::number(venue.teamPoints / 10);
    case TeamDlg::Won:
        return QString::number(venue.won);
    case TeamDlg::Drawn00:
        return QString::number(venue.drawn00);
    case TeamDlg::Drawn11:
        return QString::number(venue.drawn11);
    case TeamDlg::DrawnXX:
        return QString::number(venue.drawnXX);
    case TeamDlg::Lost:
        return QString::number(venue.lost);
    case TeamDlg::GoalsFor:
        return QString::number(venue.goalsFor);
    case TeamDlg::GoalsAgainst:
        return QString::number(venue.goalsAgainst);
    default:
        return tenthsText(venue.poolsPoints);
    }
}

// The reverse of itemText: each item must use the same unit in both, or a value would change just
// by being shown and committed. Text that is no number stores 0.
void readItem(VenueStatistics& venue, int item, const QLineEdit* edit) {
    switch (item) {
    case TeamDlg::Played:
        venue.played = toInt16(editInteger(edit));
        break;
    case TeamDlg::TeamPoints:
        // The long long factor widens the product before it can overflow an int: 999999999 becomes
        // 9999999990, which toInt16 then holds at 32767. An ordinary 3 is stored as 30.
        venue.teamPoints = toInt16(editInteger(edit) * 10ll);
        break;
    case TeamDlg::Won:
        venue.won = toInt16(editInteger(edit));
        break;
    case TeamDlg::Drawn00:
        venue.drawn00 = toInt16(editInteger(edit));
        break;
    case TeamDlg::Drawn11:
        venue.drawn11 = toInt16(editInteger(edit));
        break;
    case TeamDlg::DrawnXX:
        venue.drawnXX = toInt16(editInteger(edit));
        break;
    case TeamDlg::Lost:
        venue.lost = toInt16(editInteger(edit));
        break;
    case TeamDlg::GoalsFor:
        venue.goalsFor = toInt16(editInteger(edit));
        break;
    case TeamDlg::GoalsAgainst:
        venue.goalsAgainst = toInt16(editInteger(edit));
        break;
    default:
        venue.poolsPoints = toInt16(editTenths(edit));
        break;
    }
}

} // namespace

TeamDlg::TeamDlg(DataOps& db, TeamRecord& team, QWidget* owner)
    : CommandDialog(owner, CancelButton, QStringLiteral("Team Dialog")), db_(db), team_(team) {
    setObjectName(QStringLiteral("TeamDlg"));
    setWindowTitle(QStringLiteral("Team Definition"));

    name_ = new QLineEdit(this);
    name_->setObjectName(controlName(NameEdit));
    name_->setMaxLength(int(kNameSize) - 1);
    division_ = new QComboBox(this);
    division_->setObjectName(controlName(DivisionCombo));
    normal_ = new ColourButton(QStringLiteral("Normal"), this);
    disable_ = new ColourButton(QStringLiteral("Disable"), this);
    for (auto [colourButton, id] :
         {std::pair{normal_, int(NormalColour)}, std::pair{disable_, int(DisableColour)}}) {
        sendsCommand(this, colourButton, id);
    }
    normal_->setColour(colourFromRef(team_.colourNormal));
    disable_->setColour(colourFromRef(team_.colourDisable));
    fieldName_ = new QLineEdit(this);
    fieldName_->setObjectName(controlName(HomeFieldEdit));
    fieldName_->setMaxLength(int(kNameSize) - 1);
    fieldGlobal_ = new QCheckBox(QStringLiteral("Field Is GLOBAL"), this);
    fieldGlobal_->setObjectName(controlName(GlobalBox));

    auto* top = new QGridLayout;
    const auto labelFor = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    };
    top->addWidget(labelFor(QStringLiteral("Team &Name"), name_), 0, 0);
    top->addWidget(name_, 0, 1);
    top->addWidget(normal_, 0, 2);
    top->addWidget(labelFor(QStringLiteral("&Division"), division_), 1, 0);
    top->addWidget(division_, 1, 1);
    top->addWidget(disable_, 1, 2);
    top->addWidget(labelFor(QStringLiteral("Home &Field"), fieldName_), 2, 0);
    top->addWidget(fieldName_, 2, 1);
    top->addWidget(fieldGlobal_, 2, 2);
    top->setColumnStretch(1, 1);

    // The statistics page: which block, then its twenty edits.
    auto* statistics = new QGroupBox(QStringLiteral("Team Statistics"), this);
    auto* grid = new QGridLayout(statistics);
    auto* pageGroup = new QButtonGroup(this);
    const char* const pageNames[2] = {"Statistics At End Of Last Season",
                                      "Offsets To Be Applied To This Season"};
    for (int p = 0; p < 2; ++p) {
        auto* radio = sendsCommand(this, new QRadioButton(QString::fromLatin1(pageNames[p]), statistics),
                                   LastSeasonRadio + p);
        pageGroup->addButton(radio);
        grid->addWidget(radio, p, 0, 1, 6);
        pages_[std::size_t(p)] = radio;
    }
    const char* const itemNames[kItems] = {"Played",    "Points", "Won",       "Drawn 0-0",     "Drawn 1-1",
                                           "Drawn X-X", "Lost",   "Goals For", "Goals Against", "Pools Pts"};
    // Two columns of five items, each with its home and away edit.
    for (int half = 0; half < 2; ++half) {
        grid->addWidget(new QLabel(QStringLiteral("Home"), statistics), 2, 1 + 3 * half, Qt::AlignCenter);
        grid->addWidget(new QLabel(QStringLiteral("Away"), statistics), 2, 2 + 3 * half, Qt::AlignCenter);
    }
    for (int item = 0; item < kItems; ++item) {
        const int row = 3 + item % 5, column = 3 * (item / 5);
        grid->addWidget(new QLabel(QString::fromLatin1(itemNames[item]), statistics), row, column);
        for (int venue = 0; venue < 2; ++venue) {
            auto* edit = new QLineEdit(statistics);
            edit->setObjectName(controlName(venue == 0 ? kHomeEdits[item] : kAwayEdits[item]));
            edit->setAlignment(Qt::AlignRight);
            edit->setMaxLength(9);
            edit->setMinimumWidth(dialogUnits(this, 28, 0).width());
            grid->addWidget(edit, row, column + 1 + venue);
            (venue == 0 ? home_ : away_)[std::size_t(item)] = edit;
        }
    }
    grid->setColumnMinimumWidth(3, dialogUnits(this, 8, 0).width() + grid->columnMinimumWidth(3));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeDefault(commandButton(this, ReturnButton, QStringLiteral("Return"))));
    buttons->addWidget(commandButton(this, CancelButton, QStringLiteral("Cancel")));
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(statistics, 1);
    layout->addLayout(buttons);
    keepSize(dialogUnits(this, 253, 233).expandedTo(sizeHint()));

    // Opening: the league's divisions in stored order, the team's selected; its home field.
    db_.pushCursors();
    DivisionRecord division;
    const std::uint32_t divisionId = team_.divisionId;
    int selected = -1;
    for (std::uint32_t i = 0; db_.getDivision(i, division); ++i) {
        division_->addItem(fromAnsi(textOf(division.name)));
        if (division.id == divisionId) selected = int(i);
    }
    db_.popCursors();
    division_->setCurrentIndex(selected);
    if (team_.homeField != 0 && db_.findField(team_.homeField, &homeField_) >= 0) {
        fieldName_->setText(fromAnsi(textOf(homeField_.name)));
        fieldGlobal_->setChecked((homeField_.flags & FieldGlobal) != 0);
    }
    pages_[0]->setChecked(true);
    showBlock(shownBlock());
    // The name opens selected, so that typing replaces it (a new record's placeholder above all).
    name_->setFocus();
    name_->selectAll();
}

void TeamDlg::showBlock(const TeamStatistics& block) {
    // The name is reloaded from the record on each page switch; command commits first, so the
    // reload brings back what was typed.
    name_->setText(fromAnsi(textOf(team_.name)));
    for (int item = 0; item < kItems; ++item) {
        home_[std::size_t(item)]->setText(itemText(block.home, item));
        away_[std::size_t(item)]->setText(itemText(block.away, item));
    }
}

// Copies everything on show into the team record, with the statistics going to the given block,
// and writes the home field to the database. It runs on a page switch as well as on Return, so it
// must bear being repeated within one dialog.
void TeamDlg::commit(TeamStatistics& block) {
    setText(team_.name, toAnsi(name_->text()));

    DivisionRecord division;
    db_.pushCursors();
    const bool found =
        division_->currentIndex() >= 0 && db_.getDivision(std::uint32_t(division_->currentIndex()), division);
    db_.popCursors();
    if (found) {
        // The team carries copies of its division's rank and criteria, so a change of division has
        // to bring all three along. If no division is selected or it cannot be read, they keep
        // their old values.
        team_.divisionId = division.id;
        team_.rank = division.rank;
        // The team's array sets the byte count, so the division's array must be at least as long.
        std::memcpy(team_.criteria, division.criteria, sizeof team_.criteria);
    }

    for (int item = 0; item < kItems; ++item) {
        readItem(block.home, item, home_[std::size_t(item)]);
        readItem(block.away, item, away_[std::size_t(item)]);
    }

    // The home field is addressed by its id only, so no other team's field is ever touched.
    setText(homeField_.name, toAnsi(fieldName_->text()));
    // Follows the division update above, so a field moves along with its team to the new division.
    homeField_.divisionId = team_.divisionId;
    // Clearing the name is how a home field is removed: a field that is found is deleted and its
    // id set to 0, so that a name typed later does not refer to the deleted record.
    if (textOf(homeField_.name).empty()) {
        const std::int32_t at = homeField_.id != 0 ? db_.findField(homeField_.id) : -1;
        if (at >= 0) {
            db_.deleteField(std::uint32_t(at));
            homeField_.id = 0;
        }
    } else {
        // The flags are built afresh: FieldHomeOfTeam is always set, and FieldGlobal follows the
        // check box, which is read only at this point.
        homeField_.flags =
            static_cast<std::uint16_t>(FieldHomeOfTeam | (fieldGlobal_->isChecked() ? FieldGlobal : 0));
        db_.saveField(homeField_);
    }
    // Taken last, so that it picks up the 0 left by a deletion or the id that homeField_ has after
    // saveField.
    team_.homeField = homeField_.id;
}

void TeamDlg::command(int id) {
    switch (id) {
    case NormalColour:
        if (const auto ref = chooseButtonColour(this, normal_)) team_.colourNormal = *ref;
        break;
    case DisableColour:
        if (const auto ref = chooseButtonColour(this, disable_)) team_.colourDisable = *ref;
        break;
    case LastSeasonRadio:
    case OffsetsRadio: {
        const int page = id - LastSeasonRadio;
        if (page != page_) {
            commit(shownBlock());
            page_ = page;
            showBlock(shownBlock());
        }
        pages_[std::size_t(page_)]->setChecked(true);
        break;
    }
    case ReturnButton:
        if (!nameAccepted() || !nameFitForExchange(fieldName_)) break;
        commit(shownBlock());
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

// A blank name is refused; a name another team of the league has is kept only when the user
// says so, since an import by that name could not tell the two apart.
bool TeamDlg::nameAccepted() {
    const std::string name = toAnsi(name_->text());
    bool accepted = true;
    if (withoutTrailingBlanks(name).empty()) {
        messageBox(this, 3016, StyleStopOk);
        accepted = false;
    } else if (!nameFitForExchange(name_)) {
        return false;
    } else if (db_.findOtherTeamNamed(name, team_.id) != 0) {
        accepted = messageBox(this, 1020, StyleQuestionYesNoDefaultNo, withoutTrailingBlanks(name)) == ResultYes;
    }
    if (!accepted) {
        name_->setFocus();
        name_->selectAll();
    }
    return accepted;
}

} // namespace goalvane
