#pragma once

#include <string>

namespace goalvane {

class DataOps;

// The division tables of the current league as plain text, "\n" line ends: the statistics
// window, then for each division numbered firstPage..lastPage (from 1, in stored order) its name,
// the two legends, the column titles, one row per team in table order and the totals row.
// tablePage 0..7 picks the page of the table configuration; -1 its current page.
// Nothing in the database changes.
std::string divisionTablesText(DataOps& data, int firstPage, int lastPage, int tablePage = -1);

} // namespace goalvane
