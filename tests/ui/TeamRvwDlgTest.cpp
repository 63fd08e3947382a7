#include "AccessibleTree.h"
#include "DrawnText.h"
#include "ReviewLeague.h"

#include "exchange/CopyReport.h"
#include "reports/TeamReviewList.h"
#include "support/TempDir.h"
#include "ui/exchange/ClipDlg.h"
#include "ui/fixtures/MatchRvwDlg.h"
#include "ui/fixtures/TeamRvwDlg.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// One bit for each of the eight status boxes, 401 to 408, lowest first: 1 selects status 0, "Not
// Played", and 2 selects "Played".
constexpr int kAllStatuses = 0xFF;
// ReviewInvertDateOrder is left out, so a list opened with this value has the newest fixture
// first.
constexpr int kEverything = kAllStatuses | ReviewHome | ReviewAway;

class TeamRvwDlgTest : public ::testing::Test {
protected:
    QCheckBox* box(TeamRvwDlg& dialog, int id) { return reviewControl<QCheckBox>(dialog, id); }

    // The fixture review text of a click on the dialog's surface, copied to the clipboard.
    QString copiedText(TeamRvwDlg& dialog) {
        // Cleared first, so that text left by an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        // The boxes are set outright instead of clicked, because the state in which the copy
        // dialog opens may come from stored settings.
        onNextModal<ClipDlg>([](ClipDlg* copy) {
            reviewControl<QCheckBox>(*copy, ClipDlg::ClipboardBox)->setChecked(true);
            reviewControl<QCheckBox>(*copy, ClipDlg::FileBox)->setChecked(false);
            copy->command(ClipDlg::ContinueButton);
        });
        // The point is close to the corner, where the dialog's own surface is hit and not a
        // control. The click returns once the copy dialog has ended, so the clipboard is ready to
        // be read.
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(3, 3));
        return QGuiApplication::clipboard()->text();
    }

    // The fixture lines of the copied text (after the title, an empty line and the heading).
    std::vector<std::string> copiedRows(TeamRvwDlg& dialog) {
        // The text ends with a line break, so the split yields an empty last part, which the loop
        // drops. With fewer than four parts the loop does not run and the result is empty.
        const QStringList lines = copiedText(dialog).split(QStringLiteral("\r\n"));
        std::vector<std::string> rows;
        for (qsizetype i = 3; i < lines.size(); ++i)
            if (!lines[i].isEmpty()) rows.push_back(lines[i].toStdString());
        return rows;
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. The fixed size
    // keeps the rows and the free space below them where the mouse tests expect them.
    void open(TeamRvwDlg& dialog) {
        dialog.resize(760, 420);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // A row's centre in the list's viewport.
    QPoint rowPoint(TeamRvwDlg& dialog, int row) {
        // In viewport coordinates, so the mouse event has to be sent to the list's viewport and
        // not to the list.
        return dialog.fixtureList()->visualItemRect(dialog.fixtureList()->item(row)).center();
    }

    ReviewLeague review;
};

// Rows as the fixture review text has them.
const std::string kAug30Home =
    "Sat 30 Aug 1997  Not Play                    Town A   -   City C                   ";
// A postponed fixture shows its score, here 0-0, where one not yet played has a lone dash. The
// padding counts too, as the rows are compared character by character.
const std::string kAug30Away =
    "Sat 30 Aug 1997  Postpone                    Town B  0-0  Town A                   ";
const std::string kAug23Away =
    "Sat 23 Aug 1997  Not Play                    City C   -   Town A                   ";
const std::string kAug16Home =
    "Sat 16 Aug 1997  Played                      Town A  2-1  Town B                   ";

TEST_F(TeamRvwDlgTest, AScreenReaderHearsEachMatchByDateStatusAndScore) {
    review.setReviewSelection(kEverything);
    TeamRvwDlg dialog(review.db(), review.id("Town A"));
    open(dialog);
    const QStringList expected = {
        QStringLiteral("August 30, 1997, Postponed, Town B 0-0 Town A"),
        QStringLiteral("August 30, 1997, Not Played, Town A v City C"),
        QStringLiteral("August 23, 1997, Not Played, City C v Town A"),
        QStringLiteral("August 16, 1997, Played, Town A 2-1 Town B"),
    };
    EXPECT_EQ(test::accessibleRowNames(*dialog.fixtureList()), expected);
    test::expectDrawnTextsHeard(dialog);
}

TEST_F(TeamRvwDlgTest, TheBoxesShowTheBitsAndChooseTheList) {
    review.setReviewSelection(kEverything);
    TeamRvwDlg dialog(review.db(), review.id("Town A"));
    open(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Team Review Dialog - Town A"));
    EXPECT_EQ(box(dialog, 401)->text(), QStringLiteral("Not Played"));
    EXPECT_EQ(box(dialog, 408)->text(), QStringLiteral("Cancelled"));
    EXPECT_EQ(box(dialog, 409)->text(), QStringLiteral("Home"));
    EXPECT_EQ(box(dialog, 411)->text(), QStringLiteral("Invert Date Order"));
    for (int id = 401; id <= 410; ++id) EXPECT_TRUE(box(dialog, id)->isChecked()) << id;
    EXPECT_FALSE(box(dialog, 411)->isChecked());
    EXPECT_EQ(dialog.fixtureList()->count(), 4);
    saveScreenshot(dialog, QStringLiteral("team_review_all_fixtures"));

    // The click is stored and the list refilled without any confirmation: of the four fixtures the
    // two at home remain, and the database counts as changed.
    QTest::mouseClick(box(dialog, 410), Qt::LeftButton); // Away off
    EXPECT_EQ(review.reviewSelection(), kAllStatuses | ReviewHome);
    EXPECT_TRUE(review.db().isDirty());
    EXPECT_EQ(dialog.fixtureList()->count(), 2);
    EXPECT_FALSE(box(dialog, 410)->isChecked());

    QTest::mouseClick(box(dialog, 409), Qt::LeftButton); // Home off as well
    // A fixture needs both its status and its side selected, so with neither side ticked nothing
    // is listed although the eight statuses still are.
    EXPECT_EQ(dialog.fixtureList()->count(), 0);
    EXPECT_TRUE(copiedRows(dialog).empty());
    saveScreenshot(dialog, QStringLiteral("team_review_neither_home_nor_away"));
}

// A new database's selection: played fixtures, at home and away.
TEST_F(TeamRvwDlgTest, ANewDatabaseOpensOnThePlayedFixturesHomeAndAway) {
    TeamRvwDlg dialog(review.db(), review.id("Town A"));
    open(dialog);
    for (int id = 401; id <= 411; ++id)
        EXPECT_EQ(box(dialog, id)->isChecked(), id == 402 || id == 409 || id == 410) << id;
    EXPECT_EQ(copiedRows(dialog), std::vector<std::string>{kAug16Home});
}

TEST_F(TeamRvwDlgTest, TheListIsInDateOrderWithOneDaysFixturesBySequence) {
    // The default order is the exact reverse of the inverted one, also within a day. Inverted, the
    // two fixtures of Aug 30 stand in sequence order, home then away; newest first, the away
    // fixture comes before the home one.
    const struct {
        const char* what;
        int selection;
        std::vector<std::string> rows;
        const char* screenshot;
    } cases[] = {
        {"status 0 only: the coming fixtures, newest first",
         1 | ReviewHome | ReviewAway,
         {kAug30Home, kAug23Away},
         "team_review_coming_fixtures"},
        {"status 0 only, inverted",
         1 | ReviewHome | ReviewAway | ReviewInvertDateOrder,
         {kAug23Away, kAug30Home},
         "team_review_coming_fixtures_inverted"},
        {"everything inverted: Aug 30 in sequence order",
         kEverything | ReviewInvertDateOrder,
         {kAug16Home, kAug23Away, kAug30Home, kAug30Away},
         "team_review_oldest_first"},
        {"everything, newest first", kEverything, {kAug30Away, kAug30Home, kAug23Away, kAug16Home}, nullptr},
    };
    for (const auto& c : cases) {
        review.setReviewSelection(c.selection);
        // A new dialog for each case, constructed after the bits are set, because the test changes
        // them in the database and not through the boxes.
        TeamRvwDlg dialog(review.db(), review.id("Town A"));
        open(dialog);
        if (c.screenshot) saveScreenshot(dialog, QString::fromLatin1(c.screenshot));
        EXPECT_EQ(copiedRows(dialog), c.rows) << c.what;
    }
}

TEST_F(TeamRvwDlgTest, AClickOnTheSurfaceCopiesTheFixtureReviewText) {
    review.setReviewSelection(ReviewHome | 2); // played at home
    TeamRvwDlg dialog(review.db(), review.id("Town A"));
    open(dialog);
    // A right click on a button is the button's, not the surface's.
    EXPECT_FALSE(opensModalDialog(
        [&] { QTest::mouseClick(reviewControl(dialog, TeamRvwDlg::ReturnButton), Qt::RightButton); }));

    // The whole text is compared, so title, empty line, heading and line ends are fixed here;
    // copiedRows() relies on the rows starting at the fourth line.
    EXPECT_EQ(copiedText(dialog),
              QString::fromStdString("Fixture Review For Town A\r\n\r\n"
                                     "Fixture Date     Status                   Home Team "
                                     "Score Away Team\r\n" +
                                     kAug16Home + "\r\n"));
    // Going through the copy dialog leaves its settings stored under this report's own identifier.
    CopySettingsRecord settings;
    EXPECT_TRUE(review.db().getCopySettings(ReportFixtureReview, settings));
}

// Rows painted without antialiasing, so that every text pixel has its pen's colour.
class TeamRvwDlgRows : public TeamRvwDlgTest {
protected:
    // Calls the dialog's drawing directly on an image as large as one row, so the dialog need not
    // be shown and the columns begin at x = 0.
    QImage paintRow(TeamRvwDlg& dialog, int row, bool selected = false) {
        QImage image = canvas(600, 16);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        ListRow listRow;
        listRow.index = row;
        listRow.rect = QRect(0, 0, 600, 16);
        listRow.selected = selected;
        dialog.drawRow(painter, listRow);
        return image;
    }
    // The range includes from and leaves out to. The match is exact, which works because text is
    // drawn without antialiasing.
    static bool hasColour(const QImage& image, int from, int to, const QColor& colour) {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == colour) return true;
        return false;
    }
    // Anything other than the list background between from and to.
    static bool hasInk(const QImage& image, int from, int to) {
        // Meant for rows that are not selected: a selected row has another background, and every
        // pixel of it would count as ink.
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != colourFromRef(0xC0C0C0)) return true;
        return false;
    }
};

