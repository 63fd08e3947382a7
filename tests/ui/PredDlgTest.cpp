// The prediction dialog on screen: pixel clicks in the coupon list and on the column letters, its
// commands by control id with their confirmations, the match review walked from a coupon line and
// the text report.

#include "AccessibleTree.h"
#include "DrawnText.h"
#include "MainDlgFixture.h"
#include "UiTestSupport.h"

#include "../core/predict/CouponBuilder.h"

#include "base/SettingsFile.h"
#include "ui/exchange/ClipDlg.h"
#include "ui/fixtures/MatchRvwDlg.h"
#include "ui/platform/ColourRef.h"
#include "ui/predict/GraphDlg.h"
#include "ui/predict/PredDlg.h"
#include "ui/predict/StatsDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Pools points in tenths: home 1.0, 0-0 2.0, 1-1 3.0, X-X 3.0, away 1.5.
constexpr PoolsPoints kPoints = {10, 20, 30, 30, 15};

class PredDlgTest : public ::testing::Test {
protected:
    PredDlgTest() : settings(dir.path().toStdString() + "/gvane32.ini") {
        db().setColour(ColourListBack, 0xF0F0F0);
        db().setSetting32(SettingOptions, std::int32_t(EnablePrediction | DisplayZeroes));
        // Four pools matches (CALC of algorithm 1 in brackets): a home win 2-1 (700), a 1-1 draw
        // (450), an away win 0-2 (100) and one to play (500); then a match off the coupon.
        coupon.addMatch(Played{2, 1}, {700, 0, 0, 0});
        coupon.addMatch(Played{1, 1}, {450, 0, 0, 0});
        coupon.addMatch(Played{0, 2}, {100, 0, 0, 0});
        coupon.addMatch(std::nullopt, {500, 0, 0, 0});
        coupon.addMatch(Played{3, 0}, {900, 0, 0, 0}, false);
        coupon.setWindow(399, 599);
        db().setSetting16(SettingPoolsMatchCount, 30);
        PermRecord perm{};
        for (int n = 0; n < 8; ++n) perm.best[n] = 2;
        db().putPerm(0, perm);
    }

    DataOps& db() { return coupon.db; }

    PredDlg& open() {
        dlg = std::make_unique<PredDlg>(db(), settings, kCouponDate, kPoints, nullptr);
        dlg->initialise();
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->setPredictionDate(kCouponDate);
        return *dlg;
    }

    QWidget* viewport() const { return dlg->couponList()->viewport(); }
    QPoint at(int row, int x) const {
        const QRect rect = dlg->couponList()->visualItemRect(dlg->couponList()->item(row));
        return {rect.left() + x, rect.top() + 8};
    }
    void click(int row, int x, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(viewport(), button, {}, at(row, x));
    }
    void doubleClick(int row, int x) {
        click(row, x);
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(row, x));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(row, x));
    }
    QString text(int id) const { return controlOf<QLabel>(*dlg, id)->text(); }
    std::uint16_t mask(std::uint32_t index, int perm = 0) { return coupon.fixture(index).couponColumns[perm]; }
    // The fixture shown on a row of the list: its position in the date's fixtures.
    std::int32_t positionOfRow(int row) const { return dlg->state().view()[row].position; }

    QTemporaryDir dir;
    SettingsFile settings;
    CouponBuilder coupon;
    std::unique_ptr<PredDlg> dlg;
};

constexpr int kCellB = 27 + 15 + 7;
constexpr int kCellD = 27 + 45 + 7;
constexpr int kTeamsX = 300;

} // namespace

