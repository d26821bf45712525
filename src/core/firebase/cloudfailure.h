#pragma once

#include "core/base/applogger.h"

#include <QString>

#include <exception>
#include <qcorotask.h>
#include <type_traits>

namespace tessaron {

class FirebaseException;

// What a failed cloud call tells its reader: the client's message, or its
// code when the message is empty.
QString cloudCause(const FirebaseException &error);
// The same for any caught error: a cloud client's as above, any other
// standard exception's own text.
QString cloudCause(const std::exception_ptr &error);

// Runs a store's operation; a failure is logged under logLine and raised again
// as the feature's own error, its text prefix + the cause.
template <typename Raised, typename T> QCoro::Task<T> raisedAs(QCoro::Task<T> work, QString logLine, QString prefix)
{
    QString cause;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            co_return;
        } else {
            T result = co_await std::move(work);
            co_return result;
        }
    } catch (const std::exception &) {
        cause = cloudCause(std::current_exception());
    }
    AppLogger::e(logLine, cause);
    throw Raised(prefix + cause);
}

} // namespace tessaron
