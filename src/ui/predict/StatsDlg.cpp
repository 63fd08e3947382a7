#include "ui/predict/StatsDlg.h"

#include "base/NumberText.h"
#include "league/DataOps.h"
#include "league/StatisticCellText.h"
#include "predict/PredictionColours.h"
#include "ui/help/HelpWindow.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/predict/DateRangeBox.h"
#include "ui/predict/PredictionBar.h"
#include "ui/predict/ResultLegend.h"
#include "ui/widgets/ListMessageForwarder.h"
#include "ui/widgets/ListOps.h"
#include "ui/widgets/OwnerDrawList.h"
#include "ui/widgets/PixelDrawing.h"
#include "ui/widgets/SpokenText.h"
#include "ui/widgets/StatBarDlg.h"
#include "ui/widgets/TickBox.h"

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
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace goalvane {

namespace {

constexpr int kColumns = 8;
constexpr int kBarLeft = 282;     // the bar graph runs from here to the row's right edge
constexpr int kListWidth = 640;   // room for a bar graph of some length
constexpr int kStartTimerMs = 20; // the dialog is on screen before the work starts

// The x range of column j's tick box: 2 + 15j .. 16 + 15j, both ends included.
int tickLeft(int j) {
    // Neighbouring boxes touch without overlapping: A takes 2..16, B 17..31 and H 107..121. The
    // header, drawRow() and listMouse() share these functions, so a click hits the box that was
    // painted.
    return 2 + 15 * j;
}
int tickRight(int j) {
    return 16 + 15 * j;
}

// The names of the result groups, by group: the include boxes' captions and the bars' names.
constexpr const char* kGroupNames[kResultGroups] = {"Home Win", "Draw 0-0", "Draw 1-1", "Draw X-X", "Away Win"};
// The bar graph's order: away win, 0-0, 1-1, X-X, home win.
constexpr int kBarOrder[kResultGroups] = {GroupAwayWin, GroupDraw00, GroupDraw11, GroupDrawXX, GroupHomeWin};

// The captions over the list's columns, at the columns' own pixels; a screen reader hears them in
// order.
class StatsListHeader final : public QWidget {
public:
    StatsListHeader(const OwnerDrawList* list, QWidget* parent) : QWidget(parent), list_(list) {
        setFixedHeight(list->rowHeight() + 2);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QStringList texts;
        for (const Caption& caption : captions()) texts.append(caption.text);
        setAccessibleName(texts.join(QStringLiteral(", ")));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(list_->font());
        const int left = list_->frameWidth();
        for (const Caption& caption : captions())
            painter.drawText(edgeRect(left + caption.from, 0, left + caption.to, height()),
                             caption.alignment | Qt::AlignVCenter | Qt::TextSingleLine, caption.text);
    }

private:
    struct Caption {
        int from, to, alignment;
        QString text;
    };
    // The letters over the tick cells, then the figures' captions; the last runs to the right edge.
    std::vector<Caption> captions() const {
        std::vector<Caption> out;
        for (int j = 0; j < kColumns; ++j)
            out.push_back({tickLeft(j), tickRight(j) + 1, Qt::AlignHCenter, QString(QChar(u'A' + j))});
        out.push_back({126, 146, Qt::AlignRight, QStringLiteral("Cp")});
        out.push_back({150, 190, Qt::AlignRight, QStringLiteral("Freq")});
        out.push_back({194, 234, Qt::AlignRight, QStringLiteral("Points")});
        out.push_back({238, 278, Qt::AlignHCenter, QStringLiteral("Pred")});
        out.push_back({kBarLeft, width(), Qt::AlignLeft, QStringLiteral("Bargraph")});
        return out;
    }

    const OwnerDrawList* list_;
};

// The owner-drawn key under the list.
class StatsLegend final : public QWidget {
public:
    StatsLegend(const DataOps& db, QWidget* parent) : QWidget(parent), db_(db) {
        setFixedHeight(fontMetrics().height() + 4);
        setAccessibleName(resultLegendText());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // drawResultLegend() writes with the painter's current pen, so the enabled or disabled
        // text colour has to be set first.
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        drawResultLegend(painter, rect(), db_);
    }

private:
    const DataOps& db_;
};

// Checks the radio at index and clears the others. Its own signals are blocked while a button is
// set, so setting it cannot send its command.
template <std::size_t N> void checkOne(const std::array<QAbstractButton*, N>& radios, std::size_t index) {
    for (std::size_t i = 0; i < N; ++i) {
        const QSignalBlocker quiet(radios[i]);
        radios[i]->setChecked(i == index);
    }
}

} // namespace

StatsDlg::StatsDlg(DataOps& db, PackedDate date, const PoolsPoints& poolsPoints, QWidget* owner)
    : QDialog(owner), db_(db), date_(date), poolsPoints_(poolsPoints) {
    setObjectName(QStringLiteral("StatsDlg"));
    setWindowTitle(QStringLiteral("Pools Coupon Statistics Dialog"));
    perm_ = std::clamp(db_.getSetting16(SettingCurrentPerm), 0, kPermCount - 1);
    algorithm_ = std::clamp(db_.getSetting16(SettingPredictionAlgorithm), 0, kPredictionAlgorithms - 1);
    std::tie(start_, end_) = leagueMatchDayRange(db_);

    list_ = named(new OwnerDrawList(this), LineList);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setRowHeight(fontMetrics().height() + 1);
    list_->setBackground(colourOf(db_, ColourListBack));
    list_->setMinimumWidth(kListWidth + 2 * list_->frameWidth() + 20);
    list_->setRowPainter([this](QPainter& painter, const ListRow& row) { drawRow(painter, row); });
    list_->setRowText([this](int row) { return rowText(row); });
    list_->setAccessibleName(QStringLiteral("Coupon lines"));
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (db_.hasOption(AutoScrollLists)) autoScrollList(*list_, db_.hasOption(AutoMoveCursor));
    });
    ListMessageForwarder::forward(list_, [this](const QMouseEvent& event) { listMouse(event); });
    auto* legend = named(new StatsLegend(db_, this), Legend);

    // The choices beside the buttons: results included, order, sort key, perm and algorithm.
    auto* include = new QGroupBox(QStringLiteral("Include"), this);
    auto* includeLayout = new QGridLayout(include);
    const struct {
        int id;
        int group;
    } includeDefs[] = {{HomeBox, GroupHomeWin},
                       {AwayBox, GroupAwayWin},
                       {Draw00Box, GroupDraw00},
                       {Draw11Box, GroupDraw11},
                       {DrawXXBox, GroupDrawXX}};
    for (std::size_t i = 0; i < std::size(includeDefs); ++i) {
        const auto& def = includeDefs[i];
        auto* box = sendsCommand(this, new QCheckBox(QString::fromLatin1(kGroupNames[def.group]), include), def.id);
        includeBoxes_[std::size_t((def.id - 400) % 5)] = box;
        includeLayout->addWidget(box, int(i) % 3, int(i) / 3);
    }

    auto* order = new QGroupBox(QStringLiteral("Order"), this);
    auto* orderLayout = new QGridLayout(order);
    auto* direction = new QWidget(order); // the two groups of radios are exclusive on their own
    auto* directionLayout = new QVBoxLayout(direction);
    directionLayout->setContentsMargins(0, 0, 0, 0);
    auto* key = new QWidget(order);
    auto* keyLayout = new QVBoxLayout(key);
    keyLayout->setContentsMargins(0, 0, 0, 0);
    const char* orderTexts[] = {"Ascend", "Descend", "Coupon #", "Count", "Points"};
    for (int i = 0; i < 5; ++i) {
        QWidget* parent = i < 2 ? direction : key;
        auto* radio =
            sendsCommand(this, new QRadioButton(QString::fromLatin1(orderTexts[i]), parent), AscendRadio + i);
        orderRadios_[std::size_t(i)] = radio;
        (i < 2 ? directionLayout : keyLayout)->addWidget(radio);
    }
    directionLayout->addStretch();
    orderLayout->addWidget(direction, 0, 0, Qt::AlignTop);
    orderLayout->addWidget(key, 0, 1, Qt::AlignTop);

    const auto numberRadios = [this](const QString& caption, int firstId, auto& radios) {
        auto* box = new QGroupBox(caption, this);
        auto* layout = new QHBoxLayout(box);
        for (std::size_t i = 0; i < radios.size(); ++i) {
            radios[i] = sendsCommand(this, new QRadioButton(QString::number(i + 1), box), firstId + int(i));
            layout->addWidget(radios[i]);
        }
        return box;
    };
    auto* perms = numberRadios(QStringLiteral("Perm"), FirstPermRadio, permRadios_);
    auto* algorithms = numberRadios(QStringLiteral("Algorithm"), FirstAlgorithmRadio, algorithmRadios_);
    auto* selectors = new QVBoxLayout;
    selectors->addWidget(perms);
    selectors->addWidget(algorithms);

    dates_ = new DateRangeBox(this, StartDateButton, EndDateButton);

    auto* buttons = new QVBoxLayout;
    QPushButton* returnButton = commandButton(this, ReturnButton, QStringLiteral("Return"));
    makeDefault(returnButton);
    buttons->addWidget(returnButton);
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));
    buttons->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addWidget(include);
    lower->addWidget(order);
    lower->addLayout(selectors);
    lower->addWidget(dates_);
    lower->addStretch();
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new StatsListHeader(list_, this));
    layout->addWidget(list_, 1);
    layout->addWidget(legend);
    layout->addLayout(lower);

    showChoices();
    showDates();
    keepOwnerAlong(this);
}

