#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <qcorotask.h>

namespace tessaron::test {

// Calls of a fake that answer only when the test says so: call() gives a
// task that waits; answer(i, value) or fail(i, error) resumes call i at once,
// so a test orders replies without any real time passing.
template <typename T> class HeldCalls {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

    struct Pending {
        std::optional<Stored> value;
        std::exception_ptr failure;
        std::coroutine_handle<> waiter;
        bool answered = false;
    };

    struct Awaiter {
        std::shared_ptr<Pending> pending;
        bool await_ready() const noexcept { return pending->answered; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { pending->waiter = handle; }
        void await_resume() const { }
    };

public:
    QCoro::Task<T> call()
    {
        auto pending = std::make_shared<Pending>();
        m_calls.push_back(pending);
        // Named: GCC 12 may destroy a temporary of a co_await twice, releasing the call early.
        Awaiter waiting {pending};
        co_await waiting;
        if (pending->failure)
            std::rethrow_exception(pending->failure);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*pending->value);
    }

    int count() const { return int(m_calls.size()); }
    // Calls not answered yet.
    int waiting() const
    {
        int n = 0;
        for (const auto &call : m_calls)
            n += call->answered ? 0 : 1;
        return n;
    }

    template <typename V = Stored> void answer(int index, V value = {})
    {
        auto &pending = at(index);
        pending->value = std::move(value);
        resume(pending);
    }
    template <typename E> void fail(int index, E error) { fail(index, std::make_exception_ptr(std::move(error))); }
    void fail(int index, std::exception_ptr error)
    {
        auto &pending = at(index);
        pending->failure = std::move(error);
        resume(pending);
    }
    // Fails every call still waiting, as a service that goes away ends its
    // calls: nothing is left waiting for an answer that cannot come.
    template <typename E> void failWaiting(E error)
    {
        const std::vector<std::shared_ptr<Pending>> calls = m_calls;
        for (const auto &pending : calls) {
            if (!pending->answered) {
                pending->failure = std::make_exception_ptr(error);
                resume(pending);
            }
        }
    }
    // The newest call.
    int last() const { return count() - 1; }

private:
    std::shared_ptr<Pending> &at(int index)
    {
        if (index < 0 || index >= count() || m_calls[size_t(index)]->answered)
            throw std::logic_error("no such waiting call");
        return m_calls[size_t(index)];
    }
    static void resume(const std::shared_ptr<Pending> &pending)
    {
        pending->answered = true;
        if (auto waiter = std::exchange(pending->waiter, {}))
            waiter.resume();
    }

    std::vector<std::shared_ptr<Pending>> m_calls;
};

} // namespace tessaron::test
