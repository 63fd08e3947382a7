#include "ui/define/DivisionDlg.h"

#include "base/Collation.h"
#include "base/Prompter.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "ui/define/ColourChooser.h"
#include "ui/define/EditNumbers.h"
#include "ui/define/FieldDlg.h"
#include "ui/define/NameCheck.h"
#include "ui/define/OfficialDlg.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/MessageBox.h"
#include "ui/widgets/ColourButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace goalvane {

namespace {

// What the field and the official commands differ in.
struct FieldKind {
    using Record = FieldRecord;
    using Dialog = FieldDlg;
    static constexpr int kNoneSelected = 519; // "No field selected!"
    static std::uint32_t count(DataOps& db) { return db.fieldCount(); }
    static bool get(DataOps& db, std::uint32_t index, Record& out) { return db.getField(index, out); }
    static std::int32_t find(DataOps& db, std::uint32_t id, Record* out) { return db.findField(id, out); }
    static bool save(DataOps& db, Record& record) { return db.saveField(record); }
    static bool remove(DataOps& db, std::uint32_t index) { return db.deleteField(index); }
    // A team's home field is managed by its team and not listed with the division's fields.
    static bool listed(const Record& record) { return (record.flags & FieldHomeOfTeam) == 0; }
    // The question about a field includes its name; the one about an official takes no text.
    static int confirmDelete(QWidget* owner, const Record& record) {
        return messageBox(owner, 1016, StyleQuestionYesNoDefaultNo, textOf(record.name));
    }
};

struct OfficialKind {
    using Record = OfficialRecord;
    using Dialog = OfficialDlg;
    static constexpr int kNoneSelected = 521; // "No official selected!"
    static std::uint32_t count(DataOps& db) { return db.officialCount(); }
    static bool get(DataOps& db, std::uint32_t index, Record& out) { return db.getOfficial(index, out); }
    static std::int32_t find(DataOps& db, std::uint32_t id, Record* out) { return db.findOfficial(id, out); }
    static bool save(DataOps& db, Record& record) { return db.saveOfficial(record); }
    static bool remove(DataOps& db, std::uint32_t index) { return db.deleteOfficial(index); }
    static bool listed(const Record&) { return true; }
    static int confirmDelete(QWidget* owner, const Record&) {
        return messageBox(owner, 1019, StyleQuestionYesNoDefaultNo);
    }
};

} // namespace

