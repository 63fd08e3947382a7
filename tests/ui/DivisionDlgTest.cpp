// The division dialog: its criteria lists, rank and places, and the commands of its fields and
// officials (with the field and official dialogs they open).

#include <algorithm>

#include "AccessibleTree.h"
#include "DefineTestSupport.h"
#include "MainDlgFixture.h"

#include "ui/define/DivisionDlg.h"
#include "ui/define/FieldDlg.h"
#include "ui/define/OfficialDlg.h"

#include <QColorDialog>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Each character is one sort key and the first character is the first key. 127 is the team name,
// 65 the total team points and 11 the home goals for.
std::string criteriaOf(const DivisionRecord& division) {
    return std::string(textOf(division.criteria));
}

class DivisionDlgTest : public ::testing::Test {
protected:
    DivisionDlgTest() {
        defineLeague(db, "County League");
        premier = defineDivision(db, "Premier Division", 2, 3, 500);
    }

    // Reads by index until getField() reports that there is no further record. The result is in
    // stored order, which can differ from the sorted list box, and each call returns a new vector.
    std::vector<FieldRecord> fields() {
        std::vector<FieldRecord> out;
        FieldRecord field;
        for (std::uint32_t i = 0; db.getField(i, field); ++i) out.push_back(field);
        return out;
    }
    // Works like fields(): stored order, ending at the first index that cannot be read.
    std::vector<OfficialRecord> officials() {
        std::vector<OfficialRecord> out;
        OfficialRecord official;
        for (std::uint32_t i = 0; db.getOfficial(i, official); ++i) out.push_back(official);
        return out;
    }

    DataOps db;
    DivisionRecord premier;
};

} // namespace

TEST_F(DivisionDlgTest, ADivisionWithoutCriteriaStartsSortedByName) {
    DivisionRecord division{};
    setText(division.name, "<< New Division >>>");
    DivisionDlg dialog(db, division, nullptr);
    dialog.show();
    saveScreenshot(dialog, QStringLiteral("divisiondlg_new"));
    test::expectDrawnTextsHeard(dialog);
    EXPECT_EQ(listLines(dialog, DivisionDlg::SetList), QStringList{QStringLiteral("Team Name")});
    const QStringList available = listLines(dialog, DivisionDlg::Available);
    EXPECT_EQ(available.size(), 13);
    EXPECT_FALSE(available.contains(QStringLiteral("Team Name")));
    EXPECT_EQ(available.front(), QStringLiteral("Team Points"));
    EXPECT_TRUE(controlOf<QRadioButton>(dialog, DivisionDlg::TotalRadio)->isChecked());
    EXPECT_EQ(controlOf<QLabel>(dialog, DivisionDlg::RankText)->text(), QStringLiteral("0.0"));
}

