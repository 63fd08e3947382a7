// The fixtures dialog on screen: pixel clicks in the fixture list, double-clicks in the picker
// list, the buttons by control id, and what the user sees after each.

#include "AccessibleTree.h"
#include "DrawnText.h"
#include "FixtureLeague.h"

#include "base/SettingsFile.h"
#include "store/Clock.h"
#include "ui/exchange/ClipDlg.h"
#include "ui/fixtures/FixtureDateList.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/CalendarDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QRadioButton>

using namespace goalvane;
using namespace goalvane::test;

namespace {

class FixtureDlgTest : public ::testing::Test {
protected:
    FixtureDlgTest() : settings(dir.path().toStdString() + "/gvane32.ini"), league(buildFixtureLeague(db)) {
        // All three colour bytes are equal, so their order does not matter here.
        db.setColour(ColourListBack, 0xF0F0F0);
    }

    // The dialog as the main window opens it, on date, without the calendar.
    FixtureDlg& open(PackedDate date = kMatchDay) {
        dlg = std::make_unique<FixtureDlg>(db, settings, nullptr);
        dlg->initialise();
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        // The pixel checks look at what the rows draw: no focus frame across them, as before any
        // key (the window shows it from the start otherwise).
        dlg->setAttribute(Qt::WA_KeyboardFocusChange, false);
        dlg->setFixtureDate(date);
        return *dlg;
    }

    QWidget* viewport() const { return dlg->fixtureList()->viewport(); }
    QPoint at(int row, int x) const {
        const QRect rect = dlg->fixtureList()->visualItemRect(dlg->fixtureList()->item(row));
        return {rect.left() + x, rect.top() + 8};
    }
    void click(int row, int x, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(viewport(), button, {}, at(row, x));
    }
    // A double-click as the system delivers it: a click, then the double-click of the second one.
    void doubleClick(int row, int x, Qt::MouseButton button = Qt::LeftButton) {
        // Both the plain click and the double-click event reach the list, which is why one
        // double-click counts as two steps in the status test. The position is worked out again
        // for each event, in case the first one moved the row.
        click(row, x, button);
        QTest::mouseDClick(viewport(), button, {}, at(row, x));
        QTest::mouseRelease(viewport(), button, {}, at(row, x));
    }
    // Finds the entry by name and double-clicks its row, relying on pickerEntries() and the rows
    // of the picker having the same order.
    void pickEntry(const std::string& name) {
        OwnerDrawList* picker = dlg->pickerList();
        const auto& entries = dlg->pickerEntries();
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const PickerEntry& e) { return e.name == name; });
        // A failed ASSERT leaves only this helper, not the test that called it. It still keeps the
        // end iterator from being used as a row.
        ASSERT_NE(it, entries.end()) << name;
        // Worked out once, before the first click, so all three events hit the same spot even if
        // the list is rebuilt in between.
        const QPoint pos = picker->visualItemRect(picker->item(int(it - entries.begin()))).center();
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(picker->viewport(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(picker->viewport(), Qt::LeftButton, {}, pos);
    }
    bool pickerHas(const std::string& name) const {
        const auto& entries = dlg->pickerEntries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const PickerEntry& e) { return e.name == name; });
    }
    // Gives a copy read from db at the moment of the call. Call it again after each action;
    // changing the copy does not change the stored record.
    FixtureRecord fixture(std::uint32_t position) { return fixtureAt(db, dlg->fixtureDate(), position); }
    int selectedRow() const {
        // A list can have a current row that is not selected. Only a row that is both counts here,
        // and -1 stands for neither case met.
        const int row = dlg->fixtureList()->currentRow();
        return row >= 0 && dlg->fixtureList()->item(row)->isSelected() ? row : -1;
    }
    // Whether anything but the row's background (inverted when selected) is drawn in columns
    // [left, right) of its first line.
    bool drawnIn(int row, int left, int right) {
        // Row coordinates are used directly as image pixels, which needs a device pixel ratio of
        // 1.
        const QImage image = viewport()->grab().toImage();
        const QRect rect = dlg->fixtureList()->visualItemRect(dlg->fixtureList()->item(row));
        // The background is sampled one pixel inside the corner of the row itself, so a selected
        // row is compared with its inverted colour. Nothing may be drawn at that pixel.
        const QColor back = image.pixelColor(rect.left() + 1, rect.top() + 1);
        for (int y = rect.top(); y < rect.top() + 16; ++y)
            for (int x = rect.left() + left; x < rect.left() + right; ++x)
                if (image.pixelColor(x, y) != back) return true;
        return false;
    }
    // Asking for the common base class lets this read the caption of push buttons, check boxes and
    // radio buttons alike.
    QString title(int id) const { return controlOf<QAbstractButton>(*dlg, id)->text(); }

    // Members are built in this order, and the constructor relies on it: settings takes its path
    // from dir, and league is filled in through db.
    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    FixtureLeague league;
    std::unique_ptr<FixtureDlg> dlg;
};

