// The team dialog: its two statistics pages, its division and its home field.

#include "AccessibleTree.h"
#include "MainDlgFixture.h"

#include "ui/define/TeamDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace goalvane;
using namespace goalvane::test;

namespace {

class TeamDlgTest : public ::testing::Test {
protected:
    TeamDlgTest() {
        defineLeague(db, "County League");
        premier = defineDivision(db, "Premier Division", 2, 3, 900);
        first = defineDivision(db, "First Division", 1, 1, 400);
        // The second division's own order, so that a move shows.
        const std::uint8_t criteria[] = {Criterion::TeamName, 0};
        std::memcpy(first.criteria, criteria, sizeof criteria);
        db.saveDivision(first);
        db.selectDivision(premier.id);
    }

    // A new team as the main window prepares one.
    TeamRecord newTeam() const {
        // Value-initialised, so the statistics are zero and there is no home field. Rank and
        // criteria are copies of the division's, which is why a change of division has to renew
        // them in the team too.
        TeamRecord team{};
        setText(team.name, "<< New Team >>>");
        team.divisionId = premier.id;
        team.rank = premier.rank;
        std::memcpy(team.criteria, premier.criteria, sizeof team.criteria);
        return team;
    }

    QLineEdit* edit(TeamDlg& dialog, int id) { return controlOf<QLineEdit>(dialog, id); }
    // An item has one home and one away edit, found through these tables. Both statistics pages
    // use the same edits, so the values read depend on the current page.
    QLineEdit* home(TeamDlg& dialog, int item) { return edit(dialog, TeamDlg::kHomeEdits[item]); }
    QLineEdit* away(TeamDlg& dialog, int item) { return edit(dialog, TeamDlg::kAwayEdits[item]); }

    std::size_t fieldCount() { return db.fieldCount(); }

    DataOps db;
    DivisionRecord premier;
    DivisionRecord first;
};

} // namespace

TEST_F(TeamDlgTest, ANewTeamShowsLastSeasonWithZeroesAndNoHomeField) {
    TeamRecord team = newTeam();
    TeamDlg dialog(db, team, nullptr);
    dialog.show();
    saveScreenshot(dialog, QStringLiteral("teamdlg"));
    test::expectDrawnTextsHeard(dialog);
    EXPECT_EQ(dialog.page(), 0);
    EXPECT_TRUE(controlOf<QRadioButton>(dialog, TeamDlg::LastSeasonRadio)->isChecked());
    EXPECT_EQ(edit(dialog, TeamDlg::NameEdit)->text(), QStringLiteral("<< New Team >>>"));
    for (int item = 0; item < TeamDlg::kItems; ++item) {
        const QString zero = item == TeamDlg::PoolsPoints ? QStringLiteral("0.0") : QStringLiteral("0");
        EXPECT_EQ(home(dialog, item)->text(), zero) << item;
        EXPECT_EQ(away(dialog, item)->text(), zero) << item;
    }
    EXPECT_EQ(edit(dialog, TeamDlg::HomeFieldEdit)->text(), QString());
    EXPECT_FALSE(controlOf<QCheckBox>(dialog, TeamDlg::GlobalBox)->isChecked());
    auto* division = controlOf<QComboBox>(dialog, TeamDlg::DivisionCombo);
    ASSERT_EQ(division->count(), 2);
    EXPECT_EQ(division->currentText(), QStringLiteral("Premier Division"));
}

