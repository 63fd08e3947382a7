/*
 * Tests a list whose rows are drawn by a callback, together with helpers that turn pixels into
 * rows or columns, scroll at the edges and pass on mouse events. The list tests call build()
 * first, which makes rows 16 pixels high and the viewport exactly five rows tall. The expected row
 * numbers and coordinates all follow from those two sizes.
 */
#include "UiTestSupport.h"

#include "ui/widgets/ListMessageForwarder.h"
#include "ui/widgets/ListOps.h"
#include "ui/widgets/OwnerDrawList.h"
#include "ui/widgets/PixelColumns.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace goalvane;

namespace {

constexpr int kRowHeight = 16;

// A list of `rows` rows of 16 pixels with room for exactly five of them; even rows paint red,
// odd rows blue, with the painter's clip and the row rectangle recorded.
struct ListFixture : ::testing::Test {
    void build(int rows) {
        list.setRowHeight(kRowHeight);
        list.setRowPainter([this](QPainter& painter, const ListRow& row) {
            painter.fillRect(row.rect, row.index % 2 ? Qt::blue : Qt::red);
            paintedRects[row.index] = row.rect;
        });
        // Row data starts at 100 so that it cannot be confused with the row index.
        for (int row = 0; row < rows; ++row) list.addRow(100 + row);
        // The frame lies outside the viewport, so both its edges are added to leave 80 pixels for
        // rows.
        list.resize(200, 5 * kRowHeight + 2 * list.frameWidth());
        list.show();
        // Lets pending show and resize events run before a test measures or clicks the viewport.
        QApplication::processEvents();
    }
    void select(int row) { list.setCurrentRow(row); }

    OwnerDrawList list;
    std::map<int, QRect> paintedRects;
};

} // namespace

using OwnerDrawListTest = ListFixture;

TEST_F(OwnerDrawListTest, RowsArePaintedAtExactPixelRanges) {
    build(3);
    ASSERT_EQ(list.viewport()->height(), 5 * kRowHeight);
    const QImage image = list.viewport()->grab().toImage();
    EXPECT_EQ(pixelAt(image, 0, 0), QColor(Qt::red));
    EXPECT_EQ(pixelAt(image, 0, 15), QColor(Qt::red));
    EXPECT_EQ(pixelAt(image, 0, 16), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(image, 150, 31), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(image, 0, 32), QColor(Qt::red));
    EXPECT_EQ(paintedRects[2], QRect(0, 32, list.viewport()->width(), kRowHeight));
    EXPECT_EQ(list.rowData(1), 101);
    EXPECT_EQ(list.findData(102), 2);
    EXPECT_EQ(list.findData(7), -1);
    saveScreenshot(list, QStringLiteral("owner_draw_list"));
}

// Rows count from the top visible one: with row 4 on top, y = 33 lies 33 / 16 = 2 rows down, in
// row 6. A negative y needs its own check, since integer division would turn -1 / 16 into 0, a
// valid row.
TEST_F(OwnerDrawListTest, RowAtYFromTheTopVisibleRow) {
    build(20);
    EXPECT_EQ(listRowAtY(list, 0), 0);
    EXPECT_EQ(listRowAtY(list, 15), 0);
    EXPECT_EQ(listRowAtY(list, 16), 1);
    EXPECT_EQ(listRowAtY(list, -1), -1);
    setListTopRow(list, 4);
    EXPECT_EQ(listTopRow(list), 4);
    EXPECT_EQ(listRowAtY(list, 0), 4);
    EXPECT_EQ(listRowAtY(list, 33), 6);
}

TEST_F(OwnerDrawListTest, RowAtYBelowTheLastRowIsNone) {
    build(3);
    EXPECT_EQ(listRowAtY(list, 47), 2);
    // Three rows end at pixel 47, although the viewport runs on to 79.
    EXPECT_EQ(listRowAtY(list, 48), -1);
}

TEST_F(OwnerDrawListTest, AutoScrollMovesByOneRowAwayFromEitherEdge) {
    build(20);
    // With twenty rows and five visible, the top row can be at most 20 - 5 = 15.
    const struct {
        int top, selected;
        bool scrolls;
        int newTop;
    } cases[] = {
        {0, 4, true, 1},    // the last whole visible row: down one
        {0, 3, false, 0},   // well inside
        {3, 3, true, 2},    // the top row: up one
        {0, 0, false, 0},   // the first row stays at the top
        {15, 19, false, 15} // the last row never scrolls further
    };
    for (const auto& c : cases) {
        setListTopRow(list, c.top);
        select(c.selected);
        // Selecting may itself scroll the list, so the top row is set again to give the case its
        // stated start.
        setListTopRow(list, c.top);
        EXPECT_EQ(autoScrollList(list, false), c.scrolls) << c.top << " " << c.selected;
        EXPECT_EQ(listTopRow(list), c.newTop) << c.top << " " << c.selected;
    }
}

TEST_F(OwnerDrawListTest, AutoScrollKeepsTheCursorOnTheSameRow) {
    build(20);
    select(4);
    setListTopRow(list, 0);
    QCursor::setPos(100, 200);
    ASSERT_TRUE(autoScrollList(list, true));
    // Scrolling down by one row moves the content up 16 pixels, so the cursor follows from 200 to
    // 184.
    EXPECT_EQ(QCursor::pos(), QPoint(100, 200 - kRowHeight));

    // Row 1 is now the top row, so selecting it scrolls back up and the cursor returns to 200.
    select(1);
    ASSERT_TRUE(autoScrollList(list, true));
    EXPECT_EQ(QCursor::pos(), QPoint(100, 200));
}

TEST_F(OwnerDrawListTest, ListHandlesAClickBeforeTheDialogSeesIt) {
    build(20);
    std::vector<std::pair<QEvent::Type, int>> seen; // event, selected row when it arrived
    QPoint position;
    ListMessageForwarder::forward(&list, [&](const QMouseEvent& event) {
        seen.push_back({event.type(), list.currentRow()});
        position = event.position().toPoint();
    });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(40, 2 * kRowHeight + 3));
    ASSERT_EQ(seen.size(), 2u);
    // The click at y = 2 * 16 + 3 = 35 falls in row 2. The press arrives with row 2 already
    // current, which shows that the list handled it first.
    EXPECT_EQ(seen[0], std::make_pair(QEvent::MouseButtonPress, 2));
    EXPECT_EQ(seen[1].first, QEvent::MouseButtonRelease);
    EXPECT_EQ(position, QPoint(40, 2 * kRowHeight + 3));
    EXPECT_EQ(list.currentRow(), 2);
}

// A range includes its start but not its end: 2 to 16 covers pixels 2 to 15, and the gap before 19
// belongs to no column. The second cell is therefore 38 - 19 = 19 pixels wide and takes its top
// and height from the row.
TEST(PixelColumns, HitTestsUseThePaintedRanges) {
    PixelColumns columns;
    columns.add(2, 16);
    columns.add(19, 38);
    EXPECT_EQ(columns.columnAt(1), -1);
    EXPECT_EQ(columns.columnAt(2), 0);
    EXPECT_EQ(columns.columnAt(15), 0);
    EXPECT_EQ(columns.columnAt(16), -1);
    EXPECT_EQ(columns.columnAt(19), 1);
    EXPECT_EQ(columns.cell(QRect(0, 32, 200, 16), 1), QRect(19, 32, 19, 16));
}