// Distances from the left edge of a row, each inside the column it names. The home score's 234 is
// the middle of 226 to 242, the range drawnIn is given for it, and the away score's 258 is the
// middle of 250 to 266.
constexpr int kStatusX = 60;
constexpr int kHomeScoreX = 234;
constexpr int kAwayScoreX = 258;
constexpr int kPoolsX = 9;

} // namespace

TEST_F(FixtureDlgTest, OpensOnTheDateWithItsFixturesAndTheDivisionsTeams) {
    setOptionWord(db, ShootOut);
    // After the teams come status, home goals, away goals, the pools tick and the round. So 1, 3,
    // 1, true is a fixture of status 1 with the score 3-1 and a pools tick.
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 3, 1, true);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 0, 0, 0, true);
    addFixture(db, kMatchDay, league.teams[4], league.teams[5], 2, 1, 1);
    // The shoot-out flag is not among the arguments of addFixture, so the record is read back,
    // changed and stored again at the same position.
    FixtureRecord shootOut = fixtureAt(db, kMatchDay, 2);
    shootOut.flags |= FixtureHomeWonShootOut;
    db.putFixture(kMatchDay, 2, shootOut);
    open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("August 16, 1997"));
    EXPECT_EQ(dlg->fixtureList()->count(), 3);
    EXPECT_EQ(dlg->fixtureList()->rowHeight(), 16);
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(fixture(1).couponNumber, 2); // numbered as the list opened
    EXPECT_EQ(controlOf<QGroupBox>(*dlg, FixtureDlg::PickerGroup)->title(),
              QStringLiteral("Premier Division"));
    EXPECT_EQ(title(FixtureDlg::PickerModeButton), QStringLiteral("Teams"));
    EXPECT_EQ(dlg->pickerEntries().size(), 6u);
    EXPECT_EQ(dlg->pickerList()->currentRow(), 0);
    // Without the MultiRound option none of the eight round buttons may show. Their ids follow one
    // another from FirstRoundButton.
    for (int round = 0; round < 8; ++round)
        EXPECT_FALSE(controlOf(*dlg, FixtureDlg::FirstRoundButton + round)->isVisible()) << round;
    EXPECT_TRUE(drawnIn(2, 223, 227));  // the home side's shoot-out bar
    EXPECT_FALSE(drawnIn(1, 226, 242)); // no score while not played
    saveScreenshot(*dlg, QStringLiteral("fixtures_dialog"));
}

TEST_F(FixtureDlgTest, AScreenReaderHearsEachFixtureByItsTeamsScoreStatusAndCouponAsItChanges) {
    setOptionWord(db, ShootOut);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 1, 0, 2, true);
    addFixture(db, kMatchDay, league.teams[0], league.teams[1]);
    addFixture(db, kMatchDay, league.teams[4], league.teams[5], 1, 1, 1);
    FixtureRecord shootOut = fixtureAt(db, kMatchDay, 2);
    shootOut.flags |= FixtureAwayWonShootOut;
    db.putFixture(kMatchDay, 2, shootOut);
    open();
    const QStringList expected = {
        QStringLiteral("Castleton Rovers 0-2 Dunmore United, Played, coupon 1, 15:00"),
        QStringLiteral("Ashford Town v Bramley Athletic, Not Played, 15:00"),
        QStringLiteral("Eastfield City 1-1 Fernhill Wanderers, Played, 15:00, away side won the shoot-out"),
    };
    EXPECT_EQ(accessibleRowNames(*dlg->fixtureList()), expected);
    expectDrawnTextsHeard(*dlg);
    EXPECT_EQ(accessibleRowNames(*dlg->pickerList()).value(0), QStringLiteral("Ashford Town, already playing this round"));

    click(1, kStatusX);
    EXPECT_EQ(accessibleRowNames(*dlg->fixtureList())[1],
              QStringLiteral("Ashford Town 0-0 Bramley Athletic, Played, 15:00"));
}

TEST_F(FixtureDlgTest, ALeftDoubleClickOnTheStatusAdvancesByTwoAndARightOneGoesBackByTwo) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1]);
    open();
    // Each click is one step. The left click takes 0 to 1, the double-click 1 to 3, the right
    // double-click 3 back to 1, and two right clicks go through 0 to 7.
    click(0, kStatusX);
    EXPECT_EQ(fixture(0).status, 1);
    doubleClick(0, kStatusX);
    EXPECT_EQ(fixture(0).status, 3);
    EXPECT_EQ(dlg->defaultStatus(), 3);
    doubleClick(0, kStatusX, Qt::RightButton);
    EXPECT_EQ(fixture(0).status, 1);
    click(0, kStatusX, Qt::RightButton);
    click(0, kStatusX, Qt::RightButton);
    EXPECT_EQ(fixture(0).status, 7); // down from 0 wraps
    EXPECT_TRUE(fixture(0).flags & FixtureChangedSinceExport);
    // A status change turns the result code into 1. Other tests here show that a pools tick, an
    // inserted fixture or a placed team leaves it at 2.
    EXPECT_EQ(dlg->resultCode(), 1);
}

