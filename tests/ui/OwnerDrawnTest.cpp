#include "UiTestSupport.h"

#include "league/DataOps.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/ColourButton.h"
#include "ui/widgets/SelectorButton.h"
#include "ui/widgets/TickBox.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace goalvane;

namespace {

// Channels are only 0 or 0xFF, so inverted colours are easy to work out: red becomes (0, 0xFF,
// 0xFF). Inverted yellow is the same blue as kDisable, so the pressed selector is told from a
// disabled one by its frame pixel.
const QColor kNormal(0xFF, 0, 0), kDisable(0, 0, 0xFF), kBack(0xFF, 0xFF, 0);

// A database whose list colours are easy to tell apart.
struct ListColours : ::testing::Test {
    ListColours() {
        db.setColour(ColourListNormal, colourToRef(kNormal));
        db.setColour(ColourListDisable, colourToRef(kDisable));
        db.setColour(ColourListBack, colourToRef(kBack));
    }
    DataOps db;
};

QImage tickBox(const DataOps& db, bool ticked, bool disabled) {
    QImage image = canvas(20, 20);
    QPainter painter(&image);
    drawTickBox(painter, QRect(2, 2, 15, 15), ticked, disabled, db); // pixels 2..16
    return image;
}

} // namespace

using TickBoxTest = ListColours;

TEST_F(TickBoxTest, EmptyBoxIsAFrameAroundTheListBackground) {
    const QImage image = tickBox(db, false, false);
    // Walks all four edges at once.
    for (int k = 2; k <= 16; ++k) {
        EXPECT_EQ(pixelAt(image, k, 2), kNormal) << k;
        EXPECT_EQ(pixelAt(image, k, 16), kNormal) << k;
        EXPECT_EQ(pixelAt(image, 2, k), kNormal) << k;
        EXPECT_EQ(pixelAt(image, 16, k), kNormal) << k;
    }
    EXPECT_EQ(pixelAt(image, 9, 9), kBack);
    // (3, 3) is the first pixel inside the corner, so this also holds the frame to one pixel
    // thick.
    EXPECT_EQ(pixelAt(image, 3, 3), kBack);
    EXPECT_EQ(pixelAt(image, 1, 1), QColor(0x12, 0x34, 0x56)); // nothing outside the box
    EXPECT_EQ(pixelAt(image, 17, 17), QColor(0x12, 0x34, 0x56));
}

TEST_F(TickBoxTest, TickIsACrossThreePixelsThick) {
    const QImage image = tickBox(db, true, false);
    // The inside of the frame runs from 3 to 15; k stops at 14 because k + 1 is tested too.
    for (int k = 3; k <= 14; ++k) {
        // Falling diagonal with its two neighbours, and the rising one.
        EXPECT_EQ(pixelAt(image, k, k), kNormal) << k;
        EXPECT_EQ(pixelAt(image, k + 1, k), kNormal) << k;
        EXPECT_EQ(pixelAt(image, k, k + 1), kNormal) << k;
        // On the rising diagonal x + y is 18, from (3, 15) to (14, 4); its upper neighbour has 17.
        EXPECT_EQ(pixelAt(image, k, 18 - k), kNormal) << k;
        EXPECT_EQ(pixelAt(image, k, 17 - k), kNormal) << k;
    }
    EXPECT_EQ(pixelAt(image, 5, 3), kBack); // two off the diagonal
    EXPECT_EQ(pixelAt(image, 9, 4), kBack);
}

TEST_F(TickBoxTest, DisabledBoxUsesTheDisableColour) {
    const QImage image = tickBox(db, true, true);
    EXPECT_EQ(pixelAt(image, 2, 9), kDisable);
    EXPECT_EQ(pixelAt(image, 6, 6), kDisable);
    // Here x + y is 16, just clear of the rising stroke, so the background keeps its colour when
    // disabled.
    EXPECT_EQ(pixelAt(image, 4, 12), kBack);
}

