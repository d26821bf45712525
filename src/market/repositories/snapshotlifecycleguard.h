#pragma once

#include <QFuture>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>

#include <qcorofuture.h>
#include <qcorotask.h>

namespace tessaron {

// Drops results that arrive after their owner was disposed: a result passes
// only when the owner is undisposed and in the generation it was started in.
class SnapshotLifecycleGuard {
public:
    SnapshotLifecycleGuard() : m_state(std::make_shared<State>()) { }

    // The pending result, or nothing when the owner was disposed meanwhile.
    // Only shared state is touched after the wait, so the guard may be gone.
    template <typename T> QCoro::Task<std::optional<T>> guard(QFuture<std::optional<T>> pending) const
    {
        return guarded<T>(m_state, std::move(pending));
    }
    template <typename T> QCoro::Task<std::optional<T>> guard(QCoro::Task<std::optional<T>> pending) const
    {
        return guarded<T>(m_state, std::move(pending));
    }

    void dispose()
    {
        m_state->disposed = true;
        ++m_state->generation;
    }
    bool isDisposed() const { return m_state->disposed; }
    quint64 generation() const { return m_state->generation; }

private:
    struct State {
        quint64 generation = 0;
        bool disposed = false;
    };

    template <typename T, typename Pending>
    static QCoro::Task<std::optional<T>> guarded(std::shared_ptr<State> state, Pending pending)
    {
        const quint64 started = state->generation;
        std::optional<T> result = co_await std::move(pending);
        if (state->disposed || state->generation != started)
            co_return std::nullopt;
        co_return result;
    }

    std::shared_ptr<State> m_state;
};

} // namespace tessaron