TEST_F(FixtureDlgTest, StatusSevenToZeroHidesTheScoreWhichStaysInTheRecord) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 7, 2, 1);
    open();
    EXPECT_TRUE(drawnIn(0, 226, 242));
    click(0, kStatusX);
    EXPECT_EQ(fixture(0).status, 0);
    EXPECT_FALSE(drawnIn(0, 226, 242));
    EXPECT_FALSE(drawnIn(0, 250, 266));
    saveScreenshot(*dlg, QStringLiteral("fixtures_status_0_hides_score"));
    click(0, kHomeScoreX); // no score to change while not played
    EXPECT_EQ(fixture(0).homeGoals, 2);
    EXPECT_EQ(fixture(0).awayGoals, 1);
    click(0, kStatusX);
    EXPECT_TRUE(drawnIn(0, 226, 242));
    EXPECT_TRUE(drawnIn(0, 250, 266));
}

TEST_F(FixtureDlgTest, ScoreClicksStopAt99AndAt0) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 98, 1);
    open();
    // The first click takes 98 to 99 and the second changes nothing. In the same way the first
    // right click takes the away side from 1 to 0 and the second leaves it there, so neither end
    // wraps.
    click(0, kHomeScoreX);
    click(0, kHomeScoreX);
    click(0, kAwayScoreX, Qt::RightButton);
    click(0, kAwayScoreX, Qt::RightButton);
    EXPECT_EQ(fixture(0).homeGoals, 99);
    EXPECT_EQ(fixture(0).awayGoals, 0);
    // One step down from the upper bound gives 98 at once: the extra click at 99 was dropped, not
    // remembered.
    click(0, kHomeScoreX, Qt::RightButton);
    EXPECT_EQ(fixture(0).homeGoals, 98);
    saveScreenshot(*dlg, QStringLiteral("fixtures_score_bounds"));
}

TEST_F(FixtureDlgTest, ThePoolsTickOfTheSecondOfThreeRenumbersTheOthersAtOnce) {
    for (int k = 0; k < 3; ++k)
        addFixture(db, kMatchDay, league.teams[2 * k], league.teams[2 * k + 1], 0, 0, 0, true);
    open();
    EXPECT_EQ(fixture(2).couponNumber, 3);
    // Clears the tick of the second fixture. The numbers 1, 2, 3 become 1, 0, 2, where 0 means not
    // on the coupon and the ticked ones stay without a gap.
    click(1, kPoolsX);
    EXPECT_EQ(fixture(0).couponNumber, 1);
    EXPECT_EQ(fixture(1).couponNumber, 0);
    EXPECT_FALSE(fixture(1).flags & FixtureOnCoupon);
    EXPECT_EQ(fixture(2).couponNumber, 2);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(dlg->resultCode(), 2); // the pools tick is no result
    saveScreenshot(*dlg, QStringLiteral("fixtures_pools_renumbered"));
}

TEST_F(FixtureDlgTest, ATeamDoubleClickOnAFullListStartsANewLastFixture) {
    addFixture(db, kMatchDay, league.teams[1], league.teams[2]);
    addFixture(db, kMatchDay, league.teams[3], league.teams[4]);
    open();
    click(0, kStatusX);
    click(0, kStatusX); // the default status becomes 2
    // Both fixtures already have two teams, so the pick cannot fill a free place. It appends a
    // third fixture at position 2 with the team at home.
    pickEntry("Ashford Town");
    ASSERT_EQ(db.fixtureCount(kMatchDay), 3u);
    const FixtureRecord added = fixture(2);
    EXPECT_EQ(added.homeTeam, league.teams[0]);
    // Team id 0 marks a side that is still free.
    EXPECT_EQ(added.awayTeam, 0u);
    EXPECT_EQ(added.status, 2); // the status given last
    // The venue is filled in although none was picked.
    EXPECT_EQ(added.venue, league.premierField);
    EXPECT_EQ(selectedRow(), 2);
    pickEntry("Fernhill Wanderers"); // the new fixture has a free place now
    EXPECT_EQ(fixture(2).awayTeam, league.teams[5]);
    EXPECT_EQ(db.fixtureCount(kMatchDay), 3u);
    saveScreenshot(*dlg, QStringLiteral("fixtures_team_added"));
}

