#include "ui/widgets/StatBarDlg.h"

#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/widgets/StatBar.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace goalvane {

StatBarDlg::StatBarDlg(QWidget* owner) : owner_(owner) {}

StatBarDlg::~StatBarDlg() = default;

void StatBarDlg::start(std::string_view title, std::int32_t minimum, std::int32_t maximum) {
    close();
    window_ = std::make_unique<QDialog>(owner_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window_->setObjectName(QStringLiteral("StatBarDlg"));
    window_->setWindowTitle(fromAnsi(title));

    auto* picture = new QLabel(window_.get());
    const int iconSize = window_->style()->pixelMetric(QStyle::PM_LargeIconSize);
    picture->setPixmap(window_->style()->standardIcon(QStyle::SP_BrowserReload).pixmap(iconSize));

    auto* frame = new QFrame(window_.get());
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar_ = new StatBar(frame);
    bar_->setObjectName(controlName(BarId));
    bar_->setRange(minimum, maximum);
    bar_->setPosition(minimum);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(bar_);

    auto* layout = new QHBoxLayout(window_.get());
    layout->addWidget(picture);
    layout->addWidget(frame, 1);
    window_->setFixedSize(dialogUnits(window_.get(), 258, 27).expandedTo(window_->sizeHint()));

    centreWindow(window_.get(), owner_);
    window_->show();
    pumpMessages();
}

void StatBarDlg::setPosition(std::int32_t value, bool showPercentage) {
    if (!bar_) return;
    bar_->setPosition(value);
    if (showPercentage) bar_->setText(statBarPercentText(bar_->minimum(), bar_->maximum(), bar_->position()));
}

void StatBarDlg::setTitle(std::string_view title) {
    if (window_) window_->setWindowTitle(fromAnsi(title));
}

void StatBarDlg::close() {
    bar_ = nullptr;
    window_.reset();
}

void StatBarDlg::pumpMessages() {
    goalvane::pumpMessages();
}

} // namespace goalvane
