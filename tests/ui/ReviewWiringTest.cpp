// Where the reviews are opened from: the fixtures dialog's Review (the match review with marking)
// and a double click on a team row of the main window (the team review).

#include "FixtureLeague.h"

#include "base/SettingsFile.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/fixtures/MatchRvwDlg.h"
#include "ui/fixtures/TeamRvwDlg.h"
#include "ui/main/DivisionTableList.h"

#include <QCheckBox>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Holds the fixtures dialog as a member so that handlers running inside the modal review can look
// at it. It is declared last and so destroyed first, before the database and settings it was
// given.
class FixtureDlgReview : public ::testing::Test {
protected:
    FixtureDlgReview()
        : settings(dir.path().toStdString() + "/gvane32.ini"), league(buildFixtureLeague(db)) {}

    // The tests add their fixtures before calling this, as it ends by setting the match day the
    // dialog is to show.
    FixtureDlg& open() {
        dlg = std::make_unique<FixtureDlg>(db, settings, nullptr);
        dlg->initialise();
        dlg->show();
        // EXPECT rather than ASSERT, because an ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->setFixtureDate(kMatchDay);
        return *dlg;
    }

    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    FixtureLeague league;
    std::unique_ptr<FixtureDlg> dlg;
};

TEST_F(FixtureDlgReview, ReviewWithoutASelectedFixtureSaysSo) {
    open();
    QString shown;
    answerNextMessage(QMessageBox::Ok, &shown);
    // The database has no fixtures on the match day, so no row can be selected when Review is
    // started.
    dlg->command(FixtureDlg::ReviewButton);
    EXPECT_EQ(shown, QStringLiteral("Error (#3006)|No fixture is currently selected!"));
}

// The review marks the selected fixture in the current perm's column C and steps through the
// list; the fixtures dialog stores the mark and follows with its selection.
TEST_F(FixtureDlgReview, AMarkOnColumnCIsStoredForTheCurrentPermOnly) {
    // The first and third fixtures are put on the coupon by the last argument, the second is not.
    // That is why the review's titles below show coupon numbers 1 and 2 with a plain title between
    // them.
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 0, 0, 0, true);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3]);
    addFixture(db, kMatchDay, league.teams[4], league.teams[5], 0, 0, 0, true);
    FixtureRecord first = fixtureAt(db, kMatchDay, 0);
    // A mark already present in another perm: it has to survive when column C is marked for perm
    // 2.
    first.couponColumns[0] = 0x01;
    db.putFixture(kMatchDay, 0, first);
    db.setSetting16(SettingCurrentPerm, 2);
    open();

    std::vector<QString> seen;
    bool busy = false;
    onNextModal<MatchRvwDlg>([&](MatchRvwDlg* review) {
        busy = !controlOf(*dlg, FixtureDlg::ReviewButton)->isEnabled();
        const auto markC = controlOf<QCheckBox>(*review, MatchRvwDlg::FirstColumnMark + 2);
        // Notes one state as title, mark and list row. "Coupon Number = 1|EX|0" means that the
        // mark is enabled and checked while the fixtures dialog stands on row 0.
        const auto now = [&] {
            seen.push_back(review->windowTitle() + QLatin1Char('|') +
                           QLatin1Char(markC->isEnabled() ? 'E' : '-') +
                           QLatin1Char(markC->isChecked() ? 'X' : '-') + QLatin1Char('|') +
                           QString::number(dlg->fixtureList()->currentRow()));
        };
        QTest::mouseClick(markC, Qt::LeftButton);
        now();
        saveScreenshot(*review, QStringLiteral("fixtures_match_review_marked_c"));
        review->command(MatchRvwDlg::NextButton);
        now();
        review->command(MatchRvwDlg::NextButton);
        review->command(MatchRvwDlg::NextButton); // the last fixture already
        now();
        // Closing the review is what lets the command that opened it return, so the checks after
        // it see the final state.
        review->command(MatchRvwDlg::ReturnButton);
    });
    dlg->command(FixtureDlg::ReviewButton);

    EXPECT_TRUE(busy);
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("Coupon Number = 1|EX|0"),
                                          QStringLiteral("Match Review Dialog|--|1"),
                                          QStringLiteral("Coupon Number = 2|E-|2")}));
    const FixtureRecord stored = fixtureAt(db, kMatchDay, 0);
    const std::uint16_t masks[4] = {stored.couponColumns[0], stored.couponColumns[1], stored.couponColumns[2],
                                    stored.couponColumns[3]};
    EXPECT_EQ(masks[0], 0x01);
    EXPECT_EQ(masks[1], 0x00);
    // The perm picks the element and the column picks the bit: perm 2 is couponColumns[2], and
    // column C, the third, is 1 << 2 = 0x04. The 0x01 in element 0 is the mark set beforehand.
    EXPECT_EQ(masks[2], 0x04);
    EXPECT_EQ(masks[3], 0x00);
    EXPECT_TRUE(controlOf(*dlg, FixtureDlg::ReviewButton)->isEnabled());
}

class MainDlgTeamReview : public MainDlgTest {};

TEST_F(MainDlgTeamReview, ADoubleClickOnATeamRowReviewsThatTeam) {
    writeDataFile([](DataOps& db) {
        buildDemoLeague(db);
        db.setSetting16(SettingTeamReview, 0xFF | ReviewHome | ReviewAway);
    });
    MainDlg& window = open();
    DivisionTableList* list = window.teamList();
    ASSERT_GT(list->count(), 0);
    // The centre is in viewport coordinates, so the mouse events have to go to the viewport and
    // not to the list.
    const QPoint row = list->visualItemRect(list->item(0)).center();

    int listed = -1;
    bool busy = false;
    QSize size;
    onNextModal<TeamRvwDlg>([&](TeamRvwDlg* review) {
        listed = review->fixtureList()->count();
        // Read while the review is open, when the main window's buttons are disabled; the last
        // line checks that they come back.
        busy = !button(MainDlg::ExitButton)->isEnabled();
        size = review->size();
        saveScreenshot(*review, QStringLiteral("main_team_review"));
        review->command(TeamRvwDlg::ReturnButton);
    });
    // A user's double click also begins with a single click on the same spot.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);

    EXPECT_EQ(listed, 6); // the six Saturdays played
    EXPECT_TRUE(busy);
    EXPECT_EQ(size, window.size());
    EXPECT_TRUE(button(MainDlg::ExitButton)->isEnabled());
}

} // namespace