TEST_F(PredDlgTest, AScreenReaderHearsEachLineWithItsMarksPredictionAndPoints) {
    open();
    const QStringList expected = {
        QStringLiteral("coupon 1, Home 0 2-1 Away 0, no marks, prediction Home, points 1.0"),
        QStringLiteral("coupon 2, Home 1 1-1 Away 1, no marks, prediction Draw, points 3.0"),
        QStringLiteral("coupon 3, Home 2 0-2 Away 2, no marks, prediction Away, points 1.5"),
        QStringLiteral("coupon 4, Home 3 v Away 3, no marks, prediction Draw"),
    };
    EXPECT_EQ(accessibleRowNames(*dlg->couponList()), expected);
    expectDrawnTextsHeard(*dlg);

    click(0, kCellB);
    click(0, kCellD);
    EXPECT_EQ(accessibleRowNames(*dlg->couponList()).value(0),
              QStringLiteral("coupon 1, Home 0 2-1 Away 0, marks B, D, prediction Home, points 1.0"));
    // With the value shown in the result box, the line says it instead of the points.
    db().setSetting32(SettingOptions, std::int32_t(EnablePrediction | DisplayZeroes | ShowPredictionValue));
    EXPECT_EQ(accessibleRowNames(*dlg->couponList()).value(2),
              QStringLiteral("coupon 3, Home 2 0-2 Away 2, no marks, prediction Away, value 100"));
}

TEST_F(PredDlgTest, ListsThePoolsMatchesWithTheirFiguresAndStatistics) {
    open();
    ASSERT_EQ(dlg->couponList()->count(), 4);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("August 16, 1997"));
    EXPECT_EQ(text(PredDlg::ActualLabel), QStringLiteral("Actual"));
    // Algorithm 1: 700 Home, 450 and 500 Draw, 100 Away; right: the home win, the 1-1, the away win.
    EXPECT_EQ(text(PredDlg::FirstHomeCount), QStringLiteral("1"));
    EXPECT_EQ(text(PredDlg::FirstDrawCount), QStringLiteral("2"));
    EXPECT_EQ(text(PredDlg::FirstAwayCount), QStringLiteral("1"));
    EXPECT_EQ(text(PredDlg::FirstAccuracy), QStringLiteral("75"));
    // Algorithm 2: every CALC 0 is Away; only the away win was right.
    EXPECT_EQ(text(PredDlg::FirstAwayCount + 1), QStringLiteral("4"));
    EXPECT_EQ(text(PredDlg::FirstAccuracy + 1), QStringLiteral("25"));
    // The coupon's best 8 played: 1.0 + 3.0 + 1.5; the window's: the 1-1 predicted a draw.
    EXPECT_EQ(text(PredDlg::CouponPoints), QStringLiteral("5.5"));
    EXPECT_EQ(text(PredDlg::WindowPoints), QStringLiteral("3.0"));
    EXPECT_EQ(text(PredDlg::FirstBest), QStringLiteral("2"));
    EXPECT_EQ(text(PredDlg::FirstCount), QStringLiteral("-"));
    EXPECT_TRUE(controlOf<QRadioButton>(*dlg, PredDlg::FirstPerm)->isChecked());
    EXPECT_TRUE(controlOf<QRadioButton>(*dlg, PredDlg::FirstAlgorithm)->isChecked());
    saveScreenshot(*dlg, QStringLiteral("prediction_dialog"));

    // The prediction bar of the home win (532..590) is in the home-win colour, the 1-1's in X-X's.
    const QImage image = viewport()->grab().toImage();
    const auto barColour = [&](int row) { return image.pixelColor(at(row, 560).x(), at(row, 0).y() - 5); };
    EXPECT_EQ(barColour(0), colourOf(db(), ColourHomeWin));
    EXPECT_EQ(barColour(1), colourOf(db(), ColourDrawXX));
    EXPECT_EQ(barColour(2), colourOf(db(), ColourAwayWin));
}

