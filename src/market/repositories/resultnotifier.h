#pragma once

#include "core/errors/appexception.h"
#include "core/state/statenotifier.h"

#include <QFuture>
#include <QPromise>

#include <optional>

#include <qcorofuture.h>
#include <qcorotask.h>

namespace tessaron {

// A notifier of one fetched value. QML sees the state face and the typed
// properties of the subclass; C++ readers await result(), which gives the
// value of the load in flight (else of the last one) or rethrows its failure.
// The value of a failed load stays beside the error. A subclass fetches,
// shows a value in its properties, and starts the first load (reload()) in
// its constructor.
template <typename T> class ResultNotifier : public StateNotifier {
public:
    ~ResultNotifier() override
    {
        // Readers still waiting learn that no value is coming.
        if (!m_shown.isFinished()) {
            m_pending.setException(std::make_exception_ptr(AppException::ofKind(AppExceptionKind::cancelled)));
            m_pending.finish();
        }
    }

    // Safe to await after the notifier has gone.
    QCoro::Task<T> result() const { return awaitResult(m_shown); }
    const std::optional<T> &value() const { return m_value; }

protected:
    explicit ResultNotifier(QObject *parent = nullptr) : StateNotifier(parent)
    {
        m_pending.start();
        m_shown = m_pending.future();
    }

    // One fetch. It must not touch the notifier once it has waited: the
    // notifier may be gone by then.
    virtual QCoro::Task<T> fetch() = 0;
    // A new value for the subclass's properties (stateChanged follows).
    virtual void show(const T &value) = 0;

    QCoro::Task<> load() override
    {
        if (m_shown.isFinished()) {
            m_pending = QPromise<T>();
            m_pending.start();
            m_shown = m_pending.future();
        }
        QCoro::Task<T> call = fetch();
        auto result = co_await m_call.run(this, std::move(call));
        if (!result)
            co_return;
        if (result->ok()) {
            m_value = result->value();
            show(*m_value);
            m_pending.addResult(*m_value);
        } else {
            m_pending.setException(result->failure());
        }
        m_pending.finish();
        finish(*result);
    }

private:
    static QCoro::Task<T> awaitResult(QFuture<T> future)
    {
        T value = co_await future;
        co_return value;
    }

    QPromise<T> m_pending; // finished by the newest load that lands
    QFuture<T> m_shown;
    std::optional<T> m_value;
    LatestCall m_call;
};

} // namespace tessaron
