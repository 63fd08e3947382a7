#pragma once

#include "ui/widgets/OwnerDrawList.h"

namespace goalvane {

// The list of the division table. Like a list box it reports every row the user picks: each
// left click on a row (also on the row already selected, which the highlight toggle needs) and
// each change of the selection by dragging or by the keyboard. Selections the program makes are
// not reported. The right button selects nothing.
class DivisionTableList : public OwnerDrawList {
    Q_OBJECT
public:
    explicit DivisionTableList(QWidget* parent = nullptr) : OwnerDrawList(parent) {}

Q_SIGNALS:
    void rowPicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace goalvane
