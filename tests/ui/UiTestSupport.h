#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>

// Saves what the user sees of a window as screenshots/<name>.png in the build tree, so a person
// can look at each state a test checked.
inline void saveScreenshot(QWidget& window, const QString& name) {
    window.grab().save(QDir(QStringLiteral(GOALVANE_SCREENSHOT_DIR)).filePath(name + QStringLiteral(".png")));
}

// Hands the next modal window of type T (a message box, a file dialog) to action as soon as it
// is shown; the code under test is then blocked in that window's event loop.
template <class T> void onNextModal(std::function<void(T*)> action) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        if (T* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(window);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Whether action opens a modal dialog; one that opens is cancelled at once. The look runs in the
// first event loop after action starts: the dialog's own, or the one here once action is done.
inline bool opensModalDialog(const std::function<void()>& action) {
    bool opened = false, looked = false;
    QTimer::singleShot(0, [&opened, &looked] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
        looked = true;
    });
    action();
    return QTest::qWaitFor([&looked] { return looked; }) && opened;
}

// An image a drawing function under test paints into, filled with a colour none of them uses.
inline QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x12, 0x34, 0x56));
    return image;
}

inline QColor pixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Types a path into a file dialog's name field and presses its OK button, as a user would; a
// dialog that refuses the name is cancelled rather than left open.
inline void chooseFile(QFileDialog* files, const QString& path) {
    files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    static_cast<QDialog*>(files)->accept();
    if (files->isVisible()) files->reject();
}

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
