#include "ui/predict/GraphDlg.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/StatisticCellText.h"
#include "ui/help/HelpWindow.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/predict/DateRangeBox.h"
#include "ui/predict/ResultLegend.h"
#include "ui/widgets/PixelDrawing.h"
#include "ui/widgets/StatBarDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace goalvane {

namespace {

constexpr int kLegendStrip = 18; // the bottom strip holds the key to the colours
const QColor kStripColour = colourFromRef(0xA4A0A0);
const QColor kInWindow = colourFromRef(0x808080);
const QColor kOutsideWindow = colourFromRef(0xC0C0C0);

// The owner-drawn graph: the dialog paints it, a left click tells the dialog where.
class GraphView final : public QWidget {
public:
    explicit GraphView(GraphDlg* dialog) : QWidget(dialog), dialog_(dialog) {
        setMinimumSize(400, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Its figures stand in the labels beside it; a screen reader hears what it is and its key.
        setAccessibleName(QStringLiteral("Graph of the predictions, ") + resultLegendText());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (isEnabled()) dialog_->drawGraph(painter, rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) dialog_->graphClick(event->position().toPoint().x());
    }

private:
    GraphDlg* dialog_;
};

QLabel* valueLabel(int id, QWidget* parent, Qt::Alignment alignment) {
    auto* label = named(new QLabel(parent), id);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

GraphDlg::GraphDlg(DataOps& db, PackedDate date, const PoolsPoints& poolsPoints, QWidget* owner)
    : QDialog(owner), db_(db), poolsPoints_(poolsPoints), start_(date), end_(date) {
    setObjectName(QStringLiteral("GraphDlg"));
    setWindowTitle(QStringLiteral("Graphical Analysis Dialog"));
    groups_ = static_cast<std::uint16_t>(db_.getSetting16(SettingGraphCurves));
    algorithm_ = std::clamp(db_.getSetting16(SettingPredictionAlgorithm), 0, kPredictionAlgorithms - 1);
    const std::int32_t stored = db_.getSetting32(SettingGraphRange);
    range_ = clampGraphRange(stored);
    if (range_ != stored) db_.setSetting32(SettingGraphRange, range_);

    auto* algorithms = new QGroupBox(QStringLiteral("Prediction Algorithm"), this);
    auto* algorithmLayout = new QHBoxLayout(algorithms);
    for (int a = 0; a < kPredictionAlgorithms; ++a) {
        auto* radio =
            sendsCommand(this, new QRadioButton(QString::number(a + 1), algorithms), FirstAlgorithmRadio + a);
        radio->setChecked(a == algorithm_);
        algorithmRadios_[std::size_t(a)] = radio;
        algorithmLayout->addWidget(radio);
    }

    graphWidget_ = named(new GraphView(this), Graph);

    // Under the graph: the range ends at its sides, the window's bounds between them.
    lowRange_ = valueLabel(LowRangeLabel, this, Qt::AlignLeft);
    highRange_ = valueLabel(HighRangeLabel, this, Qt::AlignRight);
    lowBound_ = valueLabel(LowBoundLabel, this, Qt::AlignRight);
    highBound_ = valueLabel(HighBoundLabel, this, Qt::AlignLeft);
    auto* scale = new QHBoxLayout;
    scale->addWidget(lowRange_, 1);
    scale->addWidget(lowBound_, 1);
    scale->addSpacing(12);
    scale->addWidget(highBound_, 1);
    scale->addWidget(highRange_, 1);

    auto* groups = new QGroupBox(QStringLiteral("Include"), this);
    auto* groupLayout = new QGridLayout(groups);
    const char* groupTexts[kResultGroups] = {"Home Win", "Draw 0-0", "Draw 1-1", "Draw X-X", "Away Win"};
    for (int g = 0; g < kResultGroups; ++g) {
        auto* box =
            sendsCommand(this, new QCheckBox(QString::fromLatin1(groupTexts[g]), groups), FirstGroupBox + g);
        groupBoxes_[std::size_t(g)] = box;
        groupLayout->addWidget(box, g % 3, g / 3);
    }

    auto* range = new QGroupBox(QStringLiteral("Range"), this);
    auto* rangeLayout = new QHBoxLayout(range);
    QPushButton* narrower = commandButton(this, NarrowerButton, QString(), range);
    narrower->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    narrower->setToolTip(QStringLiteral("Narrower range"));
    QPushButton* wider = commandButton(this, WiderButton, QString(), range);
    wider->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    wider->setToolTip(QStringLiteral("Wider range"));
    rangeLayout->addWidget(narrower);
    rangeLayout->addWidget(wider);

    auto* totals = new QGroupBox(QStringLiteral("Totals"), this);
    auto* totalsLayout = new QGridLayout(totals);
    graphPoints_ = valueLabel(GraphPointsLabel, totals, Qt::AlignRight);
    windowPoints_ = valueLabel(WindowPointsLabel, totals, Qt::AlignRight);
    percentage_ = valueLabel(PercentageLabel, totals, Qt::AlignRight);
    const struct {
        const char* caption;
        QLabel* value;
    } totalRows[] = {
        {"Points in graph", graphPoints_}, {"Points in window", windowPoints_}, {"Percentage", percentage_}};
    for (int i = 0; i < 3; ++i) {
        totalsLayout->addWidget(new QLabel(QString::fromLatin1(totalRows[i].caption), totals), i, 0);
        totalsLayout->addWidget(totalRows[i].value, i, 1);
    }
    totalsLayout->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.0")));

    dates_ = new DateRangeBox(this, StartDateButton, EndDateButton);

    auto* buttons = new QVBoxLayout;
    QPushButton* returnButton = commandButton(this, ReturnButton, QStringLiteral("Return"));
    makeDefault(returnButton);
    buttons->addWidget(returnButton);
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));
    buttons->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addWidget(algorithms, 0, Qt::AlignTop);
    lower->addWidget(groups);
    lower->addWidget(range, 0, Qt::AlignTop);
    lower->addWidget(totals);
    lower->addWidget(dates_);
    lower->addStretch();
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(graphWidget_, 1);
    layout->addLayout(scale);
    // Beside the window's bounds: what a window costs, as the back-test measured it.
    auto* cost = named(new QLabel(QStringLiteral(
                           "A wider draw window calls more draws but fewer matches right: measured on five "
                           "top leagues, the presets were right most often at 500..500 (no draws called), "
                           "and 399..599 cost Balanced 1.2 points in 100. The Back-test shows your own."),
                       this),
                       WindowCostNote);
    cost->setWordWrap(true);
    layout->addWidget(cost);
    layout->addLayout(lower);