int StatsDlg::run() {
    placeFullSize(this);
    return exec();
}

void StatsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can be shown more than once; the flag limits the automatic computation to the first
    // time.
    if (computeScheduled_) return;
    computeScheduled_ = true;
    // With this as the context object, Qt drops the call if the dialog is destroyed before the
    // timer fires.
    QTimer::singleShot(kStartTimerMs, this, [this] { recompute(); });
}

void StatsDlg::command(int id) {
    switch (id) {
    case StartDateButton:
    case EndDateButton:
        chooseDate(id == StartDateButton);
        break;
    case AscendRadio:
        setOptions(options() | ListAscending);
        break;
    case DescendRadio:
        setOptions(options() & ~ListAscending);
        break;
    case CouponRadio:
    case CountRadio:
    case PointsRadio:
        // The old key is cleared first so that one sort bit remains. The shift requires the three
        // radio ids and the three sort bits to follow each other in the same order.
        setOptions((options() & ~kSortBits) | (SortByLine << (id - CouponRadio)));
        break;
    case HelpButton:
        showHelp(this, QStringLiteral("Statistics Dialog"));
        break;
    case ReturnButton:
        done(1);
        break;
    default:
        if (id >= AwayBox && id <= HomeBox) {
            // The bit is flipped in the stored word rather than read from the check box;
            // showChoices() then sets the box to match.
            setOptions(options() ^ (1u << ((id - 400) % 5)));
        } else if (id >= FirstPermRadio && id < FirstPermRadio + kPermCount) {
            perm_ = id - FirstPermRadio;
            db_.setSetting16(SettingCurrentPerm, perm_);
            // The perm affects only the tick boxes here, so a repaint is enough and the list keeps
            // its rows and selection.
            list_->viewport()->update();
        } else if (id >= FirstAlgorithmRadio && id < FirstAlgorithmRadio + kPredictionAlgorithms) {
            algorithm_ = id - FirstAlgorithmRadio;
            db_.setSetting16(SettingPredictionAlgorithm, algorithm_);
            list_->viewport()->update();
        }
        break;
    }
}

