/*
 * Gives the core's flows the desktop clipboard as code page 1252 text. Writing reports a missing
 * clipboard only through its result. Reading checks the clipboard, its format and its content in
 * that order, and shows the error box of the first check that fails.
 */
#include "ui/platform/QtClipboard.h"

#include "ui/platform/AnsiText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

namespace goalvane {

namespace {

void clipboardError(QWidget* owner, std::string_view text) {
    QMessageBox::critical(owner, fromAnsi(kClipboardErrorTitle), fromAnsi(text));
}

} // namespace

bool QtClipboard::setText(std::string_view text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(fromAnsi(text));
    return true;
}

std::optional<std::string> QtClipboard::text() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        clipboardError(owner_, kClipboardCannotOpen);
        return std::nullopt;
    }
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText()) {
        clipboardError(owner_, kClipboardNotSetUp);
        return std::nullopt;
    }
    const QString text = data->text();
    // Empty text counts as a failed read, so the caller gets nothing rather than an empty string.
    if (text.isEmpty()) {
        clipboardError(owner_, kClipboardInvalidData);
        return std::nullopt;
    }
    return toAnsi(text);
}

} // namespace goalvane
