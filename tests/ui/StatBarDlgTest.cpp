#include "UiTestSupport.h"

#include "ui/widgets/StatBar.h"
#include "ui/widgets/StatBarDlg.h"

#include <QAccessible>
#include <QDialog>

#include <gtest/gtest.h>

using namespace goalvane;

namespace {

const QColor kDone(0, 0, 0xFF), kRemaining(0xC0, 0xC0, 0xC0);

// Pixels in the text rows of the bar that are much lighter than the done colour (white text)
// or much darker than the remaining colour (black text), left and right of x.
struct TextInk {
    // Correct drawing fills the first two counts; the last two stay at zero unless text has the
    // wrong colour for its side.
    int whiteLeft = 0, blackRight = 0, whiteRight = 0, blackLeft = 0;
};
TextInk textInk(const QImage& bar, int x) {
    TextInk ink;
    // Starts at 1 and stops one short in both directions, which leaves the outermost pixels of the
    // bar out of the count.
    for (int y = 1; y < bar.height() - 1; ++y) {
        for (int px = 1; px < bar.width() - 1; ++px) {
            const QColor c = bar.pixelColor(px, y);
            // Red and green alone decide: the done blue has neither, and the remaining grey's 0xC0
            // stays below 0xE0.
            const bool white = c.red() > 0xE0 && c.green() > 0xE0;
            // Blue must be tested here, or the done colour, with red and green at 0, would count
            // as black.
            const bool black = c.red() < 0x40 && c.green() < 0x40 && c.blue() < 0x40;
            // Column x itself belongs to the right side, matching the split, which is the first
            // remaining column.
            if (px < x) {
                ink.whiteLeft += white;
                ink.blackLeft += black;
            } else {
                ink.whiteRight += white;
                ink.blackRight += black;
            }
        }
    }
    return ink;
}

} // namespace

TEST(StatBarSplit, ProportionOfTheWholeWidth) {
    const QRect bar(0, 0, 300, 20);
    const struct {
        std::int32_t minimum, maximum, position;
        int split;
    } cases[] = {
        {0, 10, 5, 150},      {0, 10, 0, 1},                    // never left of the inner edge
        {0, 10, 10, 300},     {0, 0, 0, 300},                   // an empty range is a full bar
        {100, 200, 150, 150}, {0, 2000000000, 1000000000, 150}, // no 32-bit overflow on wide ranges
    };
    // The split is the share of the range times the width: 100 to 200 at 150 gives 50 / 100 * 300
    // = 150. In the wide case 300 * 1000000000 would not fit 32 bits.
    for (const auto& c : cases)
        EXPECT_EQ(statBarSplit(bar, c.minimum, c.maximum, c.position), c.split)
            << c.maximum << " " << c.position;
    EXPECT_EQ(statBarPercentText(0, 10, 5), QStringLiteral("50%"));
    EXPECT_EQ(statBarPercentText(0, 3, 1), QStringLiteral("33%"));
    EXPECT_EQ(statBarPercentText(0, 2000000000, 2000000000), QStringLiteral("100%"));
    EXPECT_EQ(statBarPercentText(5, 5, 5), QStringLiteral("100%"));
}

TEST(StatBar, AScreenReaderHearsItsTextOrWithoutOneThePercentageDone) {
    StatBar bar;
    bar.setRange(0, 4);
    bar.setPosition(1);
    const auto heard = [&bar] { return QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Name); };
    EXPECT_EQ(heard(), QStringLiteral("25%"));
    bar.setText(QStringLiteral("Page 2"));
    EXPECT_EQ(heard(), QStringLiteral("Page 2"));
    bar.setText(QString());
    bar.setPosition(3);
    EXPECT_EQ(heard(), QStringLiteral("75%"));
}

TEST(StatBarDlg, HalfDoneBarIsHalfBlueAndReads50Percent) {
    StatBarDlg progress(nullptr);
    progress.start("Update Team Statistics", 0, 10);
    ASSERT_NE(progress.window(), nullptr);
    EXPECT_TRUE(progress.window()->isVisible());
    EXPECT_EQ(progress.window()->windowTitle(), QStringLiteral("Update Team Statistics"));
    EXPECT_EQ(progress.bar()->objectName(), QStringLiteral("c840"));
    EXPECT_EQ(progress.bar()->position(), 0);

    progress.setPosition(5, true);
    EXPECT_EQ(progress.bar()->text(), QStringLiteral("50%"));
    const QImage bar = progress.bar()->grab().toImage();
    const int split = bar.width() / 2;
    // One row above the bottom edge, inside the border and clear of the centred text, so only the
    // background colours are sampled.
    const int y = bar.height() - 2;
    EXPECT_EQ(pixelAt(bar, 1, y), kDone);
    EXPECT_EQ(pixelAt(bar, split - 1, y), kDone);
    EXPECT_EQ(pixelAt(bar, split, y), kRemaining);
    EXPECT_EQ(pixelAt(bar, bar.width() - 2, y), kRemaining);
    // The centred text crosses the split: white on the done part, black on the rest.
    const TextInk ink = textInk(bar, split);
    EXPECT_GT(ink.whiteLeft, 0);
    EXPECT_GT(ink.blackRight, 0);
    EXPECT_EQ(ink.blackLeft, 0);
    EXPECT_EQ(ink.whiteRight, 0);
    saveScreenshot(*progress.window(), QStringLiteral("statbar_half"));
}

TEST(StatBarDlg, BeyondTheMaximumIsFullAnd100Percent) {
    StatBarDlg progress(nullptr);
    progress.start("Importing.....", 0, 10);
    progress.setPosition(15, true);
    // The position is clamped to the range when it is set, so 15 of 10 is stored as 10 and a
    // negative one as the minimum.
    EXPECT_EQ(progress.bar()->position(), 10);
    EXPECT_EQ(progress.bar()->text(), QStringLiteral("100%"));
    const QImage bar = progress.bar()->grab().toImage();
    EXPECT_EQ(pixelAt(bar, bar.width() - 2, bar.height() - 2), kDone);
    saveScreenshot(*progress.window(), QStringLiteral("statbar_full"));

    progress.setPosition(-4, true);
    EXPECT_EQ(progress.bar()->position(), 0);
    EXPECT_EQ(progress.bar()->text(), QStringLiteral("0%"));
}

TEST(StatBarDlg, TitleChangesWhileTheBarKeepsItsPosition) {
    StatBarDlg progress(nullptr);
    progress.start("Update Team Statistics", 0, 40);
    progress.setPosition(10, true);
    progress.setTitle("Updating Team Positions.....");
    EXPECT_EQ(progress.window()->windowTitle(), QStringLiteral("Updating Team Positions....."));
    EXPECT_EQ(progress.bar()->position(), 10);
    EXPECT_EQ(progress.bar()->text(), QStringLiteral("25%"));
    // Without the percentage the text stays as it was.
    progress.setPosition(20, false);
    // Position 20 of 40 would read 50%, so the old 25% shows that the flag alone decides whether
    // the text is renewed.
    EXPECT_EQ(progress.bar()->text(), QStringLiteral("25%"));
    // Must come before close(), after which window() is null and could not be dereferenced.
    saveScreenshot(*progress.window(), QStringLiteral("statbar_title"));
    progress.close();
    EXPECT_EQ(progress.window(), nullptr);
}