TEST_F(PredDlgTest, AClickInAColumnCellMarksTheLineAndTheFiguresFollow) {
    open();
    click(0, kCellB);
    EXPECT_EQ(mask(0), 0x02);
    EXPECT_EQ(text(PredDlg::FirstCount + 1), QStringLiteral("1"));
    EXPECT_EQ(text(PredDlg::FirstPoints + 1), QStringLiteral("1.0"));
    click(1, kCellB); // the 1-1 draw: 3.0 more, and a draw in column B
    EXPECT_EQ(text(PredDlg::FirstCount + 1), QStringLiteral("2"));
    EXPECT_EQ(text(PredDlg::FirstPoints + 1), QStringLiteral("4.0"));
    EXPECT_EQ(text(PredDlg::FirstDraws + 1), QStringLiteral("1"));
    EXPECT_EQ(text(PredDlg::PermPoints), QStringLiteral("4.0"));
    saveScreenshot(*dlg, QStringLiteral("prediction_dialog_column_b"));
    // A right click selects the line under the pointer first; a click between cells marks nothing.
    click(2, kCellD, Qt::RightButton);
    EXPECT_EQ(dlg->couponList()->currentRow(), 2);
    EXPECT_EQ(mask(2), 0x08);
    click(2, kTeamsX);
    EXPECT_EQ(mask(2), 0x08);
    click(0, kCellB);
    EXPECT_EQ(mask(0), 0x00);
    EXPECT_EQ(text(PredDlg::FirstPoints + 1), QStringLiteral("3.0"));
}

TEST_F(PredDlgTest, ADoubleClickInTheCellsCountsTwiceAndFurtherRightOpensTheMatchReview) {
    open();
    doubleClick(0, kCellB);
    EXPECT_EQ(mask(0), 0x00);

    // The review opens on line 2; Next and Previous walk the coupon in the view's order.
    int shown = -1;
    std::uint32_t homeAfterNext = 0, homeAtEnd = 0;
    onNextModal<MatchRvwDlg>([&](MatchRvwDlg* review) {
        shown = dlg->couponList()->currentRow();
        saveScreenshot(*review, QStringLiteral("prediction_match_review"));
        review->command(MatchRvwDlg::NextButton);
        homeAfterNext = dlg->fixtureBuffer().homeTeam;
        review->command(MatchRvwDlg::NextButton);
        review->command(MatchRvwDlg::NextButton); // stays on the last line
        homeAtEnd = dlg->fixtureBuffer().homeTeam;
        review->command(MatchRvwDlg::PreviousButton);
        // A mark made in the review is stored for the line the review shows.
        review->command(MatchRvwDlg::FirstColumnMark + 4);
        review->command(MatchRvwDlg::ReturnButton);
    });
    doubleClick(1, kTeamsX);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(homeAfterNext, coupon.fixture(2).homeTeam);
    EXPECT_EQ(homeAtEnd, coupon.fixture(3).homeTeam);
    EXPECT_EQ(dlg->couponList()->currentRow(), 2);
    EXPECT_EQ(mask(2), 0x10);
    EXPECT_EQ(text(PredDlg::FirstCount + 4), QStringLiteral("1"));
}

TEST_F(PredDlgTest, AClickOnAColumnLetterFlipsThatColumnOnTheSelectedLine) {
    open();
    click(1, kTeamsX);
    QTest::mouseClick(controlOf(*dlg, PredDlg::FirstLetter + 2), Qt::LeftButton);
    EXPECT_EQ(mask(1), 0x04);
    EXPECT_EQ(mask(0), 0x00);
    EXPECT_EQ(text(PredDlg::FirstCount + 2), QStringLiteral("1"));
    QTest::mouseClick(controlOf(*dlg, PredDlg::FirstLetter + 2), Qt::RightButton);
    EXPECT_EQ(mask(1), 0x00);
}

TEST_F(PredDlgTest, SortCyclesThroughTheCouponAndBothCalcOrders) {
    open();
    const struct {
        int order;
        std::int32_t firstPosition;
    } steps[] = {{2, 2}, {3, 0}, {1, 0}};
    EXPECT_EQ(positionOfRow(0), 0);
    for (const auto& step : steps) {
        dlg->command(PredDlg::SortButton);
        EXPECT_EQ(dlg->state().viewOrder(), step.order);
        EXPECT_EQ(positionOfRow(0), step.firstPosition) << step.order;
        EXPECT_EQ(dlg->couponList()->count(), 4);
    }
    dlg->command(PredDlg::SortButton);
    EXPECT_EQ(positionOfRow(3), 0); // CALC ascending: 100, 450, 500, 700
    saveScreenshot(*dlg, QStringLiteral("prediction_dialog_calc_order"));
}