TEST_F(TeamRvwDlgRows, TheReviewedTeamIsInItsOwnColourAndItsOpponentDimmed) {
    // Oldest first, so row 0 is the played match of Aug 16 and row 2 the home fixture of Aug 30.
    review.setReviewSelection(kEverything | ReviewInvertDateOrder);
    TeamRvwDlg dialog(review.db(), review.id("Town A"));
    const QColor black = colourFromRef(0);

    const QImage played = paintRow(dialog, 0);                             // Aug 16, Town A 2-1 Town B
    EXPECT_TRUE(hasColour(played, 0, 128, black));                         // the date
    EXPECT_TRUE(hasColour(played, 128, 223, black));                       // "Played"
    EXPECT_TRUE(hasColour(played, 226, 376, colourFromRef(kTownANormal))); // Town A
    // The checks for absent colours span the whole row, so they would catch the two teams' colours
    // being swapped or mixed.
    EXPECT_FALSE(hasColour(played, 0, 600, colourFromRef(kTownADisable)));
    EXPECT_TRUE(hasColour(played, 440, 590, colourFromRef(kOtherDisable))); // Town B
    EXPECT_FALSE(hasColour(played, 0, 600, colourFromRef(kOtherNormal)));
    EXPECT_TRUE(hasColour(played, 380, 403, black)); // 2
    EXPECT_TRUE(hasColour(played, 413, 436, black)); // 1
    EXPECT_FALSE(hasInk(played, 590, 600));

    const QImage coming = paintRow(dialog, 2);       // Aug 30, Town A - City C, not played
    EXPECT_TRUE(hasColour(coming, 403, 413, black)); // "-"
    // Without a result the two score columns on either side of the dash stay empty.
    EXPECT_FALSE(hasInk(coming, 380, 403));
    EXPECT_FALSE(hasInk(coming, 413, 436));

    const QImage selected = paintRow(dialog, 2, true);
    // This pixel lies to the right of the away team's column, where no text is drawn, so it shows
    // the selection background itself.
    EXPECT_EQ(selected.pixelColor(595, 0), colourFromRef(0x3F3F3F));

    // The strip between date and status is empty until MultiRound is on. The same dialog then
    // paints the round number there, so the option is read as a row is drawn and not when the list
    // is filled.
    EXPECT_FALSE(hasInk(coming, 116, 128));
    review.league.setOption(MultiRound, true);
    EXPECT_TRUE(hasInk(paintRow(dialog, 2), 116, 126)); // round 2
}

