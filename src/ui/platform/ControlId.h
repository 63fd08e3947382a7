#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QString>

namespace goalvane {

// Every control carries its dialog's control id as its object name ("c882"), so a dialog, a
// caller or a test finds it by id.
QString controlName(int id);

// Names widget after its control id and returns it, so a new widget is named as it is made.
template <typename Widget> Widget* named(Widget* widget, int id) {
    widget->setObjectName(controlName(id));
    return widget;
}

// Names button after its control id and has a click run dialog->command(id); returns button.
template <typename Dialog, typename Button> Button* sendsCommand(Dialog* dialog, Button* button, int id) {
    named(button, id);
    QObject::connect(button, &QAbstractButton::clicked, dialog, [dialog, id] { dialog->command(id); });
    return button;
}

// A push button (on parent, the dialog itself unless given) whose click runs dialog->command(id).
// It is not an auto-default button: Enter goes to the dialog's default button, not the focused one.
template <typename Dialog>
QPushButton* commandButton(Dialog* dialog, int id, const QString& text, QWidget* parent = nullptr) {
    auto* button = new QPushButton(text, parent ? parent : dialog);
    button->setAutoDefault(false);
    return sendsCommand(dialog, button, id);
}

// Makes button its dialog's default button ("Return", "OK", "Accept"): Enter anywhere in the
// dialog presses it.
inline QPushButton* makeDefault(QPushButton* button) {
    button->setAutoDefault(true);
    button->setDefault(true);
    return button;
}

// Lets button narrow to its caption, below the style's least button width, so that a long row of
// buttons fits a dialog as wide as the main window.
inline QPushButton* narrowToCaption(QPushButton* button) {
    // Measured as shown: the mark of a mnemonic takes no room.
    button->setMinimumWidth(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 16);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

} // namespace goalvane
