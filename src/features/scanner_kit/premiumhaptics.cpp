/*
 * Plays each vibration pattern as a coroutine that emits impact signals with timed sleeps between
 * them. The object may be destroyed during a sleep, so a QPointer is checked before each later
 * emit.
 */
#include "features/scanner_kit/premiumhaptics.h"

#include <QPointer>

#include <qcorotimer.h>

#include <chrono>

namespace tessaron {

using namespace std::chrono_literals;

QCoro::Task<> PremiumHaptics::playSuccess()
{
    QPointer<PremiumHaptics> self(this);
    Q_EMIT lightImpact();
    co_await QCoro::sleepFor(80ms);
    if (!self)
        co_return;
    Q_EMIT self->mediumImpact();
    co_await QCoro::sleepFor(90ms);
    if (self)
        Q_EMIT self->heavyImpact();
}

QCoro::Task<> PremiumHaptics::playConfirm()
{
    QPointer<PremiumHaptics> self(this);
    Q_EMIT mediumImpact();
    co_await QCoro::sleepFor(60ms);
    if (self)
        Q_EMIT self->lightImpact();
}

} // namespace tessaron

#include "moc_premiumhaptics.cpp"