TEST_F(TeamRvwDlgRows, AMissingTeamLeavesItsPartOfTheRowOut) {
    // A copy of a real fixture whose home team is replaced by an id that no team has. Town A
    // remains on the other side, so the fixture still belongs in its list.
    FixtureRecord noHome = review.league.fixture("City C", "Town A");
    noHome.homeTeam = 999999;
    review.league.add(packDate(1997, 9, 13), noHome);
    FixtureRecord noAway = review.league.fixture("Town A", "City C");
    noAway.awayTeam = 999999;
    review.league.add(packDate(1997, 9, 20), noAway);
    review.setReviewSelection(kEverything);
    TeamRvwDlg dialog(review.db(), review.id("Town A"));
    // The four regular fixtures and the two added ones. The new dates are the latest, so newest
    // first they take rows 0 and 1.
    ASSERT_EQ(dialog.fixtureList()->count(), 6);

    const QImage withoutAway = paintRow(dialog, 0); // Sep 20
    // Without the away team, the home team and the score are still drawn and the row ends there.
    EXPECT_TRUE(hasColour(withoutAway, 226, 376, colourFromRef(kTownANormal)));
    EXPECT_TRUE(hasInk(withoutAway, 380, 436));
    EXPECT_FALSE(hasInk(withoutAway, 440, 600));

    const QImage withoutHome = paintRow(dialog, 1); // Sep 13: date and status only
    EXPECT_TRUE(hasInk(withoutHome, 0, 223));
    // Without the home team nothing after the status is drawn, not even the score or Town A, which
    // does exist.
    EXPECT_FALSE(hasInk(withoutHome, 223, 600));
}

