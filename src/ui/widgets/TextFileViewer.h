#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace goalvane {

// A read-only window over a text file (cp1252, as the program writes them), for when the desktop
// has no viewer to hand it to.
class TextFileViewer : public QDialog {
    Q_OBJECT
public:
    TextFileViewer(const QString& path, QWidget* owner);

    QString text() const;

private:
    QPlainTextEdit* text_;
};

// Hands the text file at path to the desktop's opener (no shell involved); when the opener cannot
// take it (none is installed, or it finds no program for the file), shows it in a TextFileViewer
// instead, once the opener has said so.
void openTextFile(QWidget* owner, const QString& path);

} // namespace goalvane
