#include "UiTestSupport.h"

#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/WindowPlacement.h"

#include "league/DataOps.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace goalvane;

TEST(AnsiText, CharactersOutsideCodePage1252BecomeQuestionMarks) {
    EXPECT_EQ(fromAnsi("\x80\xE9\x9F"), QStringLiteral("€éŸ"));
    EXPECT_EQ(toAnsi(QStringLiteral("€é")), "\x80\xE9");
    EXPECT_EQ(toAnsi(QStringLiteral("a\u0416b")), "a?b"); // Cyrillic Zhe
    EXPECT_TRUE(fitsAnsi(QStringLiteral("Café")));
    EXPECT_FALSE(fitsAnsi(QStringLiteral("\u0416")));
}

TEST(ColourRef, DatabaseColoursByIdUnknownIsBlack) {
    DataOps db;
    db.setColour(1010, 0x00336699); // 0x00BBGGRR
    EXPECT_EQ(colourOf(db, 1010), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(colourOf(db, 1000), QColor(0, 0, 0xFF)); // the default home-win blue
    EXPECT_EQ(colourOf(db, 999), QColor(Qt::black));
    EXPECT_EQ(colourOf(db, 1015), QColor(Qt::black));
    EXPECT_EQ(colourToRef(QColor(0x99, 0x66, 0x33)), 0x00336699u);
}

TEST(WindowPlacement, CentringRoundsHalvesTowardZero) {
    const QRect reference(0, 0, 100, 100);
    EXPECT_EQ(centredPosition(QSize(50, 50), reference), QPoint(25, 25));
    EXPECT_EQ(centredPosition(QSize(51, 51), reference), QPoint(24, 24));
    EXPECT_EQ(centredPosition(QSize(101, 103), reference), QPoint(0, -1));
    // A window larger than the screen starts left of and above it.
    EXPECT_EQ(centredPosition(QSize(300, 200), reference), QPoint(-100, -50));
    EXPECT_EQ(centredPosition(QSize(20, 10), QRect(200, 100, 100, 50)), QPoint(240, 120));
}

TEST(WindowPlacement, DialogCentresOverItsOwnerAndTakesItAlong) {
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    centreWindow(&dialog);
    EXPECT_EQ(dialog.frameGeometry().topLeft(),
              centredPosition(dialog.frameGeometry().size(), owner.frameGeometry()));

    keepOwnerAlong(&dialog);
    dialog.show();
    dialog.move(250, 180);
    QApplication::processEvents();
    EXPECT_EQ(owner.frameGeometry().topLeft(), dialog.frameGeometry().topLeft());
    EXPECT_EQ(owner.size(), QSize(400, 300));
}

TEST(BusyState, DisablesEveryControlAndEnablesThemAllAgain) {
    QDialog dialog;
    auto* first = new QPushButton(QStringLiteral("First"), &dialog);
    auto* second = new QPushButton(QStringLiteral("Second"), &dialog);
    second->setEnabled(false);
    {
        BusyState busy(&dialog);
        EXPECT_FALSE(first->isEnabled());
        EXPECT_FALSE(second->isEnabled());
        EXPECT_TRUE(dialog.isEnabled());
    }
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled()); // every control, as the busy state leaves them
}