DivisionDlg::DivisionDlg(DataOps& db, DivisionRecord& division, QWidget* owner)
    : CommandDialog(owner, CancelButton, QStringLiteral("Division Dialog")), db_(db), division_(division) {
    setObjectName(QStringLiteral("DivisionDlg"));
    setWindowTitle(QStringLiteral("Division Definition"));
    const auto list = [this](int id, int doubleClickCommand) {
        auto* widget = new QListWidget(this);
        widget->setObjectName(controlName(id));
        connect(widget, &QListWidget::itemDoubleClicked, this,
                [this, doubleClickCommand] { command(doubleClickCommand); });
        return widget;
    };

    // Name and colours.
    name_ = new QLineEdit(this);
    name_->setObjectName(controlName(NameEdit));
    name_->setMaxLength(int(kNameSize) - 1);
    normal_ = new ColourButton(QStringLiteral("Normal"), this);
    disable_ = new ColourButton(QStringLiteral("Disable"), this);
    for (auto [colourButton, id] :
         {std::pair{normal_, int(NormalColour)}, std::pair{disable_, int(DisableColour)}}) {
        sendsCommand(this, colourButton, id);
    }
    normal_->setColour(colourFromRef(division_.colourNormal));
    disable_->setColour(colourFromRef(division_.colourDisable));
    auto* top = new QGridLayout;
    auto* nameLabel = new QLabel(QStringLiteral("Division &Name"), this);
    nameLabel->setBuddy(name_);
    top->addWidget(nameLabel, 0, 0);
    top->addWidget(name_, 0, 1, 1, 3);
    top->addWidget(normal_, 0, 4);
    top->addWidget(disable_, 0, 5);

    // Rank and places. The bar steps by 1 and by 50 and takes the thumb where it is released.
    rank_ = new QScrollBar(Qt::Horizontal, this);
    rank_->setObjectName(controlName(RankBar));
    rank_->setRange(0, kMaxRank);
    rank_->setSingleStep(1);
    rank_->setPageStep(50);
    rank_->setTracking(false);
    connect(rank_, &QScrollBar::valueChanged, this, &DivisionDlg::rankChanged);
    rankText_ = new QLabel(this);
    rankText_->setObjectName(controlName(RankText));
    rankText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rankText_->setAlignment(Qt::AlignCenter);
    rankText_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100.0")) + 12);
    promotion_ = new QLineEdit(QString::number(division_.places >> 8), this);
    demotion_ = new QLineEdit(QString::number(division_.places & 0xFF), this);
    for (auto [edit, id] :
         {std::pair{promotion_, int(PromotionEdit)}, std::pair{demotion_, int(DemotionEdit)}}) {
        edit->setObjectName(controlName(id));
        edit->setAlignment(Qt::AlignRight);
        edit->setMaxLength(3);
        edit->setMaximumWidth(dialogUnits(this, 22, 0).width());
    }
    top->addWidget(new QLabel(QStringLiteral("Rank"), this), 1, 0);
    top->addWidget(rank_, 1, 1);
    top->addWidget(rankText_, 1, 2);
    auto* places = new QHBoxLayout;
    places->addStretch();
    places->addWidget(new QLabel(QStringLiteral("Promotion"), this));
    places->addWidget(promotion_);
    places->addWidget(new QLabel(QStringLiteral("Demotion"), this));
    places->addWidget(demotion_);
    top->addLayout(places, 1, 3, 1, 3);
    top->setColumnStretch(1, 1);

    // Fields and officials, each with its three commands.
    const auto memberBox = [&](const QString& title, QListWidget* members, int add, int edit, int remove) {
        auto* box = new QGroupBox(title, this);
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(members);
        auto* row = new QHBoxLayout;
        for (auto [id, text] : {std::pair{add, "Add"}, std::pair{edit, "Edit"}, std::pair{remove, "Del"}}) {
            QPushButton* b = commandButton(this, id, QString::fromLatin1(text));
            row->addWidget(b);
        }
        layout->addLayout(row);
        return box;
    };
    fields_ = list(FieldList, FieldEdit);
    officials_ = list(OfficialList, OfficialEdit);
    auto* members = new QHBoxLayout;
    members->addWidget(memberBox(QStringLiteral("Fields"), fields_, FieldAdd, FieldEdit, FieldDelete));
    members->addWidget(
        memberBox(QStringLiteral("Officials"), officials_, OfficialAdd, OfficialEdit, OfficialDelete));

    // The sorting criteria.
    auto* criteria = new QGroupBox(QStringLiteral("Team Sorting Criteria"), this);
    auto* criteriaLayout = new QGridLayout(criteria);
    auto* sideGroup = new QButtonGroup(this);
    auto* sideRow = new QHBoxLayout;
    const char* const sideNames[3] = {"Home", "Away", "Total"};
    for (int s = 0; s < 3; ++s) {
        sides_[std::size_t(s)] =
            sendsCommand(this, new QRadioButton(QString::fromLatin1(sideNames[s]), criteria), HomeRadio + s);
        sideGroup->addButton(sides_[std::size_t(s)]);
        sideRow->addWidget(sides_[std::size_t(s)]);
    }
    sideRow->addStretch();
    available_ = list(Available, AddCriterion);
    set_ = list(SetList, RemoveCriterion);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (auto [id, text] : {std::pair{int(AddCriterion), "-->"}, std::pair{int(RemoveCriterion), "<--"}}) {
        QPushButton* b = commandButton(this, id, QString::fromLatin1(text));
        moves->addWidget(b);
    }
    moves->addStretch();
    auto* note = new QLabel(
        QStringLiteral("The sorting criteria here determines the team position in the division."), criteria);
    note->setWordWrap(true);
    criteriaLayout->addLayout(sideRow, 0, 0, 1, 3);
    criteriaLayout->addWidget(new QLabel(QStringLiteral("Indexes Available"), criteria), 1, 0);
    criteriaLayout->addWidget(new QLabel(QStringLiteral("Indexes Set (Top = 1st Sort Order)"), criteria), 1,
                              2);
    criteriaLayout->addWidget(available_, 2, 0);
    criteriaLayout->addLayout(moves, 2, 1);
    criteriaLayout->addWidget(set_, 2, 2);
    criteriaLayout->addWidget(note, 3, 0, 1, 3);
    criteriaLayout->setColumnStretch(0, 1);
    criteriaLayout->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeDefault(commandButton(this, ReturnButton, QStringLiteral("Return"))));
    buttons->addWidget(commandButton(this, CancelButton, QStringLiteral("Cancel")));
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(members, 2);
    layout->addWidget(criteria, 3);
    layout->addLayout(buttons);
    keepSize(dialogUnits(this, 360, 283).expandedTo(sizeHint()));

    // Opening: a division without criteria is sorted by name; the home fields of the division's
    // teams are marked so that they stay out of the field list.
    if (textOf(division_.criteria).empty())
        setText(division_.criteria, std::string(1, char(Criterion::TeamName)));
    std::vector<std::uint32_t> homeFields;
    TeamRecord team;
    for (bool more = db_.getFirstTeam(team); more; more = db_.getNextTeam(team))
        if (team.homeField != 0) homeFields.push_back(std::uint32_t(team.homeField));
    for (std::uint32_t id : homeFields) {
        FieldRecord field;
        if (db_.findField(id, &field) < 0) continue;
        field.flags = static_cast<std::uint16_t>(field.flags | FieldHomeOfTeam);
        db_.saveField(field);
    }
    fill();
    // The name opens selected, so that typing replaces it (a new record's placeholder above all).
    name_->setFocus();
    name_->selectAll();
}

