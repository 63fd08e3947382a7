#include "UiTestSupport.h"

#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/WindowPlacement.h"
#include "paint/ProgramLocale.h"

#include "league/DataOps.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

using namespace goalvane;

// A German desktop (where the locale is installed): the program's numbers keep their point.
TEST(ProgramLocale, NumbersReadTheSameInAGermanEnvironment) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    char german[16];
    std::snprintf(german, sizeof german, "%.1f", 40.8);
    ASSERT_STREQ(german, "40,8"); // what the windows showed before
    useProgramLocale();
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 40.8);
    EXPECT_STREQ(number, "40.8");
    QDoubleSpinBox box;
    box.setDecimals(1);
    box.setValue(40.8);
    EXPECT_EQ(box.text(), QStringLiteral("40.8"));
}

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

TEST(WindowPlacement, AWindowIsKeptWhollyInsideTheArea) {
    const QRect screen(0, 0, 1024, 768);
    const struct {
        QPoint wanted;
        QSize window;
        QPoint kept;
    } cases[] = {
        {{100, 50}, {730, 495}, {100, 50}},    // inside: left where it is
        {{-116, 40}, {962, 520}, {0, 40}},     // past the left edge
        {{500, 400}, {730, 495}, {294, 273}},  // past the right and bottom edges
        {{-20, -30}, {1200, 900}, {0, 0}},     // larger than the screen: its top-left corner
    };
    for (const auto& c : cases) EXPECT_EQ(keptInside(c.wanted, c.window, screen), c.kept) << c.wanted.x();
    EXPECT_EQ(keptInside({10, 10}, {100, 100}, QRect(1024, 0, 800, 600)), QPoint(1024, 10)); // a second screen
}

TEST(WindowPlacement, DialogCentresOverItsOwnerAndTakesItAlongByItsMove) {
    QWidget owner;
    owner.move(100, 100);
    owner.resize(400, 300);
    owner.show();
    QApplication::processEvents();
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    centreWindow(&dialog);
    keepOwnerAlong(&dialog);
    const QPoint ownerAt = owner.frameGeometry().topLeft();
    dialog.show();
    QApplication::processEvents();
    // Centred with the frame it has on screen; opening leaves the owner alone.
    const QPoint centred = centredPosition(dialog.frameGeometry().size(), owner.frameGeometry());
    EXPECT_EQ(dialog.frameGeometry().topLeft(), centred);
    EXPECT_EQ(owner.frameGeometry().topLeft(), ownerAt);
    dialog.move(dialog.pos() + QPoint(50, -20));
    QApplication::processEvents();
    EXPECT_EQ(dialog.frameGeometry().topLeft(), centred + QPoint(50, -20));
    EXPECT_EQ(owner.frameGeometry().topLeft(), ownerAt + QPoint(50, -20));
    EXPECT_EQ(owner.size(), QSize(400, 300));
    // A move that would take the owner off the screen leaves it at the edge.
    dialog.move(dialog.pos() - QPoint(500, 0));
    QApplication::processEvents();
    const QRect screen = owner.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(owner.frameGeometry()));
    EXPECT_LT(owner.frameGeometry().left(), screen.left() + 10);
}

TEST(WindowPlacement, CentringKeepsAWindowOnTheScreen) {
    QWidget owner;
    const QRect screen = owner.screen()->availableGeometry();
    owner.setGeometry(screen.left(), screen.top() + 10, 300, 200);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(500, 150); // wider than its owner, whose left edge is the screen's
    centreWindow(&dialog);
    EXPECT_EQ(dialog.frameGeometry().left(), screen.left());
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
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
