#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves what the user sees of a window as screenshots/<name>.png in the build tree, so a person
// can look at each state a test checked.
inline void saveScreenshot(QWidget& window, const QString& name) {
    window.grab().save(QDir(QStringLiteral(GOALVANE_SCREENSHOT_DIR)).filePath(name + QStringLiteral(".png")));
}
