#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <source_location>
#include <utility>

#include <qcorotask.h>

namespace tessaron::test {

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > limit.count())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Stops the test program with where it waited: a wait that does not end is a
// fault of its own, and must fail fast rather than at CTest's time-out.
[[noreturn]] inline void failWait(std::chrono::milliseconds limit, const std::source_location &where)
{
    qFatal("%s:%u: wait did not end within %lld ms", where.file_name(), unsigned(where.line()),
        static_cast<long long>(limit.count()));
}

// Runs the event loop until the condition holds; past the limit the test
// program stops and names the line that waited.
inline void waitOrFail(const std::function<bool()> &condition,
    std::chrono::milliseconds limit = std::chrono::seconds(30),
    std::source_location where = std::source_location::current())
{
    if (!waitUntil(condition, limit))
        failWait(limit, where);
}

// QCoro::waitFor with a limit: the task's value, or its failure rethrown.
template <typename T>
T waitFor(QCoro::Task<T> &&task, std::chrono::milliseconds limit = std::chrono::seconds(30),
    std::source_location where = std::source_location::current())
{
    bool done = false;
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    auto run = [](QCoro::Task<T> inner, bool &done, std::exception_ptr &failure, auto &value) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(inner);
                value = true;
            } else {
                T result = co_await std::move(inner);
                value = std::move(result);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    };
    auto running = run(std::move(task), done, failure, value);
    if (!done && !waitUntil([&] { return done; }, limit))
        failWait(limit, where);
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*value);
}

// The same for a task the test keeps by name (it is used up).
template <typename T>
T waitFor(QCoro::Task<T> &task, std::chrono::milliseconds limit = std::chrono::seconds(30),
    std::source_location where = std::source_location::current())
{
    return waitFor(std::move(task), limit, where);
}

// Runs the event loop for a while (to show that nothing more happens).
inline void settle(std::chrono::milliseconds time = std::chrono::milliseconds(150))
{
    waitUntil([] { return false; }, time);
}

} // namespace tessaron::test
