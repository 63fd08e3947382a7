#pragma once

#include <QPageSize>

#include "print/PaperSize.h"

namespace goalvane {

inline QPageSize pageSizeOf(Paper paper) {
    switch (paper) {
    case Paper::Letter: return QPageSize(QPageSize::Letter);
    case Paper::Legal: return QPageSize(QPageSize::Legal);
    case Paper::A4: break;
    }
    return QPageSize(QPageSize::A4);
}

} // namespace goalvane
