/*
 * Drives pulsing marks from one shared timer. The first beat to become active creates the clock,
 * later ones join it at its current step, and the clock goes when the last one lets go of it. The
 * timer's timeout reaches the clock's counter first and then the beats, which pass it on as
 * stepped().
 */
#include "kits/desk/deskpulsebeat.h"

#include <QTimer>

namespace tessaron {

// One timer for all active beats; it lives as long as one of them holds it.
class DeskPulseClock {
public:
    DeskPulseClock()
    {
        m_timer.setInterval(DeskPulseBeat::StepInterval);
        // Connected first, so beats see the new step.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { ++m_count; });
        m_timer.start();
    }

    // Count 5 is step 1, which phase() gives as 0.25.
    int step() const { return m_count % DeskPulseBeat::Steps; }
    int count() const { return m_count; }
    const QTimer &timer() const { return m_timer; }

    static std::shared_ptr<DeskPulseClock> join()
    {
        std::shared_ptr<DeskPulseClock> clock = running().lock();
        if (!clock) {
            clock = std::make_shared<DeskPulseClock>();
            running() = clock;
        }
        return clock;
    }

    // Counts the shared pointers the active beats hold; the weak one adds nothing.
    static int holders() { return int(running().use_count()); }

private:
    // Beats live on the GUI thread only.
    static std::weak_ptr<DeskPulseClock> &running()
    {
        static std::weak_ptr<DeskPulseClock> clock;
        return clock;
    }

    QTimer m_timer;
    int m_count = 0;
};

DeskPulseBeat::DeskPulseBeat(QObject *parent) : QObject(parent) { }

DeskPulseBeat::~DeskPulseBeat()
{
    QObject::disconnect(m_step);
}

void DeskPulseBeat::setActive(bool active)
{
    if (active == this->active())
        return;
    if (active) {
        m_clock = DeskPulseClock::join();
        m_step = connect(&m_clock->timer(), &QTimer::timeout, this, &DeskPulseBeat::stepped);
    } else {
        // Other beats may keep the clock running, so letting go of it alone would not stop the
        // steps.
        QObject::disconnect(m_step);
        m_clock.reset();
    }
    Q_EMIT activeChanged();
    Q_EMIT stepped();
}

qreal DeskPulseBeat::phase() const
{
    return m_clock ? qreal(m_clock->step()) / Steps : 0;
}

int DeskPulseBeat::count() const
{
    return m_clock ? m_clock->count() : 0;
}

int DeskPulseBeat::activeBeats()
{
    return DeskPulseClock::holders();
}

} // namespace tessaron

#include "moc_deskpulsebeat.cpp"
