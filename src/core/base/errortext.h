#pragma once

#include <QString>

#include <exception>

namespace tessaron {

// The text of any caught error, for log lines ("unknown error" when it is not
// a standard exception).
QString errorText(const std::exception_ptr &error);

// The message of a caught standard exception.
inline QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace tessaron
