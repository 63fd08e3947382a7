#pragma once

#include <QString>

class QFontMetrics;
class QPainter;
class QRect;

namespace goalvane {

// The room for a name of up to 24 characters (the most a record holds) in a font: 24 of its
// letter "n", more than a name of 24 letters in upper and lower case takes, and than most in
// capitals.
int longNameWidth(const QFontMetrics& metrics);

// Text on one line in rect, aligned by flags as drawText aligns it; a text too wide for rect ends
// in an ellipsis at the rectangle's edge instead of being cut off there.
void drawClippedText(QPainter& painter, const QRect& rect, int flags, const QString& text);

} // namespace goalvane