TEST_F(TeamDlgTest, EachPageKeepsWhatWasTypedOnIt) {
    TeamRecord team = newTeam();
    {
        TeamDlg dialog(db, team, nullptr);
        dialog.show();
        // One example of each kind of input: a whole number, a decimal, a negative number, and
        // text that is no number and ends up as 0.
        home(dialog, TeamDlg::TeamPoints)->setText(QStringLiteral("12"));
        away(dialog, TeamDlg::PoolsPoints)->setText(QStringLiteral("2.5"));
        home(dialog, TeamDlg::GoalsAgainst)->setText(QStringLiteral("-3"));
        away(dialog, TeamDlg::Won)->setText(QStringLiteral("many"));

        // The edits are reused for the second page, so the 12 just typed must give way to the
        // offsets' 0 and come back with the first page.
        controlOf<QRadioButton>(dialog, TeamDlg::OffsetsRadio)->click();
        EXPECT_EQ(dialog.page(), 1);
        EXPECT_EQ(home(dialog, TeamDlg::TeamPoints)->text(), QStringLiteral("0"));
        home(dialog, TeamDlg::Played)->setText(QStringLiteral("4"));
        saveScreenshot(dialog, QStringLiteral("teamdlg_offsets"));
        // The radio button's command switches the page just as the click above does.
        dialog.command(TeamDlg::LastSeasonRadio);
        EXPECT_EQ(home(dialog, TeamDlg::TeamPoints)->text(), QStringLiteral("12"));
        EXPECT_EQ(away(dialog, TeamDlg::PoolsPoints)->text(), QStringLiteral("2.5"));
        dialog.command(TeamDlg::OffsetsRadio);
        EXPECT_EQ(home(dialog, TeamDlg::Played)->text(), QStringLiteral("4"));
        dialog.command(TeamDlg::ReturnButton);
        EXPECT_EQ(dialog.result(), 1);
    }
    // Team points and pools points are stored in tenths: 12 becomes 120 and 2.5 becomes 25. The
    // goals and the matches won are stored as typed.
    EXPECT_EQ(int(team.lastSeason.home.teamPoints), 120);
    EXPECT_EQ(int(team.lastSeason.away.poolsPoints), 25);
    EXPECT_EQ(int(team.lastSeason.home.goalsAgainst), -3);
    EXPECT_EQ(int(team.lastSeason.away.won), 0);
    EXPECT_EQ(int(team.offsets.home.played), 4);
    // The two pages write to lastSeason and offsets; the current season's figures must stay as
    // they were.
    EXPECT_EQ(int(team.current.home.played), 0);

    // Not shown on purpose: the edits are already filled once the dialog is constructed. Showing
    // 12 again proves that the tenths are converted back.
    TeamDlg again(db, team, nullptr);
    EXPECT_EQ(home(again, TeamDlg::TeamPoints)->text(), QStringLiteral("12"));
    EXPECT_EQ(away(again, TeamDlg::PoolsPoints)->text(), QStringLiteral("2.5"));
}

TEST_F(TeamDlgTest, AnotherDivisionChosenMovesTheTeamWhenItIsStored) {
    TeamRecord team;
    ASSERT_TRUE(db.findTeam(defineTeam(db, premier, "Harbour Town"), team));
    {
        TeamDlg dialog(db, team, nullptr);
        controlOf<QComboBox>(dialog, TeamDlg::DivisionCombo)->setCurrentIndex(1);
        dialog.command(TeamDlg::ReturnButton);
    }
    EXPECT_EQ(std::uint32_t(team.divisionId), std::uint32_t(first.id));
    EXPECT_EQ(int(team.rank), 400);
    EXPECT_EQ(std::string(textOf(team.criteria)), std::string(1, char(Criterion::TeamName)));
    ASSERT_TRUE(db.saveTeam(team));
    EXPECT_EQ(db.teamCount(), 0u);
    db.selectDivision(first.id);
    EXPECT_EQ(db.teamCount(), 1u);
}

TEST_F(TeamDlgTest, TheHomeFieldIsStoredAtEachCommitAndDeletedWhenCleared) {
    TeamRecord team = newTeam();
    {
        TeamDlg dialog(db, team, nullptr);
        edit(dialog, TeamDlg::HomeFieldEdit)->setText(QStringLiteral("Harbour Park"));
        controlOf<QCheckBox>(dialog, TeamDlg::GlobalBox)->click();
        // A page switch stores it already, even if the dialog is cancelled then.
        dialog.command(TeamDlg::OffsetsRadio);
        EXPECT_EQ(fieldCount(), 1u);
        dialog.command(TeamDlg::CancelButton);
    }
    // Cancelling takes back neither the field record nor the team's reference to it, so the id is
    // set although the dialog was cancelled.
    ASSERT_NE(std::uint32_t(team.homeField), 0u);
    FieldRecord field;
    ASSERT_GE(db.findField(team.homeField, &field), 0);
    EXPECT_EQ(textOf(field.name), "Harbour Park");
    // The flags are 0x300 with the box ticked and 0x200 after it is cleared further down, so the
    // box accounts for 0x100.
    EXPECT_EQ(int(field.flags), 0x300);
    EXPECT_EQ(std::uint32_t(field.divisionId), std::uint32_t(premier.id));

    // Reopened: the field shows; renamed it is the same record.
    {
        TeamDlg dialog(db, team, nullptr);
        EXPECT_EQ(edit(dialog, TeamDlg::HomeFieldEdit)->text(), QStringLiteral("Harbour Park"));
        EXPECT_TRUE(controlOf<QCheckBox>(dialog, TeamDlg::GlobalBox)->isChecked());
        // Text and box are both changed, and the count of one field afterwards shows that the
        // record was rewritten instead of a second one being added.
        edit(dialog, TeamDlg::HomeFieldEdit)->setText(QStringLiteral("Quay Stadium"));
        controlOf<QCheckBox>(dialog, TeamDlg::GlobalBox)->click();
        dialog.command(TeamDlg::ReturnButton);
    }
    // Kept aside because clearing the field sets team.homeField to 0, and the lookup afterwards
    // still needs the old id.
    const std::uint32_t id = team.homeField;
    ASSERT_GE(db.findField(id, &field), 0);
    EXPECT_EQ(textOf(field.name), "Quay Stadium");
    EXPECT_EQ(int(field.flags), 0x200);
    EXPECT_EQ(fieldCount(), 1u);

    // Another team's home field is never touched by this one's.
    FieldRecord neighbour{};
    setText(neighbour.name, "Neighbour Ground");
    neighbour.flags = FieldHomeOfTeam;
    // Saving gives the neighbour its id. There are two fields now, so the final count of one means
    // that exactly the cleared one was deleted.
    ASSERT_TRUE(db.saveField(neighbour));
    {
        TeamDlg dialog(db, team, nullptr);
        edit(dialog, TeamDlg::HomeFieldEdit)->clear();
        dialog.command(TeamDlg::ReturnButton);
    }
    EXPECT_EQ(std::uint32_t(team.homeField), 0u);
    // A negative result means that no field has this id.
    EXPECT_LT(db.findField(id), 0);
    EXPECT_GE(db.findField(neighbour.id), 0);
    EXPECT_EQ(fieldCount(), 1u);
}

