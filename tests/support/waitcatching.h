#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "asynctesting.h"

#include <qcorotask.h>

namespace tessaron::test {

// A task's value or its failure, as a value; bounded like waitFor.
template <typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr failure;
};

template <typename T>
Outcome<T> waitCatching(QCoro::Task<T> task, std::source_location where = std::source_location::current())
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
    return waitFor(wrapper(std::move(task)), std::chrono::seconds(30), where);
}

} // namespace tessaron::test