// On a date whose fixtures are all complete, a placed team picked (a double-click or Return on
// it) is refused with the fixture it plays in, and that fixture's result stays.
TEST_F(FixtureDlgTest, APickOfAPlacedTeamKeepsItsPlayedResult) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Return" : "double-click");
        while (db.fixtureCount(kMatchDay) > 0) db.deleteFixture(0, kMatchDay);
        addFixture(db, kMatchDay, league.teams[3], league.teams[4], 1, 2, 1); // Dunmore 2-1 Eastfield
        open();
        QString told;
        onNextModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        if (byKey) {
            OwnerDrawList* picker = dlg->pickerList();
            const auto& entries = dlg->pickerEntries();
            const auto it = std::find_if(entries.begin(), entries.end(),
                                         [](const PickerEntry& e) { return e.name == "Eastfield City"; });
            ASSERT_NE(it, entries.end());
            picker->setFocus();
            picker->setCurrentRow(int(it - entries.begin()));
            QTest::keyClick(picker, Qt::Key_Return);
        } else {
            pickEntry("Eastfield City");
        }
        ASSERT_TRUE(waitUntil([&] { return !told.isEmpty(); }));
        EXPECT_TRUE(told.contains(QStringLiteral("Dunmore United v Eastfield City"))) << told.toStdString();
        ASSERT_EQ(db.fixtureCount(kMatchDay), 1u);
        EXPECT_EQ(fixture(0).awayTeam, league.teams[4]);
        EXPECT_EQ(fixture(0).status, 1);
        EXPECT_EQ(fixture(0).homeGoals, 2);
        EXPECT_EQ(dlg->fixtureList()->count(), 1);
        EXPECT_TRUE(dlg->isVisible()); // Return picked; it did not end the dialog
    }
}

// A team against itself is refused as it is picked away.
TEST_F(FixtureDlgTest, ATeamPickedAgainstItselfIsRefused) {
    addFixture(db, kMatchDay, league.teams[4], 0);
    open();
    QString told;
    onNextModal<QMessageBox>([&told](QMessageBox* box) {
        told = box->text();
        box->accept();
    });
    pickEntry("Eastfield City");
    ASSERT_TRUE(waitUntil([&] { return !told.isEmpty(); }));
    EXPECT_TRUE(told.contains(QStringLiteral("cannot play against itself"))) << told.toStdString();
    EXPECT_EQ(fixture(0).awayTeam, 0u);
}

// A fixture's status and pools tick have keys of their own, which do what a click on them does.
TEST_F(FixtureDlgTest, TheStatusAndThePoolsTickByKeys) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 6);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3]);
    open();
    OwnerDrawList* list = dlg->fixtureList();
    list->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int status;
        bool pools;
    } steps[] = {
        {Qt::Key_S, Qt::NoModifier, 7, false},   {Qt::Key_S, Qt::NoModifier, 0, false}, // 7 wraps to 0
        {Qt::Key_S, Qt::ShiftModifier, 7, false}, {Qt::Key_P, Qt::NoModifier, 7, true},
        {Qt::Key_P, Qt::NoModifier, 7, false},
    };
    for (const auto& step : steps) {
        QTest::keyClick(list, step.key, step.modifiers);
        EXPECT_EQ(fixture(0).status, step.status);
        EXPECT_EQ((fixture(0).flags & FixtureOnCoupon) != 0, step.pools);
    }
    QTest::keyClick(list, Qt::Key_P);
    EXPECT_EQ(fixture(0).couponNumber, 1); // numbered at once, as by a click
    EXPECT_EQ(fixture(1).status, 0);       // only the selected fixture
    EXPECT_TRUE(list->toolTip().contains(QStringLiteral("S steps the status")));
}

TEST_F(FixtureDlgTest, SelectedTeamRemovedHidesEachTeamOnceItIsPlaced) {
    setOptionWord(db, SelectedTeamRemoved);
    addFixture(db, kMatchDay, league.teams[1], league.teams[2]);
    open();
    EXPECT_FALSE(pickerHas("Bramley Athletic"));
    EXPECT_TRUE(pickerHas("Ashford Town"));
    pickEntry("Ashford Town");
    EXPECT_FALSE(pickerHas("Ashford Town"));
    // Six teams less the two of the stored fixture leave four, and placing Ashford Town leaves
    // three.
    EXPECT_EQ(dlg->pickerList()->count(), 3);
    saveScreenshot(*dlg, QStringLiteral("fixtures_selected_team_removed"));
}

TEST_F(FixtureDlgTest, PlacedTeamsAreGreyedWhenTheyStayListed) {
    addFixture(db, kMatchDay, league.teams[1], league.teams[2]);
    addFixture(db, kMatchDay, league.teams[0], league.teams[4]);
    open();
    ASSERT_TRUE(pickerHas("Bramley Athletic"));
    OwnerDrawList* picker = dlg->pickerList();
    // The ink checks below use fixed row numbers, and the last one needs row 0 to be the inverted
    // one, so this is made sure of first.
    ASSERT_EQ(picker->currentRow(), 0);
    const QImage image = picker->viewport()->grab().toImage();
    // The darkest and the lightest ink of a row: team names are drawn black, placed ones in their
    // grey; the selected row is inverted.
    const auto ink = [&](int row, bool lightest) {
        const QRect rect = picker->visualItemRect(picker->item(row));
        // Starts at the opposite extreme, so the first pixel read replaces it.
        int gray = lightest ? 0 : 255;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                gray = lightest ? std::max(gray, qGray(image.pixel(x, y))) : std::min(gray, qGray(image.pixel(x, y)));
        return gray;
    };
    // Even the darkest pixel of the placed team is no darker than 0x70, while the free team in row
    // 3 must have one below 0x40. The gap between the limits leaves room for smoothed text edges.
    EXPECT_GE(ink(1, false), 0x70); // Bramley Athletic, placed: its disable colour
    EXPECT_LT(ink(3, false), 0x40); // Dunmore United
    EXPECT_GE(ink(0, true), 0xF0);  // Ashford Town, placed and selected: white on the bar, not grey
    saveScreenshot(*dlg, QStringLiteral("fixtures_picker_selection_readable"));
}

