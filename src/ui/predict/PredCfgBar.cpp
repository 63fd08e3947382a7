#include "ui/predict/PredCfgBar.h"

#include "predict/FactorEditing.h"
#include "predict/PredictionCalculation.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ControlId.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

namespace goalvane {

namespace {

constexpr int kKinds = kFactorKinds;
constexpr int kBarWidth = 150;

// The thumb's SliderMove and the jumps to either end have no case of their own and become Other.
FactorScroll scrollOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return FactorScroll::LineLeft;
    case QAbstractSlider::SliderSingleStepAdd:
        return FactorScroll::LineRight;
    case QAbstractSlider::SliderPageStepSub:
        return FactorScroll::PageLeft;
    case QAbstractSlider::SliderPageStepAdd:
        return FactorScroll::PageRight;
    default:
        return FactorScroll::Other;
    }
}

} // namespace

PredCfgBar::PredCfgBar(const PredictionFactor& placement, QWidget* parent) : QWidget(parent) {
    named(this, placement.barId);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    thisSeason_ = named(new QRadioButton(QStringLiteral("This Season"), frame), ThisSeason);
    lastSeason_ = named(new QRadioButton(QStringLiteral("Last Season"), frame), LastSeason);
    auto* seasons = new QButtonGroup(this);
    // The exclusive group lets read() test just one of the two radios.
    seasons->addButton(thisSeason_);
    seasons->addButton(lastSeason_);
    kind_ = named(new QComboBox(frame), KindList);
    kind_->setMinimumContentsLength(30);
    mulText_ = named(new QLabel(frame), MulText);
    offText_ = named(new QLabel(frame), OffText);
    // The labels have to exist before this call: scrollBar() takes its parent widget from the
    // label and connects the bar to it.
    mul_ = scrollBar(MulBar, mulText_);
    off_ = scrollBar(OffBar, offText_);

    auto* seasonColumn = new QVBoxLayout;
    seasonColumn->setSpacing(0);
    seasonColumn->addWidget(thisSeason_);
    seasonColumn->addWidget(lastSeason_);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addLayout(seasonColumn);
    layout->addWidget(kind_, 1);
    layout->addWidget(new QLabel(QStringLiteral("Mul"), frame));
    layout->addWidget(mul_);
    layout->addWidget(mulText_);
    layout->addWidget(new QLabel(QStringLiteral("Off"), frame));
    layout->addWidget(off_);
    layout->addWidget(offText_);
    move(placement.barX, placement.barY);
}

QScrollBar* PredCfgBar::scrollBar(int id, QLabel* text) {
    auto* bar = named(new QScrollBar(Qt::Horizontal, text->parentWidget()), id);
    bar->setRange(kFactorMinimum, kFactorMaximum);
    bar->setSingleStep(1);
    bar->setPageStep(kFactorPageStep);
    bar->setFixedWidth(kBarWidth);
    // Room for a sign and four digits, so the row does not change its width while a bar is
    // scrolled.
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QStringLiteral("-0000")));
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every action takes its step from the value before it; a dragged thumb springs back.
    connect(bar, &QAbstractSlider::actionTriggered, bar,
            [bar](int action) { bar->setSliderPosition(scrolledFactor(bar->value(), scrollOf(action))); });
    connect(bar, &QAbstractSlider::valueChanged, text, [text](int value) { text->setText(QString::number(value)); });
    return bar;
}

void PredCfgBar::fill(const PredictionFactor& factor) {
    mul_->setValue(factor.mul);
    off_->setValue(factor.off);
    mulText_->setText(QString::number(mul_->value()));
    offText_->setText(QString::number(off_->value()));
    kind_->clear();
    kind_->addItem(QString());
    for (int k = 1; k <= kKinds; ++k) kind_->addItem(fromAnsi(factorKindText(k)));
    kind_->setCurrentIndex(factor.kind <= kKinds ? factor.kind : 0);
    (factor.season == 0 ? thisSeason_ : lastSeason_)->setChecked(true);
}

PredictionFactor PredCfgBar::read() const {
    PredictionFactor factor{};
    // currentIndex() is -1 while the combo has no entries, as before the first fill(); that
    // becomes kind 0 rather than wrapping to 65535.
    factor.kind = std::uint16_t(std::max(0, kind_->currentIndex()));
    // fill() shows every season other than 0 as last season, so such a value comes back as 1.
    factor.season = thisSeason_->isChecked() ? 0 : 1;
    factor.mul = std::int16_t(mul_->value());
    factor.off = std::int16_t(off_->value());
    return factor;
}

} // namespace goalvane
