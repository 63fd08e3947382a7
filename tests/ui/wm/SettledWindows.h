#pragma once

#include <QApplication>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <vector>

// Lets the window manager frame, place and activate what was just shown or moved: done once no
// window's frame has changed for a while (a window manager answers a move or a map in a few
// milliseconds; a second at most).
inline void settleWindows() {
    const auto frames = [] {
        std::vector<QRect> seen;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) seen.push_back(window->frameGeometry());
        return seen;
    };
    std::vector<QRect> last = frames();
    for (int stable = 0, waited = 0; stable < 4 && waited < 1000; waited += 15) {
        QTest::qWait(15);
        std::vector<QRect> now = frames();
        stable = now == last ? stable + 1 : 0;
        last = std::move(now);
    }
}
