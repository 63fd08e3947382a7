#pragma once

#include "exchange/CopyReport.h"

class QWidget;

namespace goalvane {

// A window's text report, to the clipboard and/or a file chosen in the copy dialog over owner;
// a report that did not reach its file is said so (message 3013; the clipboard fails silently).
void copyReportFromWindow(QWidget* owner, DataOps& data, std::uint16_t reportId,
                          const std::function<std::string(const CopySettingsRecord&)>& report);

} // namespace goalvane
