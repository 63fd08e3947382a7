#include "ui/widgets/CalendarDlg.h"

#include "league/DataOps.h"
#include "league/Statistics.h"
#include "store/DateClass.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/PixelDrawing.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace goalvane {

CalendarMonth calendarMonth(PackedDate date) {
    CalendarMonth month;
    const PackedDate first = DateClass::firstOfMonth(date);
    PackedDate day = DateClass::addDays(first, -(DateClass::weekday(first) - 1));
    bool inMonth = false;
    bool passedFirst = false;
    for (int cell = 0; cell < CalendarDlg::kCells; ++cell) {
        if (day != 0 && DateClass::day(day) == 1) {
            inMonth = !passedFirst;
            passedFirst = true;
        }
        month.dates[cell] = day;
        month.inMonth[cell] = inMonth && day != 0;
        day = day != 0 ? DateClass::addDays(day, 1) : 0;
    }
    return month;
}

PackedDate calendarStep(PackedDate date, CalendarStep step) {
    PackedDate moved = 0;
    switch (step) {
    case CalendarStep::NextMonth:
        moved = DateClass::addDays(DateClass::lastOfMonth(date), 5);
        break;
    case CalendarStep::PreviousMonth:
        moved = DateClass::addDays(DateClass::firstOfMonth(date), -5);
        break;
    case CalendarStep::NextYear:
        moved = DateClass::addDays(DateClass::firstOfMonth(date), 370);
        break;
    case CalendarStep::PreviousYear:
        moved = DateClass::addDays(DateClass::firstOfMonth(date), -360);
        break;
    }
    return moved != 0 ? DateClass::firstOfMonth(moved) : date;
}

