#pragma once

// What the printing tests share.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

namespace goalvane::test {

// Watches for message boxes for as long as it lives (no later test sees it); answers each with OK
// and keeps the last one's caption and text as "caption|text".
struct MessageWatch {
    MessageWatch() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->windowTitle() + QLatin1Char('|') + box->text();
                box->accept();
            }
        });
        timer.start(10);
    }
    QTimer timer;
    QString shown;
};

} // namespace goalvane::test
