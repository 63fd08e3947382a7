#pragma once

class QWidget;

namespace goalvane {

// Enables or disables every child control of window whose state differs from enable; each one
// changed repaints itself.
void enableChildren(QWidget* window, bool enable);

// Lets the windows repaint and handle the input waiting for them, as long operations do between
// steps (the controls of the busy dialog are disabled meanwhile).
void pumpMessages();

// The busy state of a dialog for as long as a command runs: its controls are disabled on entry
// and enabled again on exit.
class BusyState {
public:
    explicit BusyState(QWidget* window) : window_(window) { enableChildren(window_, false); }
    ~BusyState() { enableChildren(window_, true); }
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

private:
    QWidget* window_;
};

} // namespace goalvane
