#pragma once

class QListWidget;

namespace goalvane {

// Row operations the list dialogs share. Rows are assumed to be of one height.

// The first visible row.
int listTopRow(const QListWidget& list);
// Scrolls so that row is the first visible row.
void setListTopRow(QListWidget& list, int row);

// The first row, from the top visible row to the last, whose rectangle has top <= y < bottom
// (y in viewport coordinates); -1 when there is none.
int listRowAtY(const QListWidget& list, int y);

// Keeps the selected row away from the edges: when it is the top visible row (and not the first)
// the list scrolls up by one row, when it is the last whole visible row or beyond (and not the
// last row) down by one row. With moveCursor the mouse cursor moves along by one row height so
// that it stays on the same row. True when the list scrolled.
bool autoScrollList(QListWidget& list, bool moveCursor);

// Repaints one row without erasing the rest of the list, and tells a screen reader its text changed.
void invalidateListRow(QListWidget& list, int row);

} // namespace goalvane
