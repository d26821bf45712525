#pragma once

#include "core/base/detached.h"

#include <QFuture>
#include <QPromise>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <qcorotask.h>

namespace tessaron {

// Cache writes of snapshots that may come faster than they are written: one
// write at a time, and only the newest value still waiting is written next.
// Lives on one thread.
template <typename T> class LatestSnapshotWriteQueue {
public:
    using Writer = std::function<QCoro::Task<>(T value)>;

    explicit LatestSnapshotWriteQueue(Writer writer) : m_state(std::make_shared<State>())
    {
        m_state->writer = std::move(writer);
    }
    LatestSnapshotWriteQueue(const LatestSnapshotWriteQueue &) = delete;
    LatestSnapshotWriteQueue &operator=(const LatestSnapshotWriteQueue &) = delete;

    // Completes when the write loop that takes the value ends, with the first
    // error of that loop; at once (nothing written) after close().
    QFuture<void> add(T value)
    {
        State &s = *m_state;
        if (s.closed)
            return QtFuture::makeReadyFuture();
        s.pending = std::move(value);
        if (!s.completer) {
            s.completer = std::make_shared<QPromise<void>>();
            s.completer->start();
        }
        QFuture<void> done = s.completer->future();
        if (!s.draining) {
            s.draining = true;
            startDetached(drain(m_state));
        }
        return done;
    }

    // Drops the waiting value; the future ends with the write in progress.
    QFuture<void> close()
    {
        m_state->closed = true;
        m_state->pending.reset();
        return m_state->completer ? m_state->completer->future() : QtFuture::makeReadyFuture();
    }

    bool isDraining() const { return m_state->draining; }

private:
    struct State {
        Writer writer;
        std::optional<T> pending;
        bool draining = false;
        bool closed = false;
        std::shared_ptr<QPromise<void>> completer;
    };

    static QCoro::Task<> drain(std::shared_ptr<State> state)
    {
        std::exception_ptr firstError;
        while (state->pending) {
            T value = std::move(*state->pending);
            state->pending.reset();
            try {
                QCoro::Task<> write = state->writer(std::move(value));
                co_await std::move(write);
            } catch (...) {
                if (!firstError)
                    firstError = std::current_exception();
            }
        }
        state->draining = false;
        std::shared_ptr<QPromise<void>> completer = std::exchange(state->completer, nullptr);
        if (firstError)
            completer->setException(firstError);
        completer->finish();
    }

    std::shared_ptr<State> m_state;
};

} // namespace tessaron
