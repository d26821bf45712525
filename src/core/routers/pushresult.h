#pragma once

#include <QCoreApplication>
#include <QVariant>

#include <coroutine>
#include <memory>
#include <optional>

namespace tessaron {

// The value a pushed page returns when it leaves the stack (null when it was
// removed rather than popped), awaited by whoever pushed it. The waiter is
// resumed from the event loop, never from inside the navigation call.
class PushResult : public std::enable_shared_from_this<PushResult> {
public:
    void complete(const QVariant &value)
    {
        if (m_value)
            return;
        m_value = value;
        if (!m_waiter)
            return;
        auto resume = [self = shared_from_this()] {
            if (auto waiter = std::exchange(self->m_waiter, {}))
                waiter.resume();
        };
        // Without an application the program is ending: whoever waits (a QML
        // callback among them) may be gone already, so nobody is resumed.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, resume, Qt::QueuedConnection);
    }

    struct Awaiter {
        std::shared_ptr<PushResult> result;
        bool await_ready() const noexcept { return result->m_value.has_value(); }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { result->m_waiter = waiter; }
        QVariant await_resume() const { return *result->m_value; }
    };
    Awaiter wait() { return Awaiter {shared_from_this()}; }

private:
    std::optional<QVariant> m_value;
    std::coroutine_handle<> m_waiter;
};

} // namespace tessaron
