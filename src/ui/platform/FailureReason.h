#pragma once

#include <QString>

namespace goalvane {

// ": the system's reason" (": No space left on device") for a file that could not be written with
// the error number given, to follow the file's name in a message; empty when the reason is unknown.
QString failureReason(int error);

} // namespace goalvane
