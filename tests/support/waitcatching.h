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
        try {
            co_return Outcome<T> {co_await std::move(inner), nullptr};
        } catch (...) {
            co_return Outcome<T> {std::nullopt, std::current_exception()};
        }
    };
    return QCoro::waitFor(wrapper(std::move(task)));
}

} // namespace tessaron::test
