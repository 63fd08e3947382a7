#pragma once

// The division table as the reports show it: the rows and totals of one division on one page of
// the table configuration, shared by the text copy and the printed Division Report.

#include <array>
#include <string>
#include <vector>

#include "league/Records.h"
#include "league/SettingsBlock.h"

namespace goalvane {

class DataOps;

using TableCells = std::array<std::string, kTableColumns>;

struct DivisionTableRow {
    std::string name;
    TableCells cells;
};

struct DivisionTable {
    std::string legend1;
    std::string legend2;
    TableCells titles;
    std::vector<DivisionTableRow> rows; // table order
    TableCells totals;
};

// The page 0..7 of the configuration a report shows: tablePage when it is one, else the
// configuration's current page, else the first.
int reportTablePage(const MainTableConfig& config, int tablePage = -1);

// The table of division on page of config (the teams' current statistics). Nothing changes.
DivisionTable divisionTable(DataOps& data, const DivisionRecord& division, const MainTableConfig& config,
                            int page);

// The 1-based page of the current division among the current league's divisions in stored
// order; 0 without a current division.
int currentDivisionPage(DataOps& data);

} // namespace goalvane
