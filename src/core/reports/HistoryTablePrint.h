#pragma once

// A report of the seasons printed: its first line at the head of every page, then its columns,
// each as wide as its widest text, ruled and framed; a table longer than a page goes on over
// further pages, each with the headings.

#include <string>

#include "history/HistoryTable.h"
#include "print/PrintJob.h"

namespace goalvane {

PrintReport historyTablePrint(const std::string& title, HistoryTable table);

} // namespace goalvane