TEST_F(FixtureDlgTest, AVenueForAFixtureOfAnotherRoundMovesItIntoTheCurrentRound) {
    // ShowAllMatches is needed as well: it keeps the fixture of round index 2 in the list while
    // round index 0 is the current one.
    setOptionWord(db, MultiRound | ShowAllMatches);
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1, false, 0);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 1, 0, 0, false, 2);
    open();
    EXPECT_TRUE(controlOf(*dlg, FixtureDlg::FirstRoundButton)->isVisible());
    EXPECT_TRUE(controlOf<QRadioButton>(*dlg, FixtureDlg::FirstRoundButton)->isChecked());
    dlg->command(FixtureDlg::PickerModeButton);
    EXPECT_EQ(title(FixtureDlg::PickerModeButton), QStringLiteral("Venues"));
    // Switching to venues leaves no row current, unlike the list of teams, which opens on row 0.
    EXPECT_EQ(dlg->pickerList()->currentRow(), -1);
    click(1, 96); // selects the round 2 fixture and changes nothing
    pickEntry("County Ground");
    EXPECT_EQ(fixture(1).venue, league.globalField);
    // The fixture had round index 2. Taking a venue sets it to 0, the current round.
    EXPECT_EQ(fixture(1).round, 0);
    EXPECT_FALSE(pickerHas("County Ground")); // the round uses it now
    EXPECT_EQ(dlg->resultCode(), 1);          // its result counts in another round now
    // This entry clears the venue, which is stored as id 0.
    pickEntry("< Unassigned >");
    EXPECT_EQ(fixture(1).venue, 0u);
}

TEST_F(FixtureDlgTest, RoundsOnlyWithMultiRoundSupport) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 0, 0, 0, false, 0);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 0, 0, 0, false, 1);
    open();
    EXPECT_EQ(dlg->fixtureList()->count(), 1); // only the current round
    // The click lands in the round column. Without MultiRound it must not change the record.
    click(0, 420);
    EXPECT_EQ(fixture(0).round, 0);
    dlg->close();

    // The option is set while no dialog is in use, and the second open() builds a new one that
    // starts with it.
    setOptionWord(db, MultiRound);
    open();
    // Moves the first fixture from round index 0 to 1. It stays listed although round 0 is still
    // the current one.
    click(0, 420);
    EXPECT_EQ(fixture(0).round, 1);
    EXPECT_EQ(dlg->fixtureList()->count(), 1); // the list is not rebuilt by a round click
    // Choosing round index 1 rebuilds the list. Both fixtures are in that round now, one from the
    // start and one through the click, so the count goes from 1 to 2.
    dlg->command(FixtureDlg::FirstRoundButton + 1);
    EXPECT_EQ(db.currentRound(), 1);
    EXPECT_EQ(dlg->fixtureList()->count(), 2);
    EXPECT_TRUE(controlOf<QRadioButton>(*dlg, FixtureDlg::FirstRoundButton + 1)->isChecked());
    EXPECT_EQ(dlg->resultCode(), 1);
}

TEST_F(FixtureDlgTest, AnEmptyDateListsNothingAndItsFirstTeamStartsAFixture) {
    open(packDate(1997, 8, 23));
    EXPECT_EQ(dlg->fixtureList()->count(), 0);
    // Inserting on a date without fixtures does nothing and must not leave an empty match day
    // behind in db.
    dlg->command(FixtureDlg::InsertButton);
    EXPECT_FALSE(db.hasMatchDay(packDate(1997, 8, 23)));
    QString message;
    // The answer is queued before the command, because the message box is modal. The text comes
    // back as title and message joined by a bar.
    answerNextMessage(QMessageBox::Ok, &message);
    dlg->command(FixtureDlg::DeleteButton);
    EXPECT_EQ(message, QStringLiteral("Error (#3006)|No fixture is currently selected!"));
    saveScreenshot(*dlg, QStringLiteral("fixtures_empty_date"));
    // A team pick, unlike the insert button, does create the match day, with the team at home in
    // its first fixture.
    pickEntry("Castleton Rovers");
    ASSERT_EQ(db.fixtureCount(packDate(1997, 8, 23)), 1u);
    EXPECT_EQ(fixture(0).homeTeam, league.teams[2]);
    EXPECT_EQ(dlg->fixtureList()->count(), 1);
    EXPECT_EQ(dlg->resultCode(), 2);
}

