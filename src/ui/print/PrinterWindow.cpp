/*
 * Shows a print job's progress and collects the user's wish to stop it. The printing code calls
 * show first, then feeds in captions and progress while it draws, and polls pumpMessages, whose
 * result tells it whether to stop. Drawing and window share one thread, so a click on Cancel is
 * noticed only when messages are pumped. The cancelled flag outlives close and is cleared by the
 * next show.
 */
#include "ui/print/PrinterWindow.h"

#include "print/PrtDlg.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/widgets/StatBar.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace goalvane {
namespace {

// Shortest time between two rounds of event handling, which bounds what frequent polling costs the
// drawing.
constexpr auto kPumpInterval = std::chrono::milliseconds(15);

} // namespace

PrinterWindow::PrinterWindow(QWidget* owner) : owner_(owner) {}

// Defined here because the header only forward declares QDialog, and unique_ptr needs the complete
// type to delete it.
PrinterWindow::~PrinterWindow() = default;

void PrinterWindow::show(std::string_view caption) {
    close();
    cancelled_ = false;
    window_ = std::make_unique<QDialog>(owner_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window_->setObjectName(QStringLiteral("PrinterWindow"));
    window_->setWindowTitle(fromAnsi(caption));

    auto* frame = new QFrame(window_.get());
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar_ = named(new StatBar(frame), BarId);
    bar_->setRange(0, 1000000);
    bar_->setColours(QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0x00, 0x00));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(bar_);

    auto* cancel = named(new QPushButton(QStringLiteral("Cancel"), window_.get()), CancelButton);
    // The window is only hidden here: destroying it would delete the button while its own clicked
    // signal is still running. close() or the next show() frees it.
    QObject::connect(cancel, &QPushButton::clicked, window_.get(), [this] {
        cancelled_ = true;
        window_->hide();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(frame);
    layout->addLayout(buttons);
    window_->setFixedSize(dialogUnits(window_.get(), 180, 50).expandedTo(window_->sizeHint()));

    centreWindow(window_.get(), owner_);
    window_->show();
    cancel->setFocus();
    goalvane::pumpMessages();
    lastPump_ = std::chrono::steady_clock::now();
}

void PrinterWindow::setCaption(std::string_view caption) {
    if (window_) window_->setWindowTitle(fromAnsi(caption));
}

void PrinterWindow::setProgress(std::int32_t progress) {
    if (bar_) bar_->setPosition(progress);
}

bool PrinterWindow::pumpMessages() {
    const auto now = std::chrono::steady_clock::now();
    if (window_ && now - lastPump_ >= kPumpInterval) {
        lastPump_ = now;
        // Qualified, because the plain name would call this member again instead of the function
        // that handles the events.
        goalvane::pumpMessages();
    }
    return cancelled_;
}

void PrinterWindow::close() {
    // The bar is a descendant of the dialog and is deleted with it, so the pointer is cleared and
    // a later setProgress does nothing.
    bar_ = nullptr;
    window_.reset();
}

} // namespace goalvane
