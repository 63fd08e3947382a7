#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;
class QMouseEvent;

namespace goalvane {

// Hands every mouse event of a list to its dialog after the list has handled it itself, so the
// dialog sees the selection the click made. Positions are in the list's viewport coordinates.
class ListMessageForwarder final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QMouseEvent&)>;

    // Installs itself on list's viewport; it lives as long as the list.
    static void forward(QAbstractItemView* list, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListMessageForwarder(QAbstractItemView* list, Handler handler);

    Handler handler_;
    bool delivering_ = false;
};

} // namespace goalvane