TEST_F(PredDlgTest, CalculateAsksFirstOnlyWhenConfirmationsAreOn) {
    db().setSetting32(SettingOptions, std::int32_t(EnablePrediction | AskConfirmation));
    open();
    QString asked;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    dlg->command(PredDlg::CalculateButton);
    EXPECT_EQ(asked, QStringLiteral("Confirm you wish to calculate new prediction values?"));
    EXPECT_EQ(coupon.fixture(0).prediction[0], 700); // No: nothing calculated

    db().setSetting32(SettingOptions, std::int32_t(EnablePrediction));
    EXPECT_FALSE(opensModalDialog([&] { dlg->command(PredDlg::CalculateButton); }));
    // Teams of one division and no factors: every CALC value is 0, an away prediction.
    EXPECT_EQ(coupon.fixture(0).prediction[0], 0);
    EXPECT_EQ(coupon.fixture(4).prediction[0], 900); // off the coupon: left alone
    EXPECT_EQ(text(PredDlg::FirstAwayCount), QStringLiteral("4"));
}

TEST_F(PredDlgTest, FillPermPlacesThePermAndClearAsksBeforeUnmarkingIt) {
    PermRecord perm{};
    perm.rows[0] = 0x03;
    perm.rows[1] = 0x01;
    db().putPerm(0, perm);
    db().setSetting32(SettingOptions, std::int32_t(EnablePrediction | AskConfirmation));
    open();
    dlg->command(PredDlg::FillPermButton);
    int marked = 0;
    for (std::uint32_t i = 0; i < 4; ++i) marked += mask(i) != 0;
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(text(PredDlg::FirstCount), QStringLiteral("2"));
    EXPECT_EQ(text(PredDlg::FirstCount + 1), QStringLiteral("1"));

    QString asked;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    dlg->command(PredDlg::ClearButton);
    EXPECT_EQ(asked, QStringLiteral("Confirm you wish to clear current selections?"));
    EXPECT_EQ(text(PredDlg::FirstCount), QStringLiteral("2"));
    onNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    dlg->command(PredDlg::ClearButton);
    for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(mask(i), 0) << i;
    EXPECT_EQ(text(PredDlg::FirstCount), QStringLiteral("-"));
}

TEST_F(PredDlgTest, PermAndAlgorithmRadiosSwitchWhatIsShownAndStoreTheChoice) {
    PermRecord second{};
    second.best[0] = 5;
    db().putPerm(1, second);
    FixtureRecord f = coupon.fixture(0);
    f.couponColumns[1] = 0x01;
    coupon.putFixture(0, f);
    open();
    QTest::mouseClick(controlOf(*dlg, PredDlg::FirstPerm + 1), Qt::LeftButton);
    EXPECT_EQ(db().getSetting16(SettingCurrentPerm), 1);
    EXPECT_EQ(dlg->state().perm().best[0], 5);
    EXPECT_EQ(text(PredDlg::FirstBest), QStringLiteral("5"));
    EXPECT_EQ(text(PredDlg::FirstCount), QStringLiteral("1"));
    click(1, kCellB);
    EXPECT_EQ(mask(1, 1), 0x02);
    EXPECT_EQ(mask(1, 0), 0x00);

    QTest::mouseClick(controlOf(*dlg, PredDlg::FirstAlgorithm + 1), Qt::LeftButton);
    EXPECT_EQ(db().getSetting16(SettingPredictionAlgorithm), 1);
    EXPECT_EQ(dlg->state().currentAlgorithm(), 1);
}

TEST_F(PredDlgTest, AClickOnTheSurfaceCopiesThePredictionsText) {
    open();
    onNextModal<ClipDlg>([&](ClipDlg* copy) {
        controlOf<QCheckBox>(*copy, ClipDlg::ClipboardBox)->setChecked(true);
        controlOf<QCheckBox>(*copy, ClipDlg::FileBox)->setChecked(false);
        copy->command(ClipDlg::ContinueButton);
    });
    QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, QPoint(4, dlg->height() - 4));
    const QString report = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Fixture List For "))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral(" 2-1 "))) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("\r\n")), 2 + 1 + 4);
}

