#pragma once

// StatBarDlg: the progress window of long operations (one progress bar, no buttons), not a
// status bar.

#include "base/Progress.h"

#include <memory>

class QDialog;
class QWidget;

namespace goalvane {

class StatBar;

// The status dialog: a modeless window with one progress bar that a long operation moves while
// it runs. It has no buttons; the operation lets the bar paint through pumpMessages().
class StatBarDlg final : public Progress {
public:
    enum Control { BarId = 840 };

    explicit StatBarDlg(QWidget* owner);
    ~StatBarDlg() override;

    // Opens the dialog centred over the owner with the bar empty at minimum.
    void start(std::string_view title, std::int32_t minimum, std::int32_t maximum) override;
    // With showPercentage the bar reads the percentage done; otherwise its text stays.
    void setPosition(std::int32_t value, bool showPercentage) override;
    void setTitle(std::string_view title) override;
    void close() override;
    void pumpMessages() override;

    // The open dialog and its bar, or null.
    QDialog* window() const { return window_.get(); }
    StatBar* bar() const { return bar_; }

private:
    QWidget* owner_;
    std::unique_ptr<QDialog> window_;
    StatBar* bar_ = nullptr;
};

} // namespace goalvane
