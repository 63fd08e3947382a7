#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

namespace goalvane {

// The look of a colour button: a light grey face in a black frame with a bevel one pixel inside
// it (white top-left, dark grey bottom-right; swapped while pressed), a swatch of the colour on
// the left and the caption (at most 19 characters) beside it.
void drawColourButton(QPainter& painter, const QRect& rect, bool pressed, const QColor& colour,
                      const QString& caption);

// A push button of the options and definition dialogs that shows the colour it sets; with the
// focus, the focus frame inside its bevel. A screen reader hears its caption and the colour's
// red, green and blue.
class ColourButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColourButton(const QString& caption, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::black;
};

} // namespace goalvane
