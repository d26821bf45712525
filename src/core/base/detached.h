#pragma once

#include <exception>
#include <functional>

#include <qcorotask.h>

namespace tessaron {

// Where errors end that escape work nobody waits for. Start-up installs the
// application's handler (crash log and crash reporting); until then, and in
// tests, the error is written to the application log.
class UncaughtErrors {
public:
    using Handler = std::function<void(const std::exception_ptr &)>;

    static void setHandler(Handler handler);
    static void report(const std::exception_ptr &error);
};

namespace detail {
template <typename T> QCoro::Task<> runDetached(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        UncaughtErrors::report(std::current_exception());
    }
}
} // namespace detail

// Lets a task run on without anyone waiting for it. A failure is never lost:
// it goes to the uncaught-error handler.
template <typename T> void startDetached(QCoro::Task<T> task)
{
    detail::runDetached(std::move(task));
}

} // namespace tessaron
