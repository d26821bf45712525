/*
 * Decides from a stream of accelerometer samples when the device is being shaken, and runs the
 * subscription that supplies them. Each sample is stamped with the detector's stopwatch and given
 * to the counter, which returns true once per shake. The stopwatch stands still while the detector
 * is stopped, so the window and the cool-down do too.
 */
#include "core/ui/shakedetector.h"

#include "core/base/clock.h"

namespace tessaron {

bool ShakeCounter::add(qint64 t, double x, double y, double z)
{
    if (!m_gravity)
        m_gravity = Vector {x, y, z};
    Vector &g = *m_gravity;
    g.x = Gravity * g.x + (1 - Gravity) * x;
    g.y = Gravity * g.y + (1 - Gravity) * y;
    g.z = Gravity * g.z + (1 - Gravity) * z;
    // Gravity is updated before this return, so the filter stays current through the cool-down.
    if (m_lastShake && t - *m_lastShake < CoolDownUs)
        return false;

    // What remains is 0.8 of the jump from the old gravity estimate: a jump of 10 on one axis
    // leaves 8, and 64 > 56.25 is strong.
    const Vector l {x - g.x, y - g.y, z - g.z};
    const bool strong = l.x * l.x + l.y * l.y + l.z * l.z > StrongSquared;
    if (strong) {
        // A negative dot product means more than 90 degrees between two successive strong samples;
        // weak ones in between do not matter.
        if (m_lastStrong && m_lastStrong->x * l.x + m_lastStrong->y * l.y + m_lastStrong->z * l.z < 0)
            m_reversals.push_back(t);
        m_lastStrong = l;
    }
    m_samples.push_back({t, strong});
    if (strong)
        ++m_strongCount;
    while (!m_samples.empty() && t - m_samples.front().time > WindowUs) {
        if (m_samples.front().strong)
            --m_strongCount;
        m_samples.pop_front();
    }
    while (!m_reversals.empty() && t - m_reversals.front() > WindowUs)
        m_reversals.pop_front();

    const int count = int(m_samples.size());
    if (count < MinSamples || t - m_samples.front().time < MinSpanUs || m_strongCount < MinStrongShare * count
        || int(m_reversals.size()) < MinReversals)
        return false;
    m_samples.clear();
    m_reversals.clear();
    m_strongCount = 0;
    m_lastStrong.reset();
    m_lastShake = t;
    return true;
}

ShakeDetector::ShakeDetector(std::shared_ptr<AccelerometerSource> source, Clock &clock, std::function<void()> onShake)
    : m_source(std::move(source)), m_onShake(std::move(onShake)), m_clock(clock)
{
}

qint64 ShakeDetector::elapsedUs() const
{
    return m_elapsedBeforeUs + (m_running ? m_startedAt.msecsTo(m_clock.now()) * 1000 : 0);
}

ShakeDetector::~ShakeDetector()
{
    // The subscribed callbacks capture this, so the subscription must end first.
    stop();
}

void ShakeDetector::start()
{
    if (m_running || !m_source)
        return;
    // Set before subscribing, so that an error reported from within subscribe() still finds a
    // running detector to stop.
    m_running = true;
    m_startedAt = m_clock.now();
    m_source->subscribe(
        PeriodMs,
        [this](double x, double y, double z) {
            const qint64 t = elapsedUs();
            if (m_counter.add(t, x, y, z) && m_onShake)
                m_onShake();
        },
        [this] { stop(); });
}

void ShakeDetector::stop()
{
    if (!m_running)
        return;
    // Read while m_running is still true, otherwise the current run would be missing from the
    // total.
    m_elapsedBeforeUs = elapsedUs();
    m_running = false;
    m_source->unsubscribe();
}

} // namespace tessaron
