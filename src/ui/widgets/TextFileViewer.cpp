/*
 * Shows a text file through the desktop, with a built-in window as the fallback. openTextFile
 * passes openWithDesktop a callback that builds and runs the viewer; the viewer reads the whole
 * file once, in its constructor, and later changes to the file do not appear.
 */
#include "ui/widgets/TextFileViewer.h"

#include "ui/platform/AnsiText.h"
#include "ui/platform/DesktopOpener.h"
#include "ui/platform/WindowPlacement.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace goalvane {

TextFileViewer::TextFileViewer(const QString& path, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TextFileViewer"));
    setWindowTitle(QFileInfo(path).fileName());
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        text_->setPlainText(fromAnsi(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so a click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // Room for about 90 characters by 25 lines of the fixed-width font.
    resize(text_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 90, text_->fontMetrics().height() * 25);
}

QString TextFileViewer::text() const {
    return text_->toPlainText();
}

void openTextFile(QWidget* owner, const QString& path) {
    // The callback may run after this function has returned, so it holds its own copy of the path,
    // and a QPointer that turns null if the owner is destroyed meanwhile.
    openWithDesktop(path, [owner = QPointer<QWidget>(owner), path] {
        TextFileViewer viewer(path, owner);
        centreWindow(&viewer);
        viewer.exec();
    });
}

} // namespace goalvane
