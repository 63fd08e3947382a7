#pragma once

#include <QPushButton>

namespace goalvane {

class DataOps;

// The owner-drawn selector button (the main dialog's division selectors): a one-pixel frame in the
// list text colour (1011, or 1012 when disabled) around the list background (1010), the text
// (at most 49 characters) in the frame colour centred two pixels below the top, and the whole
// button inverted while pressed. With the focus, the focus frame inside the frame.
class SelectorButton : public QPushButton {
    Q_OBJECT
public:
    explicit SelectorButton(const DataOps& db, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DataOps& db_;
};

} // namespace goalvane
