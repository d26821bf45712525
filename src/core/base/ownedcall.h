#pragma once

#include <QObject>
#include <QPointer>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include <qcorotask.h>

namespace tessaron {

// A step of an object's coroutine that must not outlive the object: the
// object is a page's, and the page may go while the step runs. Awaited in
// place of the task:
//
//     auto lists = co_await whileOwned(this, m_repository.getWatchlists());
//     if (!lists)
//         co_return; // the page and its object have gone
//
// Nothing (an empty optional, or false for a task without a value) when the
// owner has gone by the time the step ends, whatever the step came back
// with; else the step's value, or its failure thrown again. Every step
// counts: unlike a LatestCall, a second call drops nothing of the first.
// scripts/check-await-owner.py refuses an object's use after an await that
// did not check it so.
template <typename T> using OwnedResult = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

namespace detail {
template <typename T> QCoro::Task<OwnedResult<T>> ownedStep(QPointer<QObject> owner, QCoro::Task<T> task)
{
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            value = true;
        } else {
            T answer = co_await std::move(task);
            value = std::move(answer);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!owner)
        co_return OwnedResult<T> {};
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (std::is_void_v<T>)
        co_return true;
    else
        co_return std::move(value);
}
} // namespace detail

template <typename T> QCoro::Task<OwnedResult<T>> whileOwned(QObject *owner, QCoro::Task<T> task)
{
    return detail::ownedStep<T>(QPointer<QObject>(owner), std::move(task));
}

} // namespace tessaron
