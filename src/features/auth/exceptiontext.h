#pragma once

#include <QString>

#include <exception>

namespace tessaron {

// The message of a caught exception, for log lines and error texts.
inline QString exceptionText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace tessaron
