#pragma once

#include "base/Prompter.h"

#include <QMessageBox>

#include <string_view>

namespace goalvane {

// How a message box of a given style value looks: the icon from bits 4..7 (16 stop, 32 question,
// 48 exclamation, 64 information), the buttons from bits 0..3 (0 OK, 1 OK and Cancel, 3 Yes, No
// and Cancel, 4 Yes and No) and the default button from bits 8..11 (256: the second button).
struct MessageBoxLook {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};
MessageBoxLook messageBoxLook(int style);

// The result number of a pressed button: 1 OK, 2 Cancel, 6 Yes, 7 No.
int messageBoxResult(QMessageBox::StandardButton button);

// Shows string-table message `number` owned by owner, with "$1$" and "$2$" replaced and the
// caption of the number's range; returns the button pressed.
int messageBox(QWidget* owner, int number, int style, std::string_view arg1 = {}, std::string_view arg2 = {});
// The same with a detail under the message, such as what the confirmed action will touch.
int messageBoxWithDetail(QWidget* owner, int number, int style, const QString& detail);

// The Prompter core flows ask through, showing real message boxes.
class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* owner) : owner_(owner) {}
    int ask(int number, int style, std::string_view arg1 = {}, std::string_view arg2 = {}) override {
        return messageBox(owner_, number, style, arg1, arg2);
    }

private:
    QWidget* owner_;
};

} // namespace goalvane