TEST_F(FixtureDlgTest, InsertDeleteStatusAndSort) {
    // With this option set, deleting asks first, so each delete below needs its own queued answer.
    setOptionWord(db, AskConfirmation);
    addFixture(db, kMatchDay, league.teams[3], league.teams[1], 1, 1, 0);
    addFixture(db, kMatchDay, league.teams[0], league.teams[2], 0, 0, 0);
    open();
    click(1, 96);
    // The empty fixture goes in at the selected row 1 and pushes the old second one down to 2. It
    // becomes the selected one, so the delete commands below act on it.
    dlg->command(FixtureDlg::InsertButton);
    ASSERT_EQ(db.fixtureCount(kMatchDay), 3u);
    EXPECT_EQ(fixture(1).homeTeam, 0u);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(dlg->resultCode(), 2);

    QString question;
    answerNextMessage(QMessageBox::No, &question);
    dlg->command(FixtureDlg::DeleteButton);
    EXPECT_EQ(question,
              QStringLiteral("Confirm (#1008)|Confirm you wish to DELETE the currently selected fixture?"));
    // Answering No must leave all three fixtures in place.
    EXPECT_EQ(db.fixtureCount(kMatchDay), 3u);
    answerNextMessage(QMessageBox::Yes);
    dlg->command(FixtureDlg::DeleteButton);
    EXPECT_EQ(db.fixtureCount(kMatchDay), 2u);
    EXPECT_EQ(dlg->resultCode(), 1);

    answerNextMessage(QMessageBox::Yes, &question);
    dlg->command(FixtureDlg::SortButton);
    EXPECT_TRUE(question.startsWith(QStringLiteral("Confirm (#1018)|This will sort the fixtures")));
    // The order before sorting was Dunmore United, then Ashford Town, so the two change places.
    EXPECT_EQ(fixture(0).homeTeam, league.teams[0]); // Ashford Town first
    EXPECT_EQ(fixture(1).homeTeam, league.teams[3]);

    // Steps every fixture on by one. After the sort the first goes from 0 to 1 and the second from
    // 1 to 2, and the default status ends as 2, that of the last.
    dlg->command(FixtureDlg::StatusButton);
    EXPECT_EQ(fixture(0).status, 1);
    EXPECT_EQ(fixture(1).status, 2);
    EXPECT_EQ(dlg->defaultStatus(), 2);
}

TEST_F(FixtureDlgTest, DetailLinesShowDivisionsVenuesAndOfficials) {
    setOptionWord(db, VenuesItalic);
    addFixture(db, kMatchDay, league.teams[0], league.firstTeams[0], 1, 2, 2, true);
    addFixture(db, kMatchDay, league.teams[1], 0);
    FixtureRecord officiated = fixtureAt(db, kMatchDay, 0);
    officiated.venue = league.premierField;
    officiated.referee = league.referee;
    officiated.linesman1 = league.globalReferee;
    db.putFixture(kMatchDay, 0, officiated);
    open();
    for (int id = FixtureDlg::FirstDetailBox; id < FixtureDlg::FirstDetailBox + 3; ++id)
        QTest::mouseClick(controlOf(*dlg, id), Qt::LeftButton);
    EXPECT_EQ(dlg->detailLines(), DetailDivisions | DetailFields | DetailOfficials);
    EXPECT_EQ(dlg->fixtureList()->rowHeight(), 99);
    EXPECT_TRUE(controlOf<QCheckBox>(*dlg, FixtureDlg::FirstDetailBox + 2)->isChecked());
    saveScreenshot(*dlg, QStringLiteral("fixtures_detail_lines"));
    // A screen reader hears the detail lines after the fixture, those without a name left out.
    EXPECT_EQ(accessibleRowNames(*dlg->fixtureList()),
              QStringList({QStringLiteral("Ashford Town 2-2 Netherby Town, Played, coupon 1, 15:00, Premier Division v "
                                          "First Division, Venue Ashford Park, Referee R. Whistler, Linesman #1 G. Flagg"),
                           QStringLiteral("Bramley Athletic v ???, Not Played, 15:00, Premier Division v ???")}));
    dlg->command(FixtureDlg::FirstDetailBox + 2);
    EXPECT_EQ(dlg->fixtureList()->rowHeight(), 51);
}

