#include "history/HistoryTable.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

// gvane-cli history --csv goes to spreadsheets as the site's tables do: a club's name that a
// spreadsheet would run is text, numbers stay numbers, quotes are doubled.
TEST(HistoryTable, CsvCellsThatASpreadsheetWouldRunStartWithAnApostrophe) {
    HistoryTable table;
    table.lines = {"All-time table"};
    table.titles = {"Team", "GD"};
    table.rows = {{"=cmd|' /C calc'!A0", "-3"}, {"Say \"Hi\" FC", "+2"}, {"-1 FC", "0"}};
    EXPECT_EQ(table.csv(), "Team,GD\n'=cmd|' /C calc'!A0,-3\n\"Say \"\"Hi\"\" FC\",+2\n'-1 FC,0\n");
}

} // namespace
} // namespace goalvane