namespace {

const QColor kDarkGrey(0x80, 0x80, 0x80);

// The colours of match days with fixtures on the pools coupon.
bool onCoupon(int colourId) {
    return colourId == ColourPoolsPlayed || colourId == ColourPoolsUnplayed;
}

// What a day's mark means, by the legend's colour id; empty for a day without one.
QString markMeaning(int colourId) {
    switch (colourId) {
    case ColourPoolsPlayed:
        return QStringLiteral("pools coupon, results complete");
    case ColourPoolsUnplayed:
        return QStringLiteral("pools coupon, results incomplete");
    case ColourNoPoolsPlayed:
        return QStringLiteral("no pools coupon, results complete");
    case ColourNoPoolsUnplayed:
        return QStringLiteral("no pools coupon, results incomplete");
    default:
        return {};
    }
}

// A day: picked by a click, Space or Return; the arrows move the selected date by a day or a
// week and the focus with it.
class DayCell final : public QAbstractButton {
public:
    DayCell(CalendarDlg* dialog, int index, QWidget* parent)
        : QAbstractButton(parent), dialog_(dialog), index_(index) {
        setObjectName(controlName(CalendarDlg::FirstDayCell + index));
        setMinimumSize(dialogUnits(this, 20, 13));
    }
    QSize sizeHint() const override { return dialogUnits(this, 22, 14); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        dialog_->drawDayCell(painter, index_, rect(), isDown());
        if (hasFocus()) drawFocusFrame(painter, rect().adjusted(2, 2, -2, -2));
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int days = event->modifiers() & ~Qt::KeypadModifier ? 0
                         : event->key() == Qt::Key_Left       ? -1
                         : event->key() == Qt::Key_Right      ? 1
                         : event->key() == Qt::Key_Up         ? -7
                         : event->key() == Qt::Key_Down       ? 7
                                                              : 0;
        if (days != 0) {
            dialog_->moveSelectedDate(days);
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
        } else {
            QAbstractButton::keyPressEvent(event);
        }
    }

private:
    CalendarDlg* dialog_;
    int index_;
};

class LegendSwatch final : public QWidget {
public:
    LegendSwatch(const CalendarDlg* dialog, int id, int colourId, QWidget* parent)
        : QWidget(parent), dialog_(dialog), colourId_(colourId) {
        setObjectName(controlName(id));
        setFixedSize(dialogUnits(this, 10, 8));
        setEnabled(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        dialog_->drawLegendSwatch(painter, colourId_, rect());
    }

private:
    const CalendarDlg* dialog_;
    int colourId_;
};

} // namespace

CalendarDlg::CalendarDlg(DataOps& db, QWidget* owner)
    : CommandDialog(owner, CancelButton, QStringLiteral("Calendar Dialog")), db_(db) {
    setObjectName(QStringLiteral("CalendarDlg"));

    auto* days = new QGridLayout;
    days->setSpacing(2);
    const char* const dayNames[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    for (int column = 0; column < 7; ++column) {
        auto* header = new QLabel(QString::fromLatin1(dayNames[column]), this);
        header->setAlignment(Qt::AlignCenter);
        days->addWidget(header, 0, column);
    }
    for (int cell = 0; cell < kCells; ++cell) {
        auto* dayCell = new DayCell(this, cell, this);
        connect(dayCell, &QAbstractButton::clicked, this, [this, cell] { command(FirstDayCell + cell); });
        days->addWidget(dayCell, 1 + cell / 7, cell % 7);
        cells_[cell] = dayCell;
    }

    auto* roundGrid = new QGridLayout;
    auto* roundGroup = new QButtonGroup(this);
    for (int round = 0; round < kRounds; ++round) {
        auto* radio = sendsCommand(this, new QRadioButton(this), FirstRoundRadio + round);
        roundGroup->addButton(radio, round);
        roundGrid->addWidget(radio, round / 4, round % 4);
        rounds_[round] = radio;
    }

    auto* legend = new QGridLayout;
    const struct {
        int id, colourId;
        const char* text;
    } swatches[] = {{LegendPoolsComplete, ColourPoolsPlayed, "Pools/Ok"},
                    {LegendPoolsIncomplete, ColourPoolsUnplayed, "Pools/?"},
                    {LegendComplete, ColourNoPoolsPlayed, "!Pools/Ok"},
                    {LegendIncomplete, ColourNoPoolsUnplayed, "!Pools/?"}};
    for (int k = 0; k < 4; ++k) {
        auto* swatch = new LegendSwatch(this, swatches[k].id, swatches[k].colourId, this);
        swatch->setAccessibleName(markMeaning(swatches[k].colourId));
        legend->addWidget(swatch, k / 2, (k % 2) * 2);
        legend->addWidget(new QLabel(QString::fromLatin1(swatches[k].text), this), k / 2, (k % 2) * 2 + 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    const struct {
        int id;
        const char* text;
    } buttonDefs[] = {{PreviousYear, "<<"},     {PreviousMonth, "<"}, {Today, "Today"}, {HelpButton, "?"},
                      {CancelButton, "Cancel"}, {NextMonth, ">"},     {NextYear, ">>"}};
    for (const auto& def : buttonDefs) {
        QPushButton* button = commandButton(this, def.id, QString::fromLatin1(def.text));
        // Narrow buttons, so the row is no wider than the weeks above it.
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(button, def.id == Today || def.id == CancelButton ? 2 : 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(days);
    layout->addLayout(roundGrid);
    layout->addLayout(legend);
    layout->addLayout(buttons);
    setMinimumSize(dialogUnits(this, 179, 169));
}

int CalendarDlg::run(PackedDate date) {
    initialise(date);
    return exec();
}

void CalendarDlg::initialise(PackedDate date) {
    placeCentred();
    const bool multiRound = db_.hasOption(MultiRound);
    for (int round = 0; round < kRounds; ++round) {
        auto* radio = static_cast<QRadioButton*>(rounds_[round]);
        radio->setChecked(round == db_.currentRound());
        radio->setText(fromAnsi(db_.roundStartText(round)));
        radio->setEnabled(multiRound);
    }
    if (date == 0 || date == -1 || !DateClass::isValid(date)) date = lastMatchDay(db_);
    setSelected(date != 0 ? date : DateClass::today());
    focusSelectedDay();
}

void CalendarDlg::moveSelectedDate(int days) {
    const PackedDate moved = DateClass::addDays(selected_, days);
    if (moved == 0) return;
    setSelected(moved);
    focusSelectedDay();
}

void CalendarDlg::focusSelectedDay() {
    const auto cell = std::find(month_.dates.begin(), month_.dates.end(), selected_) - month_.dates.begin();
    if (cell < kCells) cells_[cell]->setFocus(Qt::TabFocusReason);
}

void CalendarDlg::command(int id) {
    if (id >= FirstRoundRadio && id < FirstRoundRadio + kRounds) {
        db_.setCurrentRound(id - FirstRoundRadio);
        showMonth();
    } else if (id >= FirstDayCell && id < FirstDayCell + kCells) {
        const int cell = id - FirstDayCell;
        if (!month_.inMonth[cell]) return;
        selected_ = month_.dates[cell];
        done(1);
    } else {
        switch (id) {
        case NextMonth:
            setSelected(calendarStep(selected_, CalendarStep::NextMonth));
            break;
        case PreviousMonth:
            setSelected(calendarStep(selected_, CalendarStep::PreviousMonth));
            break;
        case NextYear:
            setSelected(calendarStep(selected_, CalendarStep::NextYear));
            break;
        case PreviousYear:
            setSelected(calendarStep(selected_, CalendarStep::PreviousYear));
            break;
        case Today:
            setSelected(DateClass::today());
            break;
        case CancelButton:
            cancel();
            break;
        case HelpButton:
            help();
            break;
        default:
            break;
        }
    }
}

void CalendarDlg::setSelected(PackedDate date) {
    selected_ = date;
    showMonth();
}

void CalendarDlg::showMonth() {
    if (showingMonth_) return;
    showingMonth_ = true;
    setWindowTitle(QStringLiteral("%1 %2")
                       .arg(fromAnsi(DateClass::monthName(selected_, false)))
                       .arg(DateClass::year(selected_), 4, 10, QLatin1Char('0')));
    month_ = calendarMonth(selected_);
    // Tab stops at the selected day only; the arrows go on from there.
    for (int cell = 0; cell < kCells; ++cell) {
        cells_[cell]->setEnabled(month_.inMonth[cell]);
        cells_[cell]->setFocusPolicy(month_.dates[cell] == selected_ ? Qt::StrongFocus : Qt::ClickFocus);
        cells_[cell]->setAccessibleName(dayCellName(cell));
        cells_[cell]->update();
    }
    showingMonth_ = false;
}

QString CalendarDlg::dayCellName(int cell) const {
    const PackedDate date = month_.dates[std::size_t(cell)];
    if (date == 0) return {};
    const QString name = QStringLiteral("%1 %2 %3 %4")
                       .arg(fromAnsi(DateClass::weekdayName(date, false)))
                       .arg(DateClass::day(date))
                       .arg(fromAnsi(DateClass::monthName(date, false)))
                       .arg(DateClass::year(date));
    const QString meaning = markMeaning(dateColours_ ? dateColours_(date) : 0);
    return meaning.isEmpty() ? name : name + QStringLiteral(", ") + meaning;
}

void CalendarDlg::drawDayCell(QPainter& painter, int cell, const QRect& rect, bool pressed) const {
    const int left = rect.left(), top = rect.top(), right = rightEdge(rect), bottom = bottomEdge(rect);
    const PackedDate date = month_.dates[cell];
    painter.fillRect(rect, colourOf(db_, ColourCalendarBack));

    if (const int colourId = dateColours_ && date != 0 ? dateColours_(date) : 0) {
        const QColor mark = colourOf(db_, colourId);
        painter.fillRect(edgeRect(left + 4, top + 4, left + 8, bottom - 6), mark);
        painter.fillRect(edgeRect(right - 8, top + 4, right - 4, bottom - 6), mark);
        // The coupon's days are underlined too: "Pools/?" and "!Pools/?" are two close blues.
        if (onCoupon(colourId)) painter.fillRect(edgeRect(left + 10, bottom - 5, right - 10, bottom - 3), Qt::black);
    }

    drawLineTo(painter, left, bottom - 1, left, top, kDarkGrey);
    drawLineTo(painter, left, top, right, top, kDarkGrey);
    drawLineTo(painter, right - 1, top + 1, right - 1, bottom, Qt::white);
    drawLineTo(painter, left + 1, bottom - 1, right - 1, bottom - 1, Qt::white);

    if (date != 0) {
        painter.setPen(month_.inMonth[cell] ? QColor(Qt::black) : kDarkGrey);
        painter.drawText(rect.adjusted(1, 1, -1, -1), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         QString::asprintf("%2d", DateClass::day(date)));
    }
    if ((date != 0 && date == selected_) || pressed) invertRect(painter, rect);
}

void CalendarDlg::drawLegendSwatch(QPainter& painter, int colourId, const QRect& rect) const {
    drawFramedRect(painter, rect, Qt::black, colourOf(db_, colourId));
    if (onCoupon(colourId))
        painter.fillRect(edgeRect(rect.left() + 2, bottomEdge(rect) - 3, rightEdge(rect) - 2, bottomEdge(rect) - 2),
                         Qt::black);
}

} // namespace goalvane