TEST_F(TeamRvwDlgTest, ADoubleClickWithoutASelectionSaysSo) {
    review.setReviewSelection(kEverything);
    TeamRvwDlg dialog(review.db(), review.id("Town A"));
    open(dialog);
    QString shown;
    onNextModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->text() + QLatin1Char('|') + QString::number(box->icon());
        box->button(QMessageBox::Ok)->click();
    });
    OwnerDrawList* list = dialog.fixtureList();
    // Three pixels above the bottom edge of the viewport lies below the four rows, so the double
    // click hits no row and selects none.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 3));
    EXPECT_EQ(shown, QStringLiteral("No fixture is currently selected!|%1").arg(int(QMessageBox::Warning)));
}

TEST_F(TeamRvwDlgTest, ADoubleClickReviewsTheFixtureWithoutMarkingAndStepsThroughTheList) {
    review.setReviewSelection(kEverything);
    TeamRvwDlg dialog(review.db(), review.id("Town A"));
    open(dialog);
    OwnerDrawList* list = dialog.fixtureList();
    std::vector<QString> seen;
    bool marksLocked = true;
    // The handler runs while the double click below is still in progress, so whatever it records
    // is complete by the time mouseDClick() returns.
    onNextModal<MatchRvwDlg>([&](MatchRvwDlg* match) {
        // Notes the title, the two team names and the row selected in the list behind, which shows
        // that list and review move together.
        const auto now = [&] {
            seen.push_back(match->windowTitle() + QLatin1Char('|') + textOfControl(*match, 102) +
                           QLatin1Char('-') + textOfControl(*match, 108) + QLatin1Char('|') +
                           QString::number(list->currentRow()));
        };
        now();
        // The eight mark controls, 451 to 458, must all be disabled when the review is opened from
        // here.
        for (int i = 0; i < 8; ++i) marksLocked = marksLocked && !reviewControl(*match, 451 + i)->isEnabled();
        saveScreenshot(*match, QStringLiteral("team_review_match_review"));
        match->command(MatchRvwDlg::PreviousButton);
        now();
        match->command(MatchRvwDlg::NextButton);
        // The first Next goes from row 2 back to row 3; this one finds no further row and must
        // change nothing, so the last note equals the first.
        match->command(MatchRvwDlg::NextButton); // already the last row
        now();
        match->command(MatchRvwDlg::ReturnButton);
    });
    // Row 3 is the last of the four and, newest first, the match of Aug 16.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowPoint(dialog, 3));
    EXPECT_TRUE(marksLocked);
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("Coupon Number = 3|Town A-Town B|3"),
                                          QStringLiteral("Match Review Dialog|City C-Town A|2"),
                                          QStringLiteral("Coupon Number = 3|Town A-Town B|3")}));
    EXPECT_TRUE(reviewControl(dialog, TeamRvwDlg::ReturnButton)->isEnabled());
}