// Rewrites the name, rank and both criteria lists from the record, and the member lists from the
// database. Anything typed but not committed is overwritten, except the two places, which are left
// alone.
void DivisionDlg::fill() {
    sides_[std::size_t(side_)]->setChecked(true);
    name_->setText(fromAnsi(textOf(division_.name)));
    const int rank = division_.rank;
    {
        // Blocked so that loading a value does not run the rank handler. The text is set directly
        // afterwards, which also covers a rank equal to the bar's present value, for which no
        // signal would come.
        const QSignalBlocker quiet(rank_);
        rank_->setValue(rank);
    }
    // Read back from the bar, which limits the value to its range of 0 to 1000.
    rankText_->setText(tenthsText(rank_->value()));

    // Each character is one criterion code, and its position is its sort priority, the first
    // counting most.
    const std::string criteria(textOf(division_.criteria));
    available_->setUpdatesEnabled(false);
    available_->clear();
    // The choices depend on the criteria already set and on the chosen side, so this list is
    // rebuilt after a change to either.
    for (const CriterionChoice& choice : availableCriteria(criteria, side_)) {
        auto* item = new QListWidgetItem(fromAnsi(choice.text), available_);
        // The row number says nothing about the criterion here, so its code travels with the item
        // for the add command to read.
        item->setData(Qt::UserRole, int(choice.code));
    }
    available_->setUpdatesEnabled(true);
    set_->clear();
    // One row per character in the same order, which lets the remove command use a row number as
    // an index into the string.
    for (char code : criteria) set_->addItem(fromAnsi(criterionLine(std::uint8_t(code))));

    fillMembers<FieldKind>(fields_);
    fillMembers<OfficialKind>(officials_);
}

