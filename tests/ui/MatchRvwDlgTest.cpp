#include "AccessibleTree.h"
#include "ReviewLeague.h"

#include "ui/fixtures/MatchRvwDlg.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// GoogleTest creates a new object of this class for each test, so recorded messages never carry
// over from one test to the next.
class MatchRvwDlgTest : public ::testing::Test {
protected:
    // Pages are zero-based, one lower than the dialog shows. The away page goes in the high byte
    // and the home page in the low byte: setPages(0, 7) stores 0x0700, shown as pages 1 and 8. The
    // config is read first so that its other fields survive the write.
    void setPages(int home, int away) {
        MainTableConfig config;
        review.db().getTableConfig(config);
        config.matchReviewPages = static_cast<std::uint16_t>(away << 8 | home);
        review.db().putTableConfig(config);
    }
    // Reads the database on every call, so it sees what a dialog has just saved.
    MainTableConfig storedConfig() {
        MainTableConfig config;
        review.db().getTableConfig(config);
        return config;
    }
    QCheckBox* mark(MatchRvwDlg& dialog, int column) {
        return reviewControl<QCheckBox>(dialog, MatchRvwDlg::FirstColumnMark + column);
    }
    // The caller's side of the review: every message it was sent.
    void record(MatchRvwDlg& dialog) {
        // The lambda has no context object, so the connection lasts until the dialog is destroyed.
        // The dialogs are locals of the tests and go before the object that owns messages.
        QObject::connect(&dialog, &MatchRvwDlg::callerMessage, [this](int id) { messages.push_back(id); });
    }

    ReviewLeague review;
    std::vector<int> messages;
};

TEST_F(MatchRvwDlgTest, ShowsEachTeamOnItsOwnPage) {
    setPages(0, 7);
    FixtureRecord fixture = review.fixtureAt(kAug16, 0);
    MatchRvwDlg dialog(review.db(), fixture, true);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Coupon Number = 3"));
    test::expectDrawnTextsHeard(dialog);

    const struct {
        int id;
        const char* text;
    } expected[] = {// Town A at home on page 1: played 3 + 2, points (70 + 30) / 10, home goal difference,
                    // newest position.
                    {204, "Results 1"},
                    {203, "Form 1"},
                    {783, "1"},
                    {301, "Ply"},
                    {302, "Pts"},
                    {304, "P-0"},
                    {305, ""},
                    {848, "2"},
                    {102, "Town A"},
                    {521, "5"},
                    {522, "10"},
                    {523, "3"},
                    {524, "2"},
                    {525, ""},
                    // Town B away on page 8: its away goals; no position yet.
                    {781, "Results 8"},
                    {782, "Form 8"},
                    {784, "8"},
                    {321, "For"},
                    {849, "-1"},
                    {108, "Town B"},
                    {501, "6"},
                    {502, ""}};
    for (const auto& e : expected)
        EXPECT_EQ(textOfControl(dialog, e.id), QString::fromLatin1(e.text)) << "control " << e.id;
    saveScreenshot(dialog, QStringLiteral("match_review_pools_match"));
}

TEST_F(MatchRvwDlgTest, AMissingTeamBlanksItsSide) {
    FixtureRecord fixture = review.league.fixture("Town B", "City C");
    // The dialog finds no team for this id, so it must blank the away name and the twelve figures
    // with ids 501 to 512 but keep the headings.
    fixture.awayTeam = 999999;
    MatchRvwDlg dialog(review.db(), fixture, true);
    dialog.show();
    EXPECT_EQ(textOfControl(dialog, 108), QString());
    EXPECT_EQ(textOfControl(dialog, 849), QString());
    for (int c = 0; c < 12; ++c) EXPECT_EQ(textOfControl(dialog, 501 + c), QString()) << c;
    EXPECT_EQ(textOfControl(dialog, 321), QStringLiteral("Ply")); // the page still shows
    // Town B at home: played 2, no points, home goals 1-4.
    EXPECT_EQ(textOfControl(dialog, 102), QStringLiteral("Town B"));
    EXPECT_EQ(textOfControl(dialog, 521), QStringLiteral("2"));
    // Zero points show as a dash, and the goal difference below is 1 - 4 = -3.
    EXPECT_EQ(textOfControl(dialog, 522), QStringLiteral("-"));
    EXPECT_EQ(textOfControl(dialog, 523), QStringLiteral("-3"));
}