TEST_F(FixtureDlgTest, PrevAndNextTurnThePickerToTheOtherDivisions) {
    open();
    dlg->command(FixtureDlg::NextButton);
    EXPECT_EQ(controlOf<QGroupBox>(*dlg, FixtureDlg::PickerGroup)->title(), QStringLiteral("First Division"));
    EXPECT_EQ(dlg->pickerEntries().size(), 4u);
    // Turning the picker also changes the current division in db, not just what the dialog shows.
    EXPECT_EQ(db.currentDivision(), league.first.id);
    // There are two divisions, so a second step forward wraps to the Premier Division, and one
    // step back from there wraps to the First Division.
    dlg->command(FixtureDlg::NextButton);
    EXPECT_EQ(controlOf<QGroupBox>(*dlg, FixtureDlg::PickerGroup)->title(),
              QStringLiteral("Premier Division"));
    dlg->command(FixtureDlg::PreviousButton);
    EXPECT_EQ(controlOf<QGroupBox>(*dlg, FixtureDlg::PickerGroup)->title(), QStringLiteral("First Division"));
    // The button goes round five modes. Starting from Teams, the fifth press has to arrive at
    // Teams again.
    for (const char* caption : {"Venues", "Referees", "Linesman #1", "Linesman #2", "Teams"}) {
        dlg->command(FixtureDlg::PickerModeButton);
        EXPECT_EQ(title(FixtureDlg::PickerModeButton), QString::fromLatin1(caption));
    }
}

TEST_F(FixtureDlgTest, TheMatchReviewStoresTheBufferAndMovesTheSelection) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 0, 0, 0, true);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 0, 0, 0, true);
    open();
    // The review commands are sent straight to the dialog, with no review window open. Each move
    // selects another row and loads its fixture into the buffer.
    dlg->reviewCommand(FixtureDlg::kReviewNext);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(dlg->fixtureBuffer().homeTeam, league.teams[2]);
    dlg->reviewCommand(FixtureDlg::kReviewNext); // clamped to the list
    EXPECT_EQ(selectedRow(), 1);
    // Only the buffer is changed here. The mark command that follows has to bring the value into
    // the stored record of the selected row 1.
    dlg->fixtureBuffer().couponColumns[0] = 0x05;
    dlg->reviewCommand(FixtureDlg::kFirstReviewMark + 2);
    EXPECT_EQ(fixture(1).couponColumns[0], 0x05);
    dlg->reviewCommand(FixtureDlg::kReviewPrevious);
    // The first step back goes from row 1 to 0, and this second one is held at 0, as the step past
    // the end was.
    dlg->reviewCommand(FixtureDlg::kReviewPrevious);
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(dlg->fixtureBuffer().homeTeam, league.teams[0]);
}

TEST_F(FixtureDlgTest, AClickOnTheSurfaceCopiesTheFixtureListText) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1, true);
    open();
    QString caption;
    onNextModal<ClipDlg>([&](ClipDlg* copy) {
        caption = copy->windowTitle();
        // Both boxes are set outright, so the test does not depend on how they start, and the text
        // goes to the clipboard without a file.
        controlOf<QCheckBox>(*copy, ClipDlg::ClipboardBox)->setChecked(true);
        controlOf<QCheckBox>(*copy, ClipDlg::FileBox)->setChecked(false);
        copy->command(ClipDlg::ContinueButton);
    });
    // A point 4 pixels in from the lower left corner, where the click has to meet the dialog
    // itself and not one of its controls.
    QTest::mouseClick(dlg.get(), Qt::RightButton, {}, QPoint(4, dlg->height() - 4));
    EXPECT_EQ(caption, QStringLiteral("Copy To ClipBoard/File"));
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fixture List For Sat 16 Aug 1997\r\n\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ashford Town  2-1  Bramley Athletic"))) << text.toStdString();
}

TEST_F(FixtureDlgTest, APressAControlPassesOnIsNoSurfaceClick) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1, true);
    open();
    // Buttons and check boxes leave a right click alone; it reaches the dialog, but not from its
    // surface.
    for (const int id : {int(FixtureDlg::ReturnButton), int(FixtureDlg::PickerModeButton),
                         int(FixtureDlg::FirstDetailBox)}) {
        // A click on a hidden control would prove nothing, so each one must be visible first.
        ASSERT_TRUE(controlOf(*dlg, id)->isVisible()) << id;
        EXPECT_FALSE(opensModalDialog([&] { QTest::mouseClick(controlOf(*dlg, id), Qt::RightButton); }))
            << id;
    }
    // The column captions over the list are drawn on the surface.
    const QRect list = dlg->fixtureList()->geometry();
    // The opposite case: 4 pixels above the list the same click does open a dialog, which also
    // shows that the helper notices one.
    EXPECT_TRUE(opensModalDialog([&] {
        QTest::mouseClick(dlg.get(), Qt::RightButton, {}, QPoint(list.center().x(), list.top() - 4));
    }));
}

TEST_F(FixtureDlgTest, RunOpensTheCalendarAtOnceAndShowsTheDayPicked) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1]);
    // open() is not used, because it sets the date itself; here run() has to bring up the calendar
    // and then the fixtures.
    dlg = std::make_unique<FixtureDlg>(db, settings, nullptr);
    // Stays -1 if the inner handler never runs, so the last check also fails when the dialog was
    // not shown.
    int shown = -1;
    onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
        pickInCalendar(*calendar, kMatchDay);
        // Queued from inside the calendar's handler, so it waits for the dialog that follows the
        // calendar.
        onNextModal<FixtureDlg>([&](FixtureDlg* fixtures) {
            shown = fixtures->fixtureList()->count();
            saveScreenshot(*fixtures, QStringLiteral("fixtures_after_calendar"));
            fixtures->command(FixtureDlg::ReturnButton);
        });
    });
    // Nothing was changed, so the run ends with 2.
    EXPECT_EQ(dlg->run(), 2);
    EXPECT_EQ(dlg->fixtureDate(), kMatchDay);
    EXPECT_EQ(shown, 1);
}

