#pragma once

#include "core/base/clock.h"
#include "core/errors/timeouterror.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <qcorotask.h>

namespace tessaron {

namespace detail {

// Who finished first: the work or the clock. The waiting coroutine is resumed
// once, by the first of the two.
struct TimeLimitRace {
    bool settled = false;
    bool timedOut = false;
    std::coroutine_handle<> waiter;

    void settle(bool byClock)
    {
        if (settled)
            return;
        settled = true;
        timedOut = byClock;
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

struct TimeLimitAwaiter {
    std::shared_ptr<TimeLimitRace> race;

    TimeLimitAwaiter(std::shared_ptr<TimeLimitRace> r) : race(std::move(r)) { }
    TimeLimitAwaiter(TimeLimitAwaiter &&) = default;
    // A waiter destroyed while suspended must never be resumed.
    ~TimeLimitAwaiter()
    {
        if (race)
            race->waiter = {};
    }
    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> handle) { race->waiter = handle; }
    void await_resume() noexcept { }
};

template <typename T> struct TimeLimitOutcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template <> struct TimeLimitOutcome<void> {
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<> settleWhenDone(
    std::shared_ptr<TimeLimitRace> race, std::shared_ptr<TimeLimitOutcome<T>> outcome, QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome->value = co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    race->settle(false);
}

} // namespace detail

// The task's result, or a TimeoutError once the clock has run the limit out.
// The task itself runs on after a time-out; its late result is dropped.
template <typename T> QCoro::Task<T> withTimeLimit(Clock &clock, std::chrono::milliseconds limit, QCoro::Task<T> task)
{
    auto race = std::make_shared<detail::TimeLimitRace>();
    auto outcome = std::make_shared<detail::TimeLimitOutcome<T>>();
    // Started at once and left to finish on its own; it never throws.
    [[maybe_unused]] auto running = detail::settleWhenDone<T>(race, outcome, std::move(task));
    std::unique_ptr<ClockTimer> timer;
    if (!race->settled)
        timer = clock.singleShot(limit, [race] { race->settle(true); });
    detail::TimeLimitAwaiter awaiter(race);
    co_await std::move(awaiter);
    timer.reset();
    if (race->timedOut)
        throw TimeoutError("the operation did not finish in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*outcome->value);
}

} // namespace tessaron
