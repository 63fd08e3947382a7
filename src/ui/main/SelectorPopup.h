#pragma once

#include <QAbstractButton>
#include <QMenu>

#include <functional>

class QGridLayout;

namespace goalvane {

// One name of a selector popup; the checked one carries a check mark. The current one (under the
// pointer, or reached by the arrow keys) is highlighted.
class SelectorPopupItem : public QAbstractButton {
    Q_OBJECT
public:
    explicit SelectorPopupItem(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void setCurrent(bool current);

Q_SIGNALS:
    void entered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool current_ = false;
};

// The popup of the league and division selectors: one item per name in the given order, in
// columns of 20 (the 21st, 41st, ... name starts a new column), the current one checked. The
// item of name i has the command id 1001 + i (object name "c1001", ...); picking it hands that id
// to command and closes the popup. The keys: the arrows move the current item (Up and Down along
// the names, Left and Right a column across), Return or Space picks it, Escape closes.
class SelectorPopup : public QMenu {
    Q_OBJECT
public:
    static constexpr int kColumnLength = 20;
    static constexpr int kFirstCommand = 1001;

    SelectorPopup(const QStringList& names, int current, std::function<void(int)> command,
                  QWidget* parent = nullptr);

    int itemCount() const { return int(items_.size()); }
    SelectorPopupItem* item(int index) const { return items_.value(index); }
    // The column and row of item index in the popup's grid.
    QPoint cellOf(int index) const;
    int columnCount() const;
    // The item the keys act on, at first the checked one; -1 when there are none.
    int currentItem() const { return current_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setCurrentItem(int index);

    int current_ = -1;
    QList<SelectorPopupItem*> items_;
    QGridLayout* grid_;
};

} // namespace goalvane