TEST(ColourButtonDrawing, FaceBevelSwatchAndPressedBevel) {
    const QColor red(0xFF, 0, 0), white(Qt::white), dark(0x80, 0x80, 0x80), grey(0xC0, 0xC0, 0xC0);
    for (const bool pressed : {false, true}) {
        QImage image = canvas(80, 24);
        {
            QPainter painter(&image);
            drawColourButton(painter, QRect(0, 0, 80, 24), pressed, red, QStringLiteral("Home Win"));
        }
        // Pressing swaps the light and dark bevel sides; frame, face and swatch are expected at
        // the same pixels in both passes.
        const QColor topLeft = pressed ? dark : white, bottomRight = pressed ? white : dark;
        EXPECT_EQ(pixelAt(image, 0, 0), QColor(Qt::black));
        EXPECT_EQ(pixelAt(image, 79, 23), QColor(Qt::black));
        EXPECT_EQ(pixelAt(image, 1, 12), topLeft);
        EXPECT_EQ(pixelAt(image, 40, 1), topLeft);
        EXPECT_EQ(pixelAt(image, 78, 12), bottomRight);
        EXPECT_EQ(pixelAt(image, 40, 22), bottomRight);
        EXPECT_EQ(pixelAt(image, 3, 3), grey);
        // Swatch from (5, 5) up to (19, 19): a black frame round the colour.
        EXPECT_EQ(pixelAt(image, 5, 10), QColor(Qt::black));
        // 18 is the last swatch pixel, as the end at 19 is exclusive; (19, 10) below is face
        // again.
        EXPECT_EQ(pixelAt(image, 18, 10), QColor(Qt::black));
        EXPECT_EQ(pixelAt(image, 10, 5), QColor(Qt::black));
        EXPECT_EQ(pixelAt(image, 10, 18), QColor(Qt::black));
        EXPECT_EQ(pixelAt(image, 10, 10), red);
        EXPECT_EQ(pixelAt(image, 19, 10), grey);
        EXPECT_EQ(pixelAt(image, 10, 19), grey);
    }
}

TEST(ColourButtonWidget, ShowsItsColourAndCaption) {
    ColourButton button(QStringLiteral("Pools/Ok"));
    button.setColour(QColor(0, 0xFF, 0));
    button.resize(90, 24);
    button.show();
    const QImage image = button.grab().toImage();
    EXPECT_EQ(pixelAt(image, 10, 10), QColor(0, 0xFF, 0));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name),
              QStringLiteral("Pools/Ok colour: red 0, green 255, blue 0"));
    saveScreenshot(button, QStringLiteral("colour_button"));
}

using SelectorButtonTest = ListColours;

TEST_F(SelectorButtonTest, FrameInTextColourDisabledAndPressedInverted) {
    SelectorButton selector(db, QStringLiteral("Division"));
    selector.setChoice(QStringLiteral("Premier Division"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&selector)->text(QAccessible::Name),
              QStringLiteral("Division: Premier Division"));
    selector.resize(160, 22);
    selector.show();
    QImage image = selector.grab().toImage();
    EXPECT_EQ(pixelAt(image, 0, 10), kNormal);
    EXPECT_EQ(pixelAt(image, 3, 10), kBack);
    saveScreenshot(selector, QStringLiteral("selector_enabled"));

    selector.setEnabled(false);
    image = selector.grab().toImage();
    EXPECT_EQ(pixelAt(image, 0, 10), kDisable);
    saveScreenshot(selector, QStringLiteral("selector_disabled"));

    selector.setEnabled(true);
    selector.setDown(true);
    image = selector.grab().toImage();
    EXPECT_EQ(pixelAt(image, 0, 10), QColor(0, 0xFF, 0xFF)); // red inverted
    EXPECT_EQ(pixelAt(image, 3, 10), QColor(0, 0, 0xFF));    // yellow inverted
}