std::uint16_t StatsDlg::options() const {
    return static_cast<std::uint16_t>(db_.getSetting16(SettingCouponStatsFlags));
}

void StatsDlg::setOptions(std::uint16_t options) {
    // Store first: showChoices() and rebuildList() both read the word back through options().
    db_.setSetting16(SettingCouponStatsFlags, options);
    showChoices();
    rebuildList();
}

void StatsDlg::showChoices() {
    const std::uint16_t o = options();
    for (int bit = 0; bit < 5; ++bit) {
        const QSignalBlocker quiet(includeBoxes_[std::size_t(bit)]);
        includeBoxes_[std::size_t(bit)]->setChecked(o & (1u << bit));
    }
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker quiet(orderRadios_[std::size_t(i)]);
        // Ascend (i = 0) is checked when the bit is set, Descend (i = 1) when it is clear.
        orderRadios_[std::size_t(i)]->setChecked((i == 0) == bool(o & ListAscending));
    }
    // If several sort bits were set, the line number would win, then the frequency; with neither
    // of these, Points is shown.
    const int sort = o & SortByLine ? 0 : o & SortByFrequency ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker quiet(orderRadios_[std::size_t(2 + i)]);
        orderRadios_[std::size_t(2 + i)]->setChecked(i == sort);
    }
    checkOne(permRadios_, std::size_t(perm_));
    checkOne(algorithmRadios_, std::size_t(algorithm_));
}