TEST_F(MatchRvwDlgTest, AFixtureOffTheCouponHasNoMarksToMake) {
    const struct {
        std::uint16_t couponNumber;
        const char* caption;
        const char* screenshot;
    } cases[] = {{0, "Match Review Dialog", "match_review_not_on_coupon"},
                 {5, "Not On Coupon", "match_review_numbered_not_pools"}};
    for (const auto& c : cases) {
        FixtureRecord fixture = review.fixtureAt(kAug23, 0);
        fixture.couponNumber = c.couponNumber;
        // Every column bit is set in all four masks, so the unchecked boxes prove that stored
        // marks are ignored here, not that there were none.
        for (int perm = 0; perm < 4; ++perm) fixture.couponColumns[perm] = 0xFF;
        const FixtureRecord before = fixture;
        MatchRvwDlg dialog(review.db(), fixture, true);
        record(dialog);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.caption));
        for (int i = 0; i < 8; ++i) {
            EXPECT_FALSE(mark(dialog, i)->isEnabled()) << c.caption << i;
            EXPECT_FALSE(mark(dialog, i)->isChecked()) << c.caption << i;
            EXPECT_FALSE(reviewControl(dialog, MatchRvwDlg::FirstColumnLabel + i)->isEnabled());
        }
        // command() does not go through the disabled box, so the dialog itself must refuse the
        // mark, leaving every byte of the record as it was and sending the caller nothing.
        dialog.command(MatchRvwDlg::FirstColumnMark + 2);
        EXPECT_EQ(std::memcmp(&fixture, &before, sizeof fixture), 0);
        EXPECT_TRUE(messages.empty());
        saveScreenshot(dialog, QString::fromLatin1(c.screenshot));
    }
}

TEST_F(MatchRvwDlgTest, TheHomePageStepsFromOneDownToEightAndStaysChosen) {
    FixtureRecord fixture = review.fixtureAt(kAug16, 0);
    {
        MatchRvwDlg dialog(review.db(), fixture, true);
        dialog.show();
        EXPECT_EQ(textOfControl(dialog, 783), QStringLiteral("1"));
        // Stored pages run from 0 to 7, so stepping down from 0 wraps to 7, shown as 8.
        dialog.command(MatchRvwDlg::HomePageDown);
        EXPECT_EQ(textOfControl(dialog, 783), QStringLiteral("8"));
        EXPECT_EQ(textOfControl(dialog, 204), QStringLiteral("Results 8"));
        EXPECT_EQ(textOfControl(dialog, 301), QStringLiteral("For"));
        EXPECT_EQ(textOfControl(dialog, 521), QStringLiteral("4")); // Town A's away goals
        EXPECT_EQ(textOfControl(dialog, 784), QStringLiteral("1")); // the away side stays
        // Home page 7 sits in the low byte, the untouched away page 0 in the high byte.
        EXPECT_EQ(storedConfig().matchReviewPages, 0x0007);
        EXPECT_TRUE(review.db().isDirty());
        saveScreenshot(dialog, QStringLiteral("match_review_home_page_8"));

        dialog.command(MatchRvwDlg::HomePageUp);
        EXPECT_EQ(textOfControl(dialog, 783), QStringLiteral("1"));
        dialog.command(MatchRvwDlg::AwayPageUp);
        EXPECT_EQ(textOfControl(dialog, 784), QStringLiteral("2"));
        dialog.command(MatchRvwDlg::HomePageDown);
    }
    // The first dialog was destroyed at the end of its block, so pages 8 and 2 can reach this one
    // only through the stored config, as 0x0107.
    MatchRvwDlg later(review.db(), fixture, false);
    EXPECT_EQ(textOfControl(later, 783), QStringLiteral("8"));
    EXPECT_EQ(textOfControl(later, 784), QStringLiteral("2"));
}

TEST_F(MatchRvwDlgTest, OpeningPutsPagesBeyondSevenOnTheTablesCurrentPage) {
    MainTableConfig config = storedConfig();
    config.currentPage = 2;
    // Only the home page, 9, is out of range, yet both sides move to currentPage 2, shown as 3.
    config.matchReviewPages = 0x0009;
    review.db().putTableConfig(config);
    FixtureRecord fixture = review.fixtureAt(kAug16, 0);
    MatchRvwDlg dialog(review.db(), fixture, true);
    // show() is not called: construction alone fills the controls and stores the corrected pages.
    EXPECT_EQ(textOfControl(dialog, 783), QStringLiteral("3"));
    EXPECT_EQ(textOfControl(dialog, 784), QStringLiteral("3"));
    EXPECT_EQ(storedConfig().matchReviewPages, 0x0202);
}

