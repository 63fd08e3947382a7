#include "ui/platform/MessageBox.h"

#include "base/MessageText.h"
#include "ui/platform/AnsiText.h"

namespace goalvane {

namespace {

QMessageBox::Icon iconOfStyle(int style) {
    switch (style & 0xF0) {
    case 0x10:
        return QMessageBox::Critical;
    case 0x20:
        return QMessageBox::Question;
    case 0x30:
        return QMessageBox::Warning;
    case 0x40:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The buttons of the style, in the order Windows places them.
QList<QMessageBox::StandardButton> buttonsOfStyle(int style) {
    switch (style & 0x0F) {
    case 1:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case 3:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case 4:
        return {QMessageBox::Yes, QMessageBox::No};
    default:
        return {QMessageBox::Ok};
    }
}

} // namespace

MessageBoxLook messageBoxLook(int style) {
    const QList<QMessageBox::StandardButton> buttons = buttonsOfStyle(style);
    MessageBoxLook look;
    look.icon = iconOfStyle(style);
    // A new look already holds OK, which would otherwise stay in a box of Yes and No.
    look.buttons = {};
    for (QMessageBox::StandardButton button : buttons) look.buttons |= button;
    // Style 0x124 has the buttons Yes and No and index 1, so No becomes the default; an index past
    // the last button falls back to the first.
    const qsizetype defaultIndex = (style >> 8) & 0x0F;
    look.defaultButton = buttons.value(defaultIndex < buttons.size() ? defaultIndex : 0);
    return look;
}

int messageBoxResult(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return ResultYes;
    case QMessageBox::No:
        return ResultNo;
    case QMessageBox::Cancel:
        return ResultCancel;
    default:
        return ResultOk;
    }
}

namespace {

int show(QWidget* owner, int number, int style, const QString& text, const QString& detail) {
    const MessageBoxLook look = messageBoxLook(style);
    QMessageBox box(look.icon, fromAnsi(messageCaption(number)), text, look.buttons, owner);
    box.setDefaultButton(look.defaultButton);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    box.exec();
    return messageBoxResult(box.standardButton(box.clickedButton()));
}

} // namespace

int messageBox(QWidget* owner, int number, int style, std::string_view arg1, std::string_view arg2) {
    return show(owner, number, style, fromAnsi(messageText(number, arg1, arg2)), QString());
}

int messageBoxWithDetail(QWidget* owner, int number, int style, const QString& detail) {
    return show(owner, number, style, fromAnsi(messageText(number)), detail);
}

} // namespace goalvane