// As a user without a mouse: the calendar that opens is moved on a week and the day taken with
// Return; a team from the picker starts a fixture and a second one joins it, each with Return;
// in the fixture list the digits give the home score, Right turns to the away side, + and - step
// it, Delete clears the result; Return in the list is still the dialog's "Return".
TEST_F(FixtureDlgTest, AFixtureIsMadeAndItsResultEnteredByKeysAlone) {
    const auto key = [](int k) {
        ASSERT_TRUE(QApplication::focusWidget()) << "no focus for key " << k;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
    };
    const auto tabTo = [&](QWidget* target) {
        for (int k = 0; k < 40 && !target->hasFocus(); ++k) key(Qt::Key_Tab);
        return target->hasFocus();
    };
    const FixedClock clock(FixedClock::localNoon(2025, 3, 1)); // the window opens on today
    const PackedDate weekOn = packDate(2025, 3, 8);
    dlg = std::make_unique<FixtureDlg>(db, settings, nullptr);
    bool done = false;
    onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(calendar));
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_TRUE(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("c7"))); // a day
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        onNextModal<FixtureDlg>([&](FixtureDlg* fixtures) {
            fixtures->activateWindow(); // the window system's part when the calendar closes
            ASSERT_TRUE(QTest::qWaitForWindowActive(fixtures));
            OwnerDrawList* picker = fixtures->pickerList();
            OwnerDrawList* list = fixtures->fixtureList();
            ASSERT_TRUE(tabTo(picker));
            key(Qt::Key_Return); // the first team starts a fixture at home
            EXPECT_TRUE(fixtures->isVisible());
            key(Qt::Key_Down);
            key(Qt::Key_Space); // the second one joins it
            ASSERT_EQ(list->count(), 1);
            EXPECT_EQ(fixture(0).homeTeam, fixtures->pickerEntries()[0].id);
            EXPECT_EQ(fixture(0).awayTeam, fixtures->pickerEntries()[1].id);

            ASSERT_TRUE(tabTo(list));
            EXPECT_EQ(fixtures->scoreSide(), FixtureSide::Home);
            key(Qt::Key_3);
            key(Qt::Key_Right);
            key(Qt::Key_1);
            EXPECT_EQ(fixture(0).status, 1);
            EXPECT_EQ(fixture(0).homeGoals, 3);
            EXPECT_EQ(fixture(0).awayGoals, 1);
            key(Qt::Key_Delete);
            EXPECT_EQ(fixture(0).status, 0);
            key(Qt::Key_Left);
            key(Qt::Key_1);
            key(Qt::Key_2); // typed at once: twelve
            key(Qt::Key_Right);
            key(Qt::Key_Plus);
            key(Qt::Key_Plus);
            key(Qt::Key_Minus);
            EXPECT_EQ(fixture(0).homeGoals, 12);
            EXPECT_EQ(fixture(0).awayGoals, 1);
            saveScreenshot(*fixtures, QStringLiteral("fixtures_result_by_keys"));
            key(Qt::Key_Return);
            done = !fixtures->isVisible();
        });
    });
    EXPECT_EQ(dlg->run(), 1); // a result was entered
    EXPECT_TRUE(done);
    EXPECT_EQ(dlg->fixtureDate(), weekOn);
    EXPECT_EQ(fixture(0).status, 1);
}

// Names of 24 characters fit their columns of the fixture list, narrowed, or end in an ellipsis
// where even that is too wide: none runs into the score or the time; the picker's names alike.
TEST_F(FixtureDlgTest, LongNamesStayInTheirColumns) {
    renameTeam(db, league.teams[0], kLongName);
    // The second name is wide as well as long, so it tests the case that narrowing alone may not
    // solve.
    renameTeam(db, league.teams[1], kWideName);
    // The two fixtures have the sides swapped, so each name is drawn in both the home and the away
    // column, once beside a score and once without one.
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], kStatusPlayed, 2, 1);
    addFixture(db, kMatchDay, league.teams[1], league.teams[0]);
    open();
    for (const QString& name : {kLongName, kWideName}) {
        // Looks at the text as it is actually drawn, with the width of the viewport as the limit.
        EXPECT_TRUE(expectNameApart(textDrawnBy(*viewport()), name, viewport()->width()))
            << name.toStdString();
        OwnerDrawList* picker = dlg->pickerList();
        expectNameApart(textDrawnBy(*picker->viewport()), name, picker->viewport()->width());
    }
    saveScreenshot(*dlg, QStringLiteral("fixtures_long_names"));
}