// The division's entries by name, each with its id; the selected line stays where it was.
template <class Kind> void DivisionDlg::fillMembers(QListWidget* list) {
    // Taken before the list is cleared, which would lose it. It is a row number and not an id, so
    // after an insertion or a rename the same row may hold another entry.
    const int selected = list->currentRow();
    struct Entry {
        std::string name;
        std::uint32_t id;
    };
    std::vector<Entry> entries;
    typename Kind::Record record;
    // For a division not yet saved this is 0, which is also the id its new members are stored
    // under, so they appear at once.
    const std::uint32_t divisionId = division_.id;
    for (std::uint32_t i = 0, n = Kind::count(db_); i < n; ++i)
        if (Kind::get(db_, i, record) && record.divisionId == divisionId && Kind::listed(record))
            entries.push_back({std::string(textOf(record.name)), record.id});
    // Entries with equal names keep the order in which the database returned them.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return lstrcmpA(a.name.c_str(), b.name.c_str()) < 0;
    });
    list->clear();
    for (const Entry& entry : entries) {
        auto* item = new QListWidgetItem(fromAnsi(entry.name), list);
        // The id is kept with the row because sorting and filtering break any link between row and
        // database index.
        item->setData(Qt::UserRole, qulonglong(entry.id));
    }
    // With three rows and row 2 selected, deleting it leaves two, so 2 is out of range and nothing
    // is reselected.
    if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
}

// The record takes the name, the rank and the places as they stand (each place keeps 8 bits).
void DivisionDlg::commit() {
    setText(division_.name, toAnsi(name_->text()));
    division_.rank = static_cast<std::uint16_t>(rank_->value());
    const int promotion = editInteger(promotion_);
    const int demotion = editInteger(demotion_);
    // Promotion 2 and demotion 3 give 2 << 8 | 3, which is 515 or 0x0203, the layout the
    // constructor takes apart.
    division_.places = static_cast<std::uint16_t>((promotion & 0xFF) << 8 | (demotion & 0xFF));
}

bool DivisionDlg::commitChecked() {
    if (!nameFitForExchange(name_)) return false;
    switch (checkCriteria(textOf(division_.criteria))) {
    case CriteriaCheck::Empty:
        messageBox(this, 2005, StyleExclamationOk);
        return false;
    case CriteriaCheck::NameOnly:
        if (messageBox(this, 1017, StyleQuestionYesNoDefaultNo) != ResultYes) return false;
        break;
    case CriteriaCheck::Ok:
        break;
    }
    commit();
    return true;
}

void DivisionDlg::rankChanged(int rank) {
    rankText_->setText(tenthsText(rank));
}

