#pragma once

#include <exception>
#include <optional>
#include <utility>

#include <qcorotask.h>

namespace tessaron::test {

// QCoro::waitFor never returns when the task fails; this returns the failure.
template <typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr failure;
};

template <typename T> Outcome<T> waitCatching(QCoro::Task<T> task)
{
    auto wrapper = [](QCoro::Task<T> inner) -> QCoro::Task<Outcome<T>> {
        // Named locals only: GCC 12 mishandles braced temporaries around co_await.
        Outcome<T> outcome;
        try {
            T value = co_await std::move(inner);
            outcome.value = std::move(value);
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        co_return outcome;
    };
    return QCoro::waitFor(wrapper(std::move(task)));
}

} // namespace tessaron::test
