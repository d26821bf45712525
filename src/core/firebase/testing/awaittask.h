#pragma once

#include <exception>
#include <optional>
#include <type_traits>

#include <qcorotask.h>

namespace tessaron::testing {

namespace detail {

template <typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
};
template <> struct Outcome<void> {
    std::exception_ptr error;
};

template <typename T> QCoro::Task<Outcome<T>> capture(QCoro::Task<T> task)
{
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome.value.emplace(co_await std::move(task));
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

} // namespace detail

// Runs a task to its end in a local event loop and gives its result, or
// throws its error. (A bare waitFor never returns when the task throws.)
// Anything the task waits for on a fake clock must be made due first.
template <typename T> T awaitTask(QCoro::Task<T> task)
{
    auto outcome = QCoro::waitFor(detail::capture(std::move(task)));
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

} // namespace tessaron::testing
