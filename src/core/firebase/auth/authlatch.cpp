/*
 * Sets the flag before emitting, so a late waiter returns at once and a second open() emits
 * nothing.
 */
#include "core/firebase/auth/authlatch.h"

#include <qcorosignal.h>

namespace tessaron {

void AuthLatch::open()
{
    if (std::exchange(m_open, true))
        return;
    Q_EMIT opened();
}

QCoro::Task<> AuthLatch::wait()
{
    if (m_open)
        co_return;
    auto signal = qCoro(this, &AuthLatch::opened);
    co_await std::move(signal);
}

} // namespace tessaron

#include "moc_authlatch.cpp"