void DivisionDlg::command(int id) {
    switch (id) {
    case NormalColour:
        if (const auto ref = chooseButtonColour(this, normal_)) division_.colourNormal = *ref;
        break;
    case DisableColour:
        if (const auto ref = chooseButtonColour(this, disable_)) division_.colourDisable = *ref;
        break;
    case HomeRadio:
    case AwayRadio:
    case TotalRadio:
        commit();
        side_ = CriterionSide(id - HomeRadio);
        fill();
        break;
    case AddCriterion:
        addCriterionCommand();
        break;
    case RemoveCriterion:
        removeCriterionCommand();
        break;
    case FieldAdd:
        addMember<FieldKind>(fields_);
        break;
    case FieldEdit:
        editMember<FieldKind>(fields_);
        break;
    case FieldDelete:
        deleteMember<FieldKind>(fields_);
        break;
    case OfficialAdd:
        addMember<OfficialKind>(officials_);
        break;
    case OfficialEdit:
        editMember<OfficialKind>(officials_);
        break;
    case OfficialDelete:
        deleteMember<OfficialKind>(officials_);
        break;
    case ReturnButton:
        if (commitChecked()) done(1);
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

// Committing first protects the typed name and rank from the refill at the end. The criteria are
// edited in a string copy and written back whole.
void DivisionDlg::addCriterionCommand() {
    commit();
    std::string criteria(textOf(division_.criteria));
    // The limit is tested before the selection, so a full list gives its own message even when
    // nothing is selected.
    if (int(criteria.size()) >= kMaxCriteria) {
        messageBox(this, 522, StyleInformationOk);
        return;
    }
    const QListWidgetItem* item = available_->currentItem();
    // A Qt list can have a current item that is not selected, so both are checked.
    if (!item || !item->isSelected()) {
        messageBox(this, 523, StyleInformationOk);
        return;
    }
    addCriterion(criteria, static_cast<std::uint8_t>(item->data(Qt::UserRole).toInt()));
    setText(division_.criteria, criteria);
    fill();
}

void DivisionDlg::removeCriterionCommand() {
    commit();
    const QListWidgetItem* item = set_->currentItem();
    if (!item || !item->isSelected()) {
        messageBox(this, 523, StyleInformationOk);
        return;
    }
    std::string criteria(textOf(division_.criteria));
    // The row equals the position in the criteria string, so the right occurrence is removed
    // without looking at its code.
    removeCriterion(criteria, set_->row(item));
    setText(division_.criteria, criteria);
    fill();
}

// Returns 0 when nothing is selected; callers treat that as no entry and do not search for it.
std::uint32_t DivisionDlg::selectedEntry(const QListWidget* list) const {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? static_cast<std::uint32_t>(item->data(Qt::UserRole).toULongLong())
                                      : 0;
}

// The entry edited in its dialog is stored once it has a name (trailing blanks cut).
template <class Kind> void DivisionDlg::storeFromDialog(typename Kind::Record& record, QListWidget* list) {
    typename Kind::Dialog dialog(record, this);
    // Any other result leaves both the database and the list as they were.
    if (dialog.run() != 1) return;
    // A copy first: the trimmed text lies inside the field it goes back into.
    const std::string name(withoutTrailingBlanks(textOf(record.name)));
    setText(record.name, name);
    // Tested on the stored form of the name, after trimming, so a name of blanks only is refused
    // as well. The record is not saved then.
    if (textOf(record.name).empty()) {
        messageBox(this, 3016, StyleStopOk);
        return;
    }
    Kind::save(db_, record);
    // Refreshing this one list leaves the other widgets alone, so no commit is needed before it.
    fillMembers<Kind>(list);
}

// A new entry of this division, stored with a new id.
template <class Kind> void DivisionDlg::addMember(QListWidget* list) {
    // A local object, so the state lasts until the method returns by whichever path, including the
    // time the nested dialog is open.
    BusyState busy(this);
    typename Kind::Record record{};
    // A new division still has id 0 here; the command that opened this dialog later replaces it
    // with the real id or deletes the entry.
    record.divisionId = division_.id;
    storeFromDialog<Kind>(record, list);
}

// The selected entry, stored in place of itself.
template <class Kind> void DivisionDlg::editMember(QListWidget* list) {
    BusyState busy(this);
    typename Kind::Record record;
    const std::uint32_t id = selectedEntry(list);
    // The record is filled by the lookup, so it is used only after this test has passed. An entry
    // that has gone from the database gets the same message as no selection.
    if (id == 0 || Kind::find(db_, id, &record) < 0) {
        messageBox(this, Kind::kNoneSelected, StyleInformationOk);
        return;
    }
    storeFromDialog<Kind>(record, list);
}

template <class Kind> void DivisionDlg::deleteMember(QListWidget* list) {
    BusyState busy(this);
    typename Kind::Record record;
    const std::uint32_t id = selectedEntry(list);
    // Having no selection and finding no record both become -1, so one test covers them. A found
    // entry also fills the record, which the confirmation needs.
    const std::int32_t at = id == 0 ? -1 : Kind::find(db_, id, &record);
    if (at < 0) {
        messageBox(this, Kind::kNoneSelected, StyleInformationOk);
        return;
    }
    if (Kind::confirmDelete(this, record) != ResultYes) return;
    // Removal goes by database index and not by id, so it uses the position the lookup returned.
    // Nothing here may add, store or delete an entry of this kind between the two, or the index
    // could point elsewhere.
    Kind::remove(db_, static_cast<std::uint32_t>(at));
    fillMembers<Kind>(list);
}

} // namespace goalvane
