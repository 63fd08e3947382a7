#pragma once

// StatBar: the progress bar of the progress and printer windows, not a status bar.

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace goalvane {

// Where the done part of a bar ends: left + width * (position - minimum) / (maximum - minimum)
// across the whole bar, never left of the inner left edge; the right edge when the range is empty.
int statBarSplit(const QRect& bar, std::int32_t minimum, std::int32_t maximum, std::int32_t position);

// The percentage done, "37%"; "100%" when the range is empty.
QString statBarPercentText(std::int32_t minimum, std::int32_t maximum, std::int32_t position);

// A progress bar: the part done in the done colour with the text in white, the rest in the
// remaining colour with the text in black, so the text changes colour at the split. A screen
// reader hears the text, or the percentage done while there is none.
class StatBar : public QWidget {
    Q_OBJECT
public:
    explicit StatBar(QWidget* parent = nullptr);

    void setRange(std::int32_t minimum, std::int32_t maximum);
    // The position is kept within the range.
    void setPosition(std::int32_t position);
    void setText(const QString& text);
    void setColours(const QColor& remaining, const QColor& done);

    std::int32_t minimum() const { return minimum_; }
    std::int32_t maximum() const { return maximum_; }
    std::int32_t position() const { return position_; }
    QString text() const { return text_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showAccessibleName();

    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = 0;
    std::int32_t position_ = 0;
    QString text_;
    QColor remaining_{0xC0, 0xC0, 0xC0};
    QColor done_{0x00, 0x00, 0xFF};
};

} // namespace goalvane
