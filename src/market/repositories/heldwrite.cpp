/*
 * Keeps the one-shot timer behind HeldWrite: while m_timer is set a write must wait, and resetting
 * it cancels the wait.
 */
#include "market/repositories/heldwrite.h"

#include "core/base/clock.h"

namespace tessaron {

WritePacer::WritePacer(Clock &clock, std::function<void()> onIntervalEnd)
    : m_clock(clock), m_onIntervalEnd(std::move(onIntervalEnd))
{
}

WritePacer::~WritePacer() = default;

void WritePacer::start()
{
    if (m_interval.count() > 0)
        m_timer = m_clock.singleShot(m_interval, m_onIntervalEnd);
}

void WritePacer::stop()
{
    m_timer.reset();
}

} // namespace tessaron