TEST_F(DivisionDlgTest, CriteriaMoveBetweenTheListsOnEachSide) {
    DivisionRecord division{};
    DivisionDlg dialog(db, division, nullptr);
    dialog.show();
    controlOf<QLineEdit>(dialog, DivisionDlg::NameEdit)->setText(QStringLiteral("North"));

    // Total "Team Points" by "-->", then Home "Goals For" by a double click: the side radio keeps
    // the name typed but not yet confirmed.
    selectLine(dialog, DivisionDlg::Available, QStringLiteral("Team Points"));
    dialog.command(DivisionDlg::AddCriterion);
    // Changes the side whose criteria are on offer. "Team Points" was taken for Total only, so it
    // must still be available for Home.
    controlOf<QRadioButton>(dialog, DivisionDlg::HomeRadio)->click();
    EXPECT_EQ(dialog.side(), CriterionSide::Home);
    EXPECT_EQ(controlOf<QLineEdit>(dialog, DivisionDlg::NameEdit)->text(), QStringLiteral("North"));
    const QStringList home = listLines(dialog, DivisionDlg::Available);
    EXPECT_EQ(home.size(), 13); // "Team Name" is set; the Home criteria are all on offer
    EXPECT_TRUE(home.contains(QStringLiteral("Team Points")));
    auto* available = controlOf<QListWidget>(dialog, DivisionDlg::Available);
    QListWidgetItem* goalsFor = available->findItems(QStringLiteral("Goals For"), Qt::MatchExactly).front();
    available->setCurrentItem(goalsFor);
    // A real double click makes the item current before the signal arrives, so the test sets the
    // current item and then emits the signal.
    Q_EMIT available->itemDoubleClicked(goalsFor);
    EXPECT_EQ(listLines(dialog, DivisionDlg::SetList),
              (QStringList{QStringLiteral("Team Name"), QStringLiteral("Total: Team Points"),
                           QStringLiteral("Home: Goals For")}));
    // New criteria go to the end: the team name the dialog started with, then the total points,
    // then the home goals.
    EXPECT_EQ(criteriaOf(division), std::string({char(127), char(65), char(11)}));
    // The typed name has reached the record by now, although Return was not pressed.
    EXPECT_EQ(textOf(division.name), "North");
    saveScreenshot(dialog, QStringLiteral("divisiondlg_criteria"));

    // Removing the first makes the second the first sort key; "Team Name" is offered again.
    selectLine(dialog, DivisionDlg::SetList, QStringLiteral("Team Name"));
    dialog.command(DivisionDlg::RemoveCriterion);
    // The remaining keys move up and keep their order.
    EXPECT_EQ(criteriaOf(division), std::string({char(65), char(11)}));
    EXPECT_EQ(listLines(dialog, DivisionDlg::Available).front(), QStringLiteral("Team Name"));

    // Nothing selected: 523, nothing changes.
    for (int id : {int(DivisionDlg::AddCriterion), int(DivisionDlg::RemoveCriterion)}) {
        // Adding looks at the available list and removing at the set list, so the selection is
        // cleared in the list that belongs to the button under test.
        controlOf<QListWidget>(dialog, id == DivisionDlg::AddCriterion ? DivisionDlg::Available
                                                                       : DivisionDlg::SetList)
            ->setCurrentItem(nullptr);
        QString shown;
        answerNextMessage(QMessageBox::Ok, &shown);
        dialog.command(id);
        EXPECT_EQ(shown, QStringLiteral(
                             "Information (#523)|Please highlight an item in the listbox and try again!"));
    }
    // Neither refused command may have touched the record.
    EXPECT_EQ(criteriaOf(division), std::string({char(65), char(11)}));
}

TEST_F(DivisionDlgTest, ANinthCriterionIsRefused) {
    DivisionRecord division{};
    // Eight keys, 65 to 72, fill the record. "Goals For" is not among them, since the next step
    // can still find it among the available criteria.
    setText(division.criteria,
            std::string({char(65), char(66), char(67), char(68), char(69), char(70), char(71), char(72)}));
    DivisionDlg dialog(db, division, nullptr);
    selectLine(dialog, DivisionDlg::Available, QStringLiteral("Goals For"));
    QString shown;
    answerNextMessage(QMessageBox::Ok, &shown);
    dialog.command(DivisionDlg::AddCriterion);
    EXPECT_EQ(shown,
              QStringLiteral(
                  "Information (#522)|The maximum number of sort options have already been configured!"));
    // The refusal has to hold in both places: no ninth character in the record and no ninth line
    // in the list.
    EXPECT_EQ(criteriaOf(division).size(), 8u);
    EXPECT_EQ(listLines(dialog, DivisionDlg::SetList).size(), 8);
}

