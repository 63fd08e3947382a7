// The league dialog: names and points in tenths, and the shoot-out layout.

#include "MainDlgFixture.h"

#include "ui/define/LeagueDlg.h"

#include <QLineEdit>

using namespace goalvane;
using namespace goalvane::test;

namespace {

QLineEdit* editOf(QWidget& dialog, int id) {
    return controlOf<QLineEdit>(dialog, id);
}

QLabel* labelOf(QWidget& dialog, int id) {
    return controlOf<QLabel>(dialog, id);
}

// In the order of the record's points, win, 0-0, 1-1, X-X, lose, which the comparison of stored
// values below relies on.
constexpr int kTeamEdits[5] = {LeagueDlg::TeamWin, LeagueDlg::TeamDraw00, LeagueDlg::TeamDraw11,
                               LeagueDlg::TeamDrawXX, LeagueDlg::TeamLose};
constexpr int kPoolsEdits[5] = {LeagueDlg::PoolsHome, LeagueDlg::PoolsDraw00, LeagueDlg::PoolsDraw11,
                                LeagueDlg::PoolsDrawXX, LeagueDlg::PoolsAway};

} // namespace

TEST(LeagueDlg, PointsAreTypedWithOneDecimalAndStoredInTenths) {
    LeagueRecord league{};
    setText(league.name, "<< New League >>>");
    {
        // The dialog writes to the caller's record, which has to outlive it. False asks for the
        // layout with three draw columns, true for the shoot-out layout.
        LeagueDlg dialog(league, false, nullptr);
        dialog.show();
        for (int id : kTeamEdits) EXPECT_EQ(editOf(dialog, id)->text(), QStringLiteral("0.0")) << id;
        for (int id : kPoolsEdits) EXPECT_EQ(editOf(dialog, id)->text(), QStringLiteral("0.0")) << id;
        EXPECT_EQ(labelOf(dialog, 201)->text(), QStringLiteral("0-0"));
        EXPECT_EQ(labelOf(dialog, 213)->text(), QStringLiteral("X-X"));
        saveScreenshot(dialog, QStringLiteral("leaguedlg"));

        editOf(dialog, LeagueDlg::NameEdit)->setText(QStringLiteral("Coast League"));
        // Values are multiplied by ten on the way in: 3 becomes 30 and 1.5 becomes 15, so a whole
        // number needs no decimal point.
        editOf(dialog, LeagueDlg::TeamWin)->setText(QStringLiteral("3"));
        for (int id : {LeagueDlg::TeamDraw00, LeagueDlg::TeamDraw11, LeagueDlg::TeamDrawXX})
            editOf(dialog, id)->setText(QStringLiteral("1"));
        editOf(dialog, LeagueDlg::PoolsAway)->setText(QStringLiteral("1.5"));
        // Text that cannot be read ends as 0 in the record, which is also what the field held
        // before.
        editOf(dialog, LeagueDlg::PoolsHome)->setText(QStringLiteral("not a number"));
        dialog.command(LeagueDlg::ReturnButton);
        // 1 means that the dialog ended with Return, 2 that it was cancelled.
        EXPECT_EQ(dialog.result(), 1);
    }
    EXPECT_EQ(textOf(league.name), "Coast League");
    const std::int16_t team[5] = {league.teamPoints[0], league.teamPoints[1], league.teamPoints[2],
                                  league.teamPoints[3], league.teamPoints[4]};
    EXPECT_EQ(std::vector<int>(team, team + 5), (std::vector<int>{30, 10, 10, 10, 0}));
    EXPECT_EQ(int(league.poolsPoints[PointsLoss]), 15);
    EXPECT_EQ(int(league.poolsPoints[PointsWin]), 0);

    // A second dialog on the same record checks the way back: 30 is shown as 3.0 and 15 as 1.5.
    LeagueDlg again(league, false, nullptr);
    EXPECT_EQ(editOf(again, LeagueDlg::TeamWin)->text(), QStringLiteral("3.0"));
    EXPECT_EQ(editOf(again, LeagueDlg::TeamDraw11)->text(), QStringLiteral("1.0"));
    EXPECT_EQ(editOf(again, LeagueDlg::PoolsAway)->text(), QStringLiteral("1.5"));
    // Cancel leaves the record as it was.
    editOf(again, LeagueDlg::TeamWin)->setText(QStringLiteral("2"));
    again.command(LeagueDlg::CancelButton);
    EXPECT_EQ(again.result(), 2);
    // Still 30 and not 20: typing alone does not reach the record, it takes the Return button.
    EXPECT_EQ(int(league.teamPoints[PointsWin]), 30);
}