    keepOwnerAlong(this);
    compute(false);
}

int GraphDlg::run() {
    placeFullSize(this);
    return exec();
}

void GraphDlg::command(int id) {
    switch (id) {
    case NarrowerButton:
        setRange(narrowerGraphRange(range_));
        break;
    case WiderButton:
        setRange(widerGraphRange(range_));
        break;
    case StartDateButton:
    case EndDateButton:
        chooseDate(id == StartDateButton);
        break;
    case HelpButton:
        showHelp(this, QStringLiteral("Graphical Analysis Dialog"));
        break;
    case ReturnButton:
        done(1);
        break;
    default:
        if (id >= FirstAlgorithmRadio && id < FirstAlgorithmRadio + kPredictionAlgorithms) {
            if (computing_) return;
            computing_ = true;
            algorithm_ = id - FirstAlgorithmRadio;
            db_.setSetting16(SettingPredictionAlgorithm, algorithm_);
            compute(true);
            computing_ = false;
        } else if (id >= FirstGroupBox && id < FirstGroupBox + kResultGroups) {
            groups_ ^= graphGroupBit(id - FirstGroupBox);
            db_.setSetting16(SettingGraphCurves, groups_);
            showTotals();
            graphWidget_->update();
        }
        break;
    }
}

void GraphDlg::setRange(std::int32_t range) {
    range_ = range;
    db_.setSetting32(SettingGraphRange, range_);
    compute(true);
}

void GraphDlg::setDateRange(PackedDate start, PackedDate end) {
    start_ = start;
    end_ = end;
    compute(true);
}

void GraphDlg::chooseDate(bool start) {
    PackedDate from = start_, to = end_;
    if (chooseRangeDate(db_, this, start, from, to)) setDateRange(from, to);
}

void GraphDlg::graphClick(int x) {
    if (!graphWidget_->isEnabled()) return; // a computation is running
    window_ = moveNearerBound(window_, clickedBucket(x, graphWidget_->width()), range_);
    db_.setSetting32(SettingDrawLower, window_.low);
    db_.setSetting32(SettingDrawUpper, window_.high);
    compute(false);
}

// --- Computing and drawing ---------------------------------------------------------------------

void GraphDlg::compute(bool withProgress) {
    window_ = {db_.getSetting32(SettingDrawLower), db_.getSetting32(SettingDrawUpper)};
    lowRange_->setText(fromAnsi(rangeText(-range_)));
    highRange_->setText(fromAnsi(rangeText(range_)));
    lowBound_->setText(fromAnsi(boundText(window_.low)));
    highBound_->setText(fromAnsi(boundText(window_.high)));
    for (int g = 0; g < kResultGroups; ++g) {
        const QSignalBlocker quiet(groupBoxes_[std::size_t(g)]);
        groupBoxes_[std::size_t(g)]->setChecked(groups_ & graphGroupBit(g));
    }
    for (int a = 0; a < kPredictionAlgorithms; ++a) {
        const QSignalBlocker quiet(algorithmRadios_[std::size_t(a)]);
        algorithmRadios_[std::size_t(a)]->setChecked(a == algorithm_);
    }
    if (withProgress) {
        BusyState busy(this);
        StatBarDlg bar(this);
        graph_.compute(db_, start_, end_, algorithm_, poolsPoints_, range_, bar);
    } else {
        NoProgress quiet;
        graph_.compute(db_, start_, end_, algorithm_, poolsPoints_, range_, quiet);
    }
    dates_->showRange(start_, end_);
    showTotals();
    graphWidget_->update();
}

void GraphDlg::showTotals() {
    const GraphTotals totals = graph_.totals(groups_, window_);
    graphPoints_->setText(fromAnsi(graphPointsText(totals.inGraph)));
    windowPoints_->setText(fromAnsi(graphPointsText(totals.inWindow)));
    percentage_->setText(fromAnsi(windowPercentageText(totals)));
}

void GraphDlg::drawGraph(QPainter& painter, const QRect& rect) const {
    const int width = rect.width(), height = rect.height();
    const int bottom = rect.top() + height;
    const int left = rect.left();
    const double scale = double(height) / double(graph_.largestTotal()) * 0.9;

    painter.fillRect(edgeRect(left, bottom - kLegendStrip, left + width, bottom), kStripColour);
    painter.setPen(Qt::black);
    painter.drawRect(left, rect.top(), width - 1, height - 1);
    for (const int y : {bottom - 2, bottom - 19, bottom - 20})
        drawLineTo(painter, left, y, left + width, y, Qt::black);
    painter.setPen(Qt::black);
    drawResultLegend(painter, edgeRect(left, bottom - 16, left + width, bottom - 4), db_);

    const int base = bottom - 19;
    for (int s = 0; s < kGraphBuckets; ++s) {
        const int x0 = left + s * width / kGraphBuckets;
        const int x1 = left + (s + 1) * width / kGraphBuckets;
        int top = base;
        for (int g = 0; g < kResultGroups; ++g) {
            if (!(groups_ & graphGroupBit(g))) continue;
            const int h = int(double(graph_.points(s, g)) * scale);
            if (h <= 0) continue;
            drawFramedRect(painter, edgeRect(x0, top - h, x1, top), Qt::black,
                           colourOf(db_, ColourHomeWin + g));
            top -= h;
        }
        // Above the stack, the draw window shaded dark.
        const int fillBottom = top == base ? base - 1 : top;
        const int fillLeft = s == 0 ? left + 1 : x0;
        const int fillRight = s == kGraphBuckets - 1 ? left + width - 1 : x1;
        painter.fillRect(edgeRect(fillLeft, rect.top() + 1, fillRight, fillBottom),
                         bucketInWindow(s, range_, window_.low, window_.high) ? kInWindow : kOutsideWindow);
    }
}

} // namespace goalvane
