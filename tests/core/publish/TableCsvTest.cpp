#include <gtest/gtest.h>

#include "publish/TableCsv.h"

namespace goalvane {
namespace {

// The second line of the CSV of a one-team table: position, team name, first cell.
std::string row(const std::string& name, const std::string& cell) {
    SiteDivision division;
    division.table.rows.push_back({name, {}});
    division.table.rows.back().cells[0] = cell;
    const std::string csv = tableCsv(division);
    const std::size_t from = csv.find("\r\n") + 2;
    return csv.substr(from, csv.find("\r\n", from) - from);
}

TEST(TableCsv, CellsASpreadsheetWouldRunStartWithAnApostrophe) {
    const struct {
        std::string name;
        std::string cell;
        std::string written;
    } cases[] = {
        {"=cmd|' /C calc'!A0", "3", "1,'=cmd|' /C calc'!A0,3"},
        {"@SUM(1+1)", "3", "1,'@SUM(1+1),3"},
        {"+1+1 United", "3", "1,'+1+1 United,3"},
        {"-Dash Rovers", "3", "1,'-Dash Rovers,3"},
        {"\tTab Town", "3", "1,'\tTab Town,3"},
        {"\rReturn FC", "3", "1,\"'\rReturn FC\",3"},
        {"=A1,B1", "3", "1,\"'=A1,B1\",3"},
        // Numbers stay numbers: a goal difference or a points deduction.
        {"Town", "-3", "1,Town,-3"},
        {"Town", "+2.5", "1,Town,+2.5"},
        {"Town", "-", "1,Town,'-"},
        {"Town", "-1-1", "1,Town,'-1-1"},
        // Ordinary names are untouched.
        {"Bolton = Wanderers", "0", "1,Bolton = Wanderers,0"},
        {"Say \"Hi\" FC", "0", "1,\"Say \"\"Hi\"\" FC\",0"},
    };
    // The other cells of the row are empty.
    for (const auto& c : cases)
        EXPECT_EQ(row(c.name, c.cell).substr(0, c.written.size() + 1), c.written + ",") << c.name << " / " << c.cell;
}

TEST(TableCsv, ColumnTitlesAreNeutralisedToo) {
    SiteDivision division;
    division.table.titles[0] = "=HYPERLINK(\"x\")";
    const std::string csv = tableCsv(division);
    const std::string expected = "Position,Team,\"'=HYPERLINK(\"\"x\"\")\",";
    EXPECT_EQ(csv.substr(0, expected.size()), expected);
}

} // namespace
} // namespace goalvane