TEST_F(PredDlgTest, PrintWritesThePredictionsThroughThePrinterDialog) {
    open();
    const QString pdf = dir.filePath(QStringLiteral("predictions.pdf"));
    int first = 0, last = 0;
    onNextModal<QPrintDialog>([&](QPrintDialog* printer) {
        first = printer->fromPage();
        last = printer->toPage();
        printer->printer()->setOutputFormat(QPrinter::PdfFormat);
        if (auto* name = printer->findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(pdf);
        printer->accept();
    });
    dlg->command(PredDlg::PrintButton); // prints before it returns
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 999);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(5), QByteArray("%PDF-"));
    EXPECT_TRUE(controlOf(*dlg, PredDlg::PrintButton)->isEnabled());
}

// What the statistics and the graph store (a perm chosen, a draw window moved) is what the
// prediction dialog shows when they return.
TEST_F(PredDlgTest, StatisticsAndGraphOpenOnTheCouponAndTheViewFollowsWhatTheyStored) {
    open();
    bool statisticsShown = false;
    onNextModal<StatsDlg>([&](StatsDlg* statistics) {
        statisticsShown = true;
        controlOf<QRadioButton>(*statistics, StatsDlg::FirstPermRadio + 1)->click();
        statistics->command(StatsDlg::ReturnButton);
    });
    dlg->command(PredDlg::StatisticsButton);
    EXPECT_TRUE(statisticsShown);
    EXPECT_TRUE(controlOf<QRadioButton>(*dlg, PredDlg::FirstPerm + 1)->isChecked());
    EXPECT_EQ(dlg->state().currentPerm(), 1);

    bool graphShown = false;
    onNextModal<GraphDlg>([&](GraphDlg* graph) {
        graphShown = true;
        EXPECT_EQ(graph->startDate(), kCouponDate);
        // The window shrinks below the 1-1's 450 and the 500 of the match to play.
        db().setSetting32(SettingDrawUpper, 449);
        graph->command(GraphDlg::ReturnButton);
    });
    dlg->command(PredDlg::GraphButton);
    EXPECT_TRUE(graphShown);
    EXPECT_EQ(text(PredDlg::FirstHomeCount), QStringLiteral("3"));
    EXPECT_EQ(text(PredDlg::FirstDrawCount), QStringLiteral("0"));
}

// Names of 24 characters end in an ellipsis where their columns end: none runs under the score
// or the result box.
TEST_F(PredDlgTest, LongNamesStayInTheirColumns) {
    db().setSetting32(SettingOptions, std::int32_t(EnablePrediction | DisplayZeroes | ShowPredictionValue));
    renameTeam(db(), coupon.fixture(0).homeTeam, kLongName);
    renameTeam(db(), coupon.fixture(0).awayTeam, kWideName);
    open();
    for (const QString& name : {kLongName, kWideName})
        EXPECT_TRUE(expectNameApart(textDrawnBy(*viewport()), name, viewport()->width()))
            << name.toStdString();
    saveScreenshot(*dlg, QStringLiteral("predictions_long_names"));
}

// A match with odds tells the market's chances in its line's tip; one without has none.
TEST_F(PredDlgTest, ALineWithOddsShowsTheMarketsChances) {
    const FixtureRecord f = coupon.fixture(1);
    db().setOdds(OddsKey{db().currentLeague(), kCouponDate, f.homeTeam, f.awayTeam}, MarketOdds{0.4828, 0.2759, 0.2413});
    open();
    int withOdds = -1;
    for (int row = 0; row < dlg->couponList()->count(); ++row)
        if (positionOfRow(row) == 1) withOdds = row;
    ASSERT_GE(withOdds, 0);
    EXPECT_EQ(dlg->couponList()->item(withOdds)->toolTip(), QStringLiteral("Market: home 48%, draw 28%, away 24%"));
    EXPECT_TRUE(dlg->couponList()->item(withOdds == 0 ? 1 : 0)->toolTip().isEmpty());
}