void StatsDlg::showDates() {
    dates_->showRange(start_, end_);
}

// --- The statistics and the list ---------------------------------------------------------------

void StatsDlg::recompute() {
    {
        // The inner block ends the progress bar and then the busy state before the list is
        // rebuilt.
        BusyState busy(this);
        StatBarDlg bar(this);
        statistics_.compute(db_, start_, end_, date_, poolsPoints_, bar);
    }
    rebuildList();
}

void StatsDlg::setDateRange(PackedDate start, PackedDate end) {
    start_ = start;
    end_ = end;
    recompute();
}

void StatsDlg::chooseDate(bool start) {
    // Works on copies, so start_ and end_ stay as they are unless a choice is confirmed.
    PackedDate from = start_, to = end_;
    if (chooseRangeDate(db_, this, start, from, to)) setDateRange(from, to);
}

void StatsDlg::rebuildList() {
    // List row i stands for listed_.rows[i]; drawRow() and toggleColumn() depend on this, so the
    // rows are added in exactly that order. coupon_ is indexed by coupon line instead, whatever
    // the sorting.
    listed_ = statistics_.list(options());
    coupon_ = couponLines(db_, date_);
    // Updates are off while the list is emptied and refilled, which avoids painting the stages in
    // between.
    list_->setUpdatesEnabled(false);
    list_->clear();
    for (const StatisticsRow& row : listed_.rows) list_->addRow(row.line);
    list_->setUpdatesEnabled(true);
    showDates();
}

void StatsDlg::drawRow(QPainter& painter, const ListRow& row) {
    const QRect& r = row.rect;
    painter.fillRect(r, colourOf(db_, ColourListBack));
    if (row.index < 0 || std::size_t(row.index) >= listed_.rows.size()) return;
    const StatisticsRow& line = listed_.rows[std::size_t(row.index)];
    const int left = r.left(), top = r.top(), bottom = bottomEdge(r);
    painter.setPen(colourOf(db_, row.enabled ? ColourListNormal : ColourListDisable));
    const auto number = [&](int from, int to, std::int32_t value, int decimals) {
        painter.drawText(edgeRect(left + from, top, left + to, bottom),
                         Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                         fromAnsi(numberOrDash(value, decimals, false)));
    };
    // Lines count from 0 internally and from 1 on screen.
    number(130, 146, line.line + 1, 0);
    number(150, 190, line.frequency, 0);
    number(194, 234, line.points, 1);

    // The columns and the prediction of this line of the date's coupon.
    if (std::size_t(line.line) < coupon_.size()) {
        // A line beyond the end of the date's coupon skips this block and shows just its figures
        // and bar graph.
        const FixtureRecord& f = coupon_[std::size_t(line.line)].fixture;
        // Each perm has its own word, with column j in bit j: a value of 5 ticks A and C.
        for (int j = 0; j < kColumns; ++j)
            drawTickBox(painter, edgeRect(left + tickLeft(j) + 1, top + 1, left + tickRight(j), bottom - 1),
                        f.couponColumns[perm_] >> j & 1, !row.enabled, db_);
        // On a selected row the bar is drawn in inverted colours, because the inversion of the
        // whole row at the end turns them back.
        drawPredictionBar(painter, edgeRect(left + 238, top, left + 278, bottom), f.prediction[algorithm_],
                          row.selected, true, db_);
    }

    // The bar graph: the longest total takes 95 per cent of the room.
    const CouponLineCount& counts = statistics_.line(line.line);
    const double scale =
        double(rightEdge(r) - (left + kBarLeft)) / double(listed_.maximum - listed_.minimum) * 0.95;
    int x = left + kBarLeft;
    for (const int group : kBarOrder) {
        // An excluded result does not advance x, so the remaining parts join without a gap.
        if (!(options() & includeBit(group))) continue;
        // Fractions are cut off: 41 points at a scale of 0.5 give 20 pixels. A negative total gets
        // no width and so cannot pull x back.
        const int width = std::max(0, int(double(counts.points[std::size_t(group)]) * scale));
        const std::uint32_t colour = db_.getColour(ColourHomeWin + group);
        painter.fillRect(edgeRect(x, top, x + width, bottom),
                         colourFromRef(row.selected ? invertColour(colour) : colour));
        x += width;
    }
    // Must stay the last step, since it inverts whatever has been painted in the row so far.
    if (row.selected) invertRect(painter, r);
}