// The caller stores its buffer when told; the mark lands in the current perm's mask only.
TEST_F(MatchRvwDlgTest, AMarkOnColumnCIsKeptForTheCurrentPermOnly) {
    // The setting is an index into couponColumns, so 1 selects the second mask.
    review.db().setSetting16(SettingCurrentPerm, 1);
    FixtureRecord fixture = review.fixtureAt(kAug16, 0);
    // Two other perms get marks of their own beforehand, so that overwriting or clearing them
    // would show in the final masks.
    fixture.couponColumns[0] = 0x01;
    fixture.couponColumns[2] = 0x10;
    ASSERT_TRUE(review.db().putFixture(kAug16, 0, fixture));
    MatchRvwDlg dialog(review.db(), fixture, true);
    // This stores the buffer the dialog writes to, so the mark must be in it before the message is
    // sent; otherwise the old mask would reach the database.
    QObject::connect(&dialog, &MatchRvwDlg::callerMessage, [&](int id) {
        messages.push_back(id);
        if (id >= MatchRvwDlg::FirstColumnMark && id < MatchRvwDlg::FirstColumnMark + 8)
            review.db().putFixture(kAug16, 0, fixture);
    });
    dialog.show();
    // The mouse click below needs the window to be on screen, so the test stops here if it is not.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(mark(dialog, i)->isEnabled()) << i;
    QTest::mouseClick(mark(dialog, 2), Qt::LeftButton);
    EXPECT_TRUE(mark(dialog, 2)->isChecked());
    saveScreenshot(dialog, QStringLiteral("match_review_marked_c"));
    dialog.command(MatchRvwDlg::ReturnButton);
    EXPECT_EQ(dialog.result(), 1);

    // 453 is FirstColumnMark + 2. The return button closes the dialog with result 1 and sends the
    // caller no message.
    EXPECT_EQ(messages, std::vector<int>{453});
    const FixtureRecord stored = review.fixtureAt(kAug16, 0);
    const std::uint16_t masks[4] = {stored.couponColumns[0], stored.couponColumns[1], stored.couponColumns[2],
                                    stored.couponColumns[3]};
    EXPECT_EQ(masks[0], 0x01);
    // Column C has index 2, so its bit is 1 << 2 = 0x04.
    EXPECT_EQ(masks[1], 0x04);
    EXPECT_EQ(masks[2], 0x10);
    EXPECT_EQ(masks[3], 0x00);
}

TEST_F(MatchRvwDlgTest, WithoutMarkingThePermsMarksShowButCannotChange) {
    review.db().setSetting16(SettingCurrentPerm, 1);
    FixtureRecord fixture = review.fixtureAt(kAug16, 0);
    // Bits 0 and 2 are set, so the first and third boxes are checked.
    fixture.couponColumns[1] = 0x05;
    MatchRvwDlg dialog(review.db(), fixture, false);
    record(dialog);
    dialog.show();
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(mark(dialog, i)->isEnabled()) << i;
        EXPECT_EQ(mark(dialog, i)->isChecked(), i == 0 || i == 2) << i;
    }
    // Were the lock ignored, toggling bit 0 would turn 0x05 into 0x04.
    dialog.command(MatchRvwDlg::FirstColumnMark);
    const std::uint16_t mask = fixture.couponColumns[1];
    EXPECT_EQ(mask, 0x05);
    EXPECT_TRUE(messages.empty());
    saveScreenshot(dialog, QStringLiteral("match_review_marks_locked"));
}

// The caller moves through its list (clamped) and refills the buffer; the review shows it.
TEST_F(MatchRvwDlgTest, PreviousAndNextShowTheFixtureTheCallerMovedTo) {
    const std::vector<FixtureRecord> list = {review.fixtureAt(kAug16, 0), review.fixtureAt(kAug23, 0)};
    std::size_t at = 0;
    FixtureRecord fixture = list[at];
    MatchRvwDlg dialog(review.db(), fixture, true);
    // The handler runs inside command(), so the buffer is refilled before the dialog reads it
    // again.
    QObject::connect(&dialog, &MatchRvwDlg::callerMessage, [&](int id) {
        messages.push_back(id);
        // The index goes from 0 to 1 on Next and back on Previous. Testing at > 0 also keeps the
        // unsigned index from wrapping below zero.
        if (id == MatchRvwDlg::NextButton && at + 1 < list.size()) ++at;
        if (id == MatchRvwDlg::PreviousButton && at > 0) --at;
        // The fixture is copied into the same object, because that is the one the dialog refers
        // to.
        fixture = list[at];
    });
    dialog.show();
    dialog.command(MatchRvwDlg::NextButton);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Match Review Dialog"));
    EXPECT_EQ(textOfControl(dialog, 102), QStringLiteral("City C"));
    EXPECT_EQ(textOfControl(dialog, 108), QStringLiteral("Town A"));
    // Whether marks can be made is decided anew for each fixture shown: this one is not on the
    // coupon, the first one is.
    EXPECT_FALSE(mark(dialog, 0)->isEnabled());
    dialog.command(MatchRvwDlg::PreviousButton);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Coupon Number = 3"));
    EXPECT_EQ(textOfControl(dialog, 102), QStringLiteral("Town A"));
    EXPECT_TRUE(mark(dialog, 0)->isEnabled());
    EXPECT_EQ(messages, (std::vector<int>{847, 846}));
}

} // namespace
