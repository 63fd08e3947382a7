#pragma once

#include <QPushButton>

namespace goalvane {

class DataOps;

// The owner-drawn selector button (the main dialog's division selectors): a one-pixel frame in the
// list text colour (1011, or 1012 when disabled) around the list background (1010), the text
// (at most 49 characters) in the frame colour centred two pixels below the top, and the whole
// button inverted while pressed. With the focus, the focus frame inside the frame. A screen
// reader hears what it selects and its choice, "League: Demo County League".
class SelectorButton : public QPushButton {
    Q_OBJECT
public:
    SelectorButton(const DataOps& db, const QString& caption, QWidget* parent = nullptr);

    // Shows the choice, and names the button by its caption and the choice.
    void setChoice(const QString& choice);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DataOps& db_;
    QString caption_;
};

} // namespace goalvane
