#pragma once

#include "league/Records.h"

namespace goalvane {

// The copy dialog ("Copy To ClipBoard/File"): lets the user choose the clipboard, a file or both
// and a page range, over a report's CopySettingsRecord. The program shows the dialog; tests and
// the command-line tool answer without one.
class CopyChoice {
public:
    virtual ~CopyChoice() = default;
    // True for Continue: settings then hold the choices and, with File, the chosen file name
    // (with the record's extension). False for Cancel. unixMode picks the mode line it shows.
    virtual bool run(CopySettingsRecord& settings, bool unixMode) = 0;
};

} // namespace goalvane