TEST_F(DivisionDlgTest, ReturnAsksAboutSortingByNameAloneAndRefusesNoOrder) {
    // With no criteria in the record the dialog starts with the team name alone, which is the case
    // that Return asks about.
    DivisionRecord division{};
    DivisionDlg dialog(db, division, nullptr);
    dialog.show();
    controlOf<QLineEdit>(dialog, DivisionDlg::NameEdit)->setText(QStringLiteral("Typed"));

    QString shown;
    answerNextMessage(QMessageBox::No, &shown);
    dialog.command(DivisionDlg::ReturnButton);
    EXPECT_EQ(shown,
              QStringLiteral("Confirm (#1017)|The division sorting criteria is to sort only by team name. "
                             "Are you sure this is correct?"));
    EXPECT_TRUE(dialog.isVisible());
    // After No the typed name remains in the edit but has not reached the record, so a refused
    // Return has no effect on the name.
    EXPECT_EQ(controlOf<QLineEdit>(dialog, DivisionDlg::NameEdit)->text(), QStringLiteral("Typed"));
    EXPECT_EQ(textOf(division.name), "");

    selectLine(dialog, DivisionDlg::SetList, QStringLiteral("Team Name"));
    // Takes away the only key. An empty order is refused with a warning, where sorting by name
    // alone can be confirmed.
    dialog.command(DivisionDlg::RemoveCriterion);
    answerNextMessage(QMessageBox::Ok, &shown);
    dialog.command(DivisionDlg::ReturnButton);
    EXPECT_EQ(shown,
              QStringLiteral("Warning (#2005)|The division sorting order has not been configured. You must "
                             "set at least one sorting order!"));
    EXPECT_TRUE(dialog.isVisible());

    // With the team name back the question returns; this time Yes closes the dialog and stores the
    // name.
    selectLine(dialog, DivisionDlg::Available, QStringLiteral("Team Name"));
    dialog.command(DivisionDlg::AddCriterion);
    answerNextMessage(QMessageBox::Yes);
    dialog.command(DivisionDlg::ReturnButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(textOf(division.name), "Typed");
}

TEST_F(DivisionDlgTest, PlacesKeepEightBitsEachAndTheRankStepsAsTheBarAsks) {
    // Works on a copy, with places and rank reset to known values. Rank 20 must appear as "2.0".
    DivisionRecord division = premier;
    division.places = 0;
    division.rank = 20;
    {
        // The inner block destroys this dialog before the checks on the record and before a second
        // dialog opens on the same record.
        DivisionDlg dialog(db, division, nullptr);
        dialog.show();
        controlOf<QLineEdit>(dialog, DivisionDlg::PromotionEdit)->setText(QStringLiteral("2"));
        controlOf<QLineEdit>(dialog, DivisionDlg::DemotionEdit)->setText(QStringLiteral("3"));

        auto* bar = controlOf<QScrollBar>(dialog, DivisionDlg::RankBar);
        auto* text = controlOf<QLabel>(dialog, DivisionDlg::RankText);
        EXPECT_EQ(text->text(), QStringLiteral("2.0"));
        // A single step is 1 and a page step 50, kept within 0 to 1000. From 20 a page down would
        // reach -30 and stops at 0; from 980 a page up would reach 1030 and stops at 1000.
        const struct {
            QAbstractSlider::SliderAction action;
            int from, to;
        } steps[] = {{QAbstractSlider::SliderPageStepSub, 20, 0},
                     {QAbstractSlider::SliderSingleStepSub, 0, 0},
                     {QAbstractSlider::SliderPageStepAdd, 980, 1000},
                     {QAbstractSlider::SliderSingleStepAdd, 1000, 1000},
                     {QAbstractSlider::SliderSingleStepSub, 1000, 999},
                     {QAbstractSlider::SliderPageStepAdd, 100, 150}};
        for (const auto& step : steps) {
            bar->setValue(step.from);
            // triggerAction() does what a click on the bar's arrows or trough would do, so the
            // dialog's own step handling runs; setValue() alone would only place the bar.
            bar->triggerAction(step.action);
            EXPECT_EQ(bar->value(), step.to) << step.action << " from " << step.from;
            EXPECT_EQ(text->text(), QString::number(step.to / 10.0, 'f', 1));
        }

        // The thumb dragged to the middle: nothing while it moves, its place once released.
        bar->setSliderDown(true);
        bar->setSliderPosition(500);
        // Still the value of the last step, 150, because the label follows the bar's value and
        // that does not change until the thumb is released.
        EXPECT_EQ(text->text(), QStringLiteral("15.0"));
        bar->setSliderDown(false);
        EXPECT_EQ(text->text(), QStringLiteral("50.0"));

        dialog.command(DivisionDlg::ReturnButton);
        EXPECT_EQ(dialog.result(), 1);
    }
    // Promotion is the high byte and demotion the low byte: 2 * 256 + 3 is 0x0203.
    EXPECT_EQ(int(division.places), 0x0203);
    EXPECT_EQ(int(division.rank), 500);
    // A second dialog on the same record shows that the packed places and the rank are also read
    // back correctly.
    DivisionDlg again(db, division, nullptr);
    EXPECT_EQ(controlOf<QLineEdit>(again, DivisionDlg::PromotionEdit)->text(), QStringLiteral("2"));
    EXPECT_EQ(controlOf<QLineEdit>(again, DivisionDlg::DemotionEdit)->text(), QStringLiteral("3"));
    EXPECT_EQ(controlOf<QLabel>(again, DivisionDlg::RankText)->text(), QStringLiteral("50.0"));

    // A place above 255 keeps its low eight bits.
    controlOf<QLineEdit>(again, DivisionDlg::PromotionEdit)->setText(QStringLiteral("258"));
    // Text that is not a number counts as 0. Together with 258, which is 0x102 and keeps only
    // 0x02, this gives 0x0200.
    controlOf<QLineEdit>(again, DivisionDlg::DemotionEdit)->setText(QStringLiteral("x"));
    again.command(DivisionDlg::ReturnButton);
    EXPECT_EQ(int(division.places), 0x0200);
}

TEST_F(DivisionDlgTest, ColoursAreChosenIntoTheRecord) {
    DivisionRecord division = premier;
    division.colourNormal = 0x000000;
    DivisionDlg dialog(db, division, nullptr);
    dialog.show();
    QColor offered;
    onNextModal<QColorDialog>([&offered](QColorDialog* chooser) {
        // Read before the new colour is set, so it records what the dialog offered: the black held
        // by the record.
        offered = chooser->currentColor();
        chooser->setCurrentColor(QColor(0x10, 0x20, 0x30));
        chooser->accept();
    });
    dialog.command(DivisionDlg::NormalColour);
    EXPECT_EQ(offered, QColor(Qt::black));
    // The first custom colour still holds the previous colour, which keeps it within reach after a
    // new one has been chosen.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::black));
    // Red is in the lowest byte and blue in the third, so red 0x10, green 0x20 and blue 0x30
    // become 0x302010.
    EXPECT_EQ(std::uint32_t(division.colourNormal), 0x302010u);

    // A rejected chooser must leave the colour from the first choice in place.
    onNextModal<QColorDialog>([](QColorDialog* chooser) { chooser->reject(); });
    dialog.command(DivisionDlg::NormalColour);
    EXPECT_EQ(std::uint32_t(division.colourNormal), 0x302010u);
}

// Field changes go to the database while the dialog is still open, without waiting for its Return.
// The checks therefore read the database through fields() as well as the list box.
TEST_F(DivisionDlgTest, FieldsAreAddedEditedAndDeletedAtOnce) {
    DivisionRecord division = premier;
    DivisionDlg dialog(db, division, nullptr);
    dialog.show();

    // A name of spaces is refused; a name is stored with its trailing blanks cut.
    QString shown;
    // Two dialogs follow one another here: the field dialog takes the blank name, then the error
    // box appears. Both answers are queued before the command.
    acceptNext<FieldDlg>(QStringLiteral("   "));
    answerNextMessage(QMessageBox::Ok, &shown);
    dialog.command(DivisionDlg::FieldAdd);
    EXPECT_EQ(shown, QStringLiteral("Error (#3016)|Zero length parameters are not allowed!"));
    EXPECT_TRUE(fields().empty());

    acceptNext<FieldDlg>(QStringLiteral("North Park  "), {FieldDlg::GlobalBox});
    dialog.command(DivisionDlg::FieldAdd);
    acceptNext<FieldDlg>(QStringLiteral("Abbey Lane"));
    dialog.command(DivisionDlg::FieldAdd);
    ASSERT_EQ(fields().size(), 2u);
    // The list is sorted by name: Abbey Lane comes first although North Park was added before it.
    EXPECT_EQ(listLines(dialog, DivisionDlg::FieldList),
              (QStringList{QStringLiteral("Abbey Lane"), QStringLiteral("North Park")}));
    // Kept in a variable because begin and end must come from the same vector, and fields()
    // returns a new one on each call. The search is by name, so it does not depend on the stored
    // order.
    const std::vector<FieldRecord> added = fields();
    const auto found = std::find_if(added.begin(), added.end(),
                                    [](const FieldRecord& field) { return textOf(field.name) == "North Park"; });
    ASSERT_NE(found, added.end());
    // A copy, so the id is at hand for looking the record up again after the name has changed.
    const FieldRecord north = *found;
    EXPECT_EQ(std::uint32_t(north.divisionId), std::uint32_t(premier.id));
    EXPECT_EQ(int(north.flags), FieldGlobal);
    saveScreenshot(dialog, QStringLiteral("divisiondlg_fields"));

    // Edit and delete need a selected line.
    for (int id : {int(DivisionDlg::FieldEdit), int(DivisionDlg::FieldDelete)}) {
        // Nothing has been selected since the two additions, so both commands are expected to stop
        // at the message without opening a dialog.
        answerNextMessage(QMessageBox::Ok, &shown);
        dialog.command(id);
        EXPECT_EQ(shown, QStringLiteral("Information (#519)|No field selected!"));
    }

    // A double click edits: the global box flips off, the name changes, the id stays.
    selectLine(dialog, DivisionDlg::FieldList, QStringLiteral("North Park"));
    auto* list = controlOf<QListWidget>(dialog, DivisionDlg::FieldList);
    // The box is clicked, not set: North Park was global, so this click turns the flag off.
    acceptNext<FieldDlg>(QStringLiteral("North Park Ground"), {FieldDlg::GlobalBox});
    Q_EMIT list->itemDoubleClicked(list->currentItem());
    FieldRecord edited;
    // findField() returns a position, so zero counts as found and only a negative result means
    // there is no such field.
    ASSERT_GE(db.findField(north.id, &edited), 0);
    EXPECT_EQ(textOf(edited.name), "North Park Ground");
    EXPECT_EQ(int(edited.flags), 0);

    // A cancelled edit stores nothing, though the box was clicked.
    onNextModal<FieldDlg>([](FieldDlg* d) {
        // FieldDlg changes its record as soon as the box is clicked, so the division dialog must
        // not store that record when the edit is cancelled.
        controlOf<QCheckBox>(*d, FieldDlg::GlobalBox)->click();
        d->command(808);
    });
    dialog.command(DivisionDlg::FieldEdit);
    // Read again from the database; the flags would be FieldGlobal if the cancelled click had been
    // stored.
    db.findField(north.id, &edited);
    EXPECT_EQ(int(edited.flags), 0);

    // Delete asks with the name in quotes; No keeps the field.
    selectLine(dialog, DivisionDlg::FieldList, QStringLiteral("Abbey Lane"));
    answerNextMessage(QMessageBox::No, &shown);
    dialog.command(DivisionDlg::FieldDelete);
    EXPECT_EQ(shown, QStringLiteral("Confirm (#1016)|Are you sure you wish to delete 'Abbey Lane'?"));
    // The question alone deletes nothing; both fields must still be stored after No.
    EXPECT_EQ(fields().size(), 2u);
    answerNextMessage(QMessageBox::Yes);
    dialog.command(DivisionDlg::FieldDelete);
    EXPECT_EQ(listLines(dialog, DivisionDlg::FieldList), QStringList{QStringLiteral("North Park Ground")});
    EXPECT_EQ(fields().size(), 1u);
    // Once the confirmation has closed and the field is gone, the dialog and its name edit must
    // accept input again.
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_TRUE(controlOf<QLineEdit>(dialog, DivisionDlg::NameEdit)->isEnabled());
}

TEST_F(DivisionDlgTest, OfficialsCarryTheirDutiesAndAreDeletedOnConfirmation) {
    DivisionRecord division = premier;
    DivisionDlg dialog(db, division, nullptr);
    dialog.show();
    // Lee is added first on purpose: the stored order is then Lee, Ann, while the sorted list
    // shows Ann, Lee.
    acceptNext<OfficialDlg>(QStringLiteral("Lee Second"), {OfficialDlg::Linesman2Box});
    dialog.command(DivisionDlg::OfficialAdd);
    acceptNext<OfficialDlg>(QStringLiteral("Ann Referee"), {OfficialDlg::RefereeBox, OfficialDlg::GlobalBox});
    dialog.command(DivisionDlg::OfficialAdd);
    ASSERT_EQ(officials().size(), 2u);
    EXPECT_EQ(int(officials()[0].flags), OfficialLinesman2);
    // Each ticked box adds its own bit, so referee and global are combined in a single value.
    EXPECT_EQ(int(officials()[1].flags), OfficialReferee | OfficialGlobal);
    EXPECT_EQ(std::uint32_t(officials()[1].divisionId), std::uint32_t(premier.id));
    EXPECT_EQ(listLines(dialog, DivisionDlg::OfficialList),
              (QStringList{QStringLiteral("Ann Referee"), QStringLiteral("Lee Second")}));

    // The official dialog shows each duty from its flag bit.
    selectLine(dialog, DivisionDlg::OfficialList, QStringLiteral("Ann Referee"));
    // The starting values are the opposite of the expected ones, so the checks fail if the handler
    // does not run.
    bool referee = false, linesman = true, global = false;
    onNextModal<OfficialDlg>([&](OfficialDlg* d) {
        saveScreenshot(*d, QStringLiteral("officialdlg"));
        referee = controlOf<QCheckBox>(*d, OfficialDlg::RefereeBox)->isChecked();
        linesman = controlOf<QCheckBox>(*d, OfficialDlg::Linesman1Box)->isChecked();
        global = controlOf<QCheckBox>(*d, OfficialDlg::GlobalBox)->isChecked();
        // Leaves by cancelling, so the flags seen here are not written back and Ann is still
        // stored for the deletion that follows.
        d->command(808);
    });
    dialog.command(DivisionDlg::OfficialEdit);
    EXPECT_TRUE(referee);
    EXPECT_FALSE(linesman);
    EXPECT_TRUE(global);

    QString shown;
    // Ann's line is still selected after the cancelled edit, so Delete applies to her. Unlike the
    // question for a field, this one does not contain the name.
    answerNextMessage(QMessageBox::Yes, &shown);
    dialog.command(DivisionDlg::OfficialDelete);
    EXPECT_EQ(shown, QStringLiteral("Confirm (#1019)|Are you sure you want to DELETE this official?"));
    ASSERT_EQ(officials().size(), 1u);
    EXPECT_EQ(textOf(officials()[0].name), "Lee Second");

    // The selection is cleared explicitly, so the result does not depend on which line is current
    // after a deletion.
    controlOf<QListWidget>(dialog, DivisionDlg::OfficialList)->setCurrentItem(nullptr);
    answerNextMessage(QMessageBox::Ok, &shown);
    dialog.command(DivisionDlg::OfficialDelete);
    EXPECT_EQ(shown, QStringLiteral("Information (#521)|No official selected!"));
}

TEST_F(DivisionDlgTest, ATeamsHomeFieldIsNeverListed) {
    FieldRecord home{};
    setText(home.name, "Riverside");
    home.divisionId = premier.id;
    ASSERT_TRUE(db.saveField(home));
    FieldRecord other{};
    setText(other.name, "Elsewhere");
    other.divisionId = premier.id + 1000; // another division's
    ASSERT_TRUE(db.saveField(other));
    TeamRecord team;
    db.findTeam(defineTeam(db, premier, "Harbour Town"), team);
    team.homeField = home.id;
    ASSERT_TRUE(db.saveTeam(team));

    DivisionRecord division = premier;
    DivisionDlg dialog(db, division, nullptr);
    EXPECT_TRUE(listLines(dialog, DivisionDlg::FieldList).isEmpty());
    FieldRecord stored;
    db.findField(home.id, &stored);
    EXPECT_EQ(int(stored.flags), FieldHomeOfTeam);
}

// The dialog edits the caller's record directly, but in two ways: the global box writes its flag
// at the click, while the name is copied only on accept. A caller that allows cancelling must
// therefore keep or discard the record itself.
TEST(FieldDlg, ShowsTheFieldAndTakesTheNameOnAccept) {
    FieldRecord field{};
    setText(field.name, "North Park");
    field.flags = FieldGlobal;
    FieldDlg dialog(field, nullptr);
    dialog.show();
    saveScreenshot(dialog, QStringLiteral("fielddlg"));
    EXPECT_EQ(controlOf<QLineEdit>(dialog, 803)->text(), QStringLiteral("North Park"));
    EXPECT_TRUE(controlOf<QCheckBox>(dialog, FieldDlg::GlobalBox)->isChecked());
    controlOf<QLineEdit>(dialog, 803)->setText(QStringLiteral("South Park"));
    controlOf<QCheckBox>(dialog, FieldDlg::GlobalBox)->click();
    EXPECT_EQ(int(field.flags), 0); // at once
    // The new name is still only in the edit at this point; command 802 accepts the dialog and
    // copies it.
    EXPECT_EQ(textOf(field.name), "North Park");
    dialog.command(802);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(textOf(field.name), "South Park");
}
