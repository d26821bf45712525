#pragma once

#include <QString>

#include <exception>

namespace tessaron {

// The text of any caught error, for log lines ("unknown error" when it is not
// a standard exception).
QString errorText(const std::exception_ptr &error);

} // namespace tessaron
