#include "ui/platform/FailureReason.h"

#include "base/AtomicFile.h"

namespace goalvane {

QString failureReason(int error) {
    if (error == 0) return {};
    return QStringLiteral(": ") + QString::fromLocal8Bit(systemReason(error).c_str());
}

} // namespace goalvane