TEST_F(TeamRvwDlgTest, TheSelectionBitsSurviveToTheNextOpeningForAnotherTeam) {
    review.setReviewSelection(kEverything);
    {
        TeamRvwDlg dialog(review.db(), review.id("Town A"));
        open(dialog);
        // One bit is cleared and one set, so that both kinds of change have to survive the saving.
        QTest::mouseClick(box(dialog, 402), Qt::LeftButton); // "Played" off
        QTest::mouseClick(box(dialog, 411), Qt::LeftButton); // oldest first
        dialog.command(TeamRvwDlg::ReturnButton);
    }
    TempDir dir;
    ASSERT_TRUE(review.db().save(dir.file("soccer.stk")));
    // A second, empty database reads the file, so the bits can have come from nowhere but there.
    DataOps reloaded;
    ASSERT_TRUE(reloaded.load(dir.file("soccer.stk")));

    // The ids are saved with the teams, so one looked up in the first database also finds Town B
    // in the reloaded one. The bits belong to the database and not to a team, hence the same boxes
    // for another team.
    TeamRvwDlg dialog(reloaded, review.id("Town B"));
    open(dialog);
    for (int id = 401; id <= 411; ++id) EXPECT_EQ(box(dialog, id)->isChecked(), id != 402) << id;
    // Town B: Aug 30 (postponed) and Sep 06 (to come); its played match of Aug 16 is left out.
    EXPECT_EQ(dialog.fixtureList()->count(), 2);
    saveScreenshot(dialog, QStringLiteral("team_review_other_team_same_bits"));
}

} // namespace

// Names of 24 characters end in an ellipsis where their columns end: none runs into the status or
// the score.
TEST_F(TeamRvwDlgTest, LongNamesStayInTheirColumns) {
    review.setReviewSelection(kEverything);
    // Looked up before the renaming, because the lookup goes by the name that is about to change.
    const std::uint32_t reviewed = review.id("Town A");
    renameTeam(review.db(), reviewed, kLongName);
    renameTeam(review.db(), review.id("City C"), kWideName);
    TeamRvwDlg dialog(review.db(), reviewed);
    open(dialog);
    QWidget* rows = dialog.fixtureList()->viewport();
    // One name belongs to the reviewed team and the other to an opponent, so both ways of drawing
    // a team are measured against the column limits.
    for (const QString& name : {kLongName, kWideName})
        EXPECT_TRUE(expectNameApart(textDrawnBy(*rows), name, rows->width())) << name.toStdString();
    saveScreenshot(dialog, QStringLiteral("team_review_long_names"));
}
