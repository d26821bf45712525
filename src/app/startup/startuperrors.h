#pragma once

#include <QString>

#include <exception>

namespace tessaron {

// Whether an error is a passing network failure (reported as non-fatal):
// a transport error type, or text naming a connection, look-up or time-out
// failure, or an "unavailable" service.
bool isTransientNetworkError(const std::exception_ptr &error);
bool isTransientNetworkErrorText(const QString &text);

// A failed image load or a transient network error inside a view is not fatal.
bool isNonFatalUiError(const QString &library, const QString &exceptionText);

} // namespace tessaron