TEST_F(TeamDlgTest, ColoursAreChosenIntoTheTeam) {
    TeamRecord team = newTeam();
    // Grey at the start, so that the change to red shows. Pure red is stored as 0x0000FF because
    // red is the lowest byte, and it lands in the caller's record without the dialog being ended
    // or the team saved.
    team.colourDisable = 0x808080;
    TeamDlg dialog(db, team, nullptr);
    onNextModal<QColorDialog>([](QColorDialog* chooser) {
        chooser->setCurrentColor(QColor(0xFF, 0, 0));
        chooser->accept();
    });
    dialog.command(TeamDlg::DisableColour);
    EXPECT_EQ(std::uint32_t(team.colourDisable), 0x0000FFu);
}

// A blank name is refused with 3016, a name exchange files cannot carry with 3019, and the
// dialog stays open; a name another team of the league has is asked about once, and kept only on
// Yes.
TEST_F(TeamDlgTest, ABlankNameIsRefusedAndAnotherTeamsNameIsKeptOnlyWhenConfirmed) {
    defineTeam(db, first, "Ashford Town");
    const struct {
        const char* name;
        QMessageBox::StandardButton answer; // NoButton: no message expected
        const char* message;
        bool ends;
    } cases[] = {
        {"   ", QMessageBox::Ok, "Error (#3016)|Zero length parameters are not allowed!", false},
        {"Ashford Town", QMessageBox::No,
         "Confirm (#1020)|Another team of this league is already named 'Ashford Town'. Do you wish to keep this "
         "name?",
         false},
        {"Ashford Town ", QMessageBox::Yes, "", true}, // trailing blanks make no other name
        {"Bramley Athletic", QMessageBox::NoButton, "", true},
        {"Alpha:Beta", QMessageBox::Ok,
         "Error (#3019)|This name holds \":\", the separator of exchange files. Please choose another!", false},
    };
    for (const auto& c : cases) {
        TeamRecord team = newTeam();
        TeamDlg dialog(db, team, nullptr);
        dialog.show();
        edit(dialog, TeamDlg::NameEdit)->setText(QString::fromLatin1(c.name));
        QString shown;
        if (c.answer != QMessageBox::NoButton) answerNextMessage(c.answer, &shown);
        dialog.command(TeamDlg::ReturnButton);
        // The name is selected as the refusal returns (what the window manager does with
        // activation afterwards is not the dialog's).
        const QString selected = edit(dialog, TeamDlg::NameEdit)->selectedText();
        if (*c.message) { EXPECT_EQ(shown, QString::fromLatin1(c.message)) << c.name; }
        EXPECT_EQ(dialog.isVisible(), !c.ends) << c.name;
        if (c.ends) EXPECT_EQ(dialog.result(), 1) << c.name;
        else EXPECT_EQ(selected, QString::fromLatin1(c.name)) << c.name;
    }
}

TEST_F(TeamDlgTest, EditingATeamKeepsItsOwnNameWithoutAsking) {
    TeamRecord team = newTeam();
    setText(team.name, "Castleton Rovers");
    // Saved first, so that the league already holds this name under the team's own id. The check
    // for other teams must leave that record out.
    ASSERT_TRUE(db.saveTeam(team));
    TeamDlg dialog(db, team, nullptr);
    dialog.show();
    dialog.command(TeamDlg::ReturnButton); // a message box here would block the test
    EXPECT_EQ(dialog.result(), 1);
}
