#pragma once

#include "print/PrintWindow.h"

#include <chrono>
#include <memory>

class QDialog;
class QWidget;

namespace goalvane {

class StatBar;

// The "Printer" window: a small modeless window over the owner while a report prints, its
// caption the printer's name and page, its bar the progress through the page (red, the rest
// light grey, no text) and a "Cancel" that stops the job and closes the window.
class PrinterWindow final : public PrintWindow {
public:
    enum Control { CancelButton = 2, BarId = 841 };

    explicit PrinterWindow(QWidget* owner);
    ~PrinterWindow() override;

    void show(std::string_view caption) override;
    void setCaption(std::string_view caption) override;
    void setProgress(std::int32_t progress) override;
    // Handles the waiting input at most every few milliseconds, so that drawing stays fast.
    bool pumpMessages() override;
    void close() override;

    // The open window, or null.
    QDialog* window() const { return window_.get(); }
    bool cancelled() const { return cancelled_; }

private:
    QWidget* owner_;
    std::unique_ptr<QDialog> window_;
    StatBar* bar_ = nullptr;
    bool cancelled_ = false;
    std::chrono::steady_clock::time_point lastPump_{};
};

} // namespace goalvane