// Acts on left and right presses and on a right double click. Qt reports the second press of a
// quick pair as a double click, so rapid right clicks each toggle, while the second of two rapid
// left clicks is ignored.
void StatsDlg::listMouse(const QMouseEvent& event) {
    const bool right = event.button() == Qt::RightButton;
    const bool press = event.type() == QEvent::MouseButtonPress;
    const bool rightDouble = event.type() == QEvent::MouseButtonDblClick && right;
    if (!(press && (right || event.button() == Qt::LeftButton)) && !rightDouble) return;
    const int x = event.position().toPoint().x();
    if (right) {
        // The row under the pointer is made current first, so that a right click changes the line
        // it points at.
        const int under = listRowAtY(*list_, event.position().toPoint().y());
        if (under >= 0) list_->setCurrentRow(under);
    }
    const int selected = list_->currentRow();
    // A row can be current without being selected; in that case no mark is changed.
    if (selected >= 0 && list_->item(selected)->isSelected()) {
        // The ranges do not overlap, so at most one column matches: x = 20 is B.
        for (int j = 0; j < kColumns; ++j)
            if (x >= tickLeft(j) && x <= tickRight(j)) toggleColumn(selected, j);
    }
    showDates();
}

// Only a counted coupon on the dialog's date can be changed from here: its lines are the ones the
// statistics learnt the positions of.
void StatsDlg::toggleColumn(int listRow, int column) {
    const int line = listed_.rows[std::size_t(listRow)].line;
    // A negative position means that the statistics know no fixture for this line, and nothing is
    // changed.
    const int position = statistics_.positionOf(line);
    FixtureRecord f;
    if (position < 0 || !db_.getFixture(date_, std::uint32_t(position), f)) return;
    // Flips one bit and leaves the other columns and perms alone: 5 (A and C) with column 2
    // becomes 1 (A). The record was just read from the database, so its other fields go back as
    // stored.
    f.couponColumns[perm_] ^= static_cast<std::uint16_t>(1u << column);
    db_.putFixture(date_, std::uint32_t(position), f);
    // drawRow() takes the marks from coupon_, so the copy must be updated before the row is
    // repainted. The statistics are not recomputed here.
    if (std::size_t(line) < coupon_.size()) coupon_[std::size_t(line)].fixture = f;
    invalidateListRow(*list_, listRow);
}


// "line 3, frequency 12, points 4.5, marks A, C, prediction Home, Away Win 3.0, ...": the figures,
// the coupon's marks and prediction, and the points of each group of the bar graph, in its order.
QString StatsDlg::rowText(int row) const {
    if (row < 0 || std::size_t(row) >= listed_.rows.size()) return {};
    const StatisticsRow& line = listed_.rows[std::size_t(row)];
    QStringList parts{QStringLiteral("line %1").arg(line.line + 1),
                      QStringLiteral("frequency ") + fromAnsi(numberOrDash(line.frequency, 0, false)),
                      QStringLiteral("points ") + fromAnsi(numberOrDash(line.points, 1, false))};
    if (std::size_t(line.line) < coupon_.size()) {
        const FixtureRecord& f = coupon_[std::size_t(line.line)].fixture;
        parts.append(spokenMarks(f.couponColumns[perm_]));
        parts.append(QStringLiteral("prediction ") + predictionBarText(f.prediction[algorithm_], db_));
    }
    const CouponLineCount& counts = statistics_.line(line.line);
    for (const int group : kBarOrder) {
        if (!(options() & includeBit(group))) continue;
        parts.append(QString::fromLatin1(kGroupNames[group]) + QLatin1Char(' ') +
                     fromAnsi(numberOrDash(counts.points[std::size_t(group)], 1, false)));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace goalvane