TEST(LeagueDlg, ShootOutLayoutShowsOneDrawColumnAndKeepsTheHiddenValues) {
    LeagueRecord league{};
    // The values differ within each row, so a column stored in the wrong place would show.
    const std::int16_t team[5] = {30, 5, 20, 7, 0};
    const std::int16_t pools[5] = {10, 25, 30, 35, 40};
    for (int c = 0; c < 5; ++c) {
        league.teamPoints[c] = team[c];
        league.poolsPoints[c] = pools[c];
    }
    LeagueDlg dialog(league, true, nullptr);
    // isVisible is false for the children of a window not shown, so without this call the first
    // check below would pass for no reason.
    dialog.show();
    saveScreenshot(dialog, QStringLiteral("leaguedlg_shootout"));
    for (int id :
         {LeagueDlg::TeamDraw00, LeagueDlg::TeamDrawXX, LeagueDlg::PoolsDraw00, LeagueDlg::PoolsDrawXX})
        EXPECT_FALSE(editOf(dialog, id)->isVisible()) << id;
    for (int id : {LeagueDlg::TeamWin, LeagueDlg::TeamDraw11, LeagueDlg::TeamLose, LeagueDlg::PoolsHome,
                   LeagueDlg::PoolsDraw11, LeagueDlg::PoolsAway})
        EXPECT_TRUE(editOf(dialog, id)->isVisible()) << id;
    for (int id : {201, 203, 211, 213}) EXPECT_EQ(labelOf(dialog, id)->text(), QString()) << id;
    EXPECT_EQ(labelOf(dialog, 202)->text(), QStringLiteral("s/o"));
    EXPECT_EQ(labelOf(dialog, 212)->text(), QStringLiteral("s/o"));

    // In this layout the 1-1 field holds the single draw value: 2.5 is stored as 25, while the 5
    // and 7 on either side, whose edits are hidden, stay as they were.
    editOf(dialog, LeagueDlg::TeamDraw11)->setText(QStringLiteral("2.5"));
    dialog.command(LeagueDlg::ReturnButton);
    EXPECT_EQ(int(league.teamPoints[PointsDraw11]), 25);
    EXPECT_EQ(int(league.teamPoints[PointsDraw00]), 5);
    EXPECT_EQ(int(league.teamPoints[PointsDrawXX]), 7);
    EXPECT_EQ(int(league.poolsPoints[PointsDraw00]), 25);
    EXPECT_EQ(int(league.poolsPoints[PointsDrawXX]), 35);
}

TEST(LeagueDlg, PointsBeyondARecordFieldAreHeldAtItsLimit) {
    LeagueRecord league{};
    LeagueDlg dialog(league, false, nullptr);
    // 9999 is 99990 in tenths, beyond a signed 16-bit field. It is held at 32767, where a plain
    // cast would wrap round to -31082.
    editOf(dialog, LeagueDlg::TeamWin)->setText(QStringLiteral("9999"));
    editOf(dialog, LeagueDlg::TeamLose)->setText(QStringLiteral("-9999"));
    dialog.command(LeagueDlg::ReturnButton);
    EXPECT_EQ(int(league.teamPoints[PointsWin]), 32767);
    EXPECT_EQ(int(league.teamPoints[PointsLoss]), -32768);
}
