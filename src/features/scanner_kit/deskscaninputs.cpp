#include "features/scanner_kit/deskscaninputs.h"

#include "core/base/clock.h"
#include "features/scanner_kit/scankit.h"

#include <QQmlEngine>

#include <algorithm>

namespace tessaron {

bool deskIsTradingDay(const QDate &day)
{
    return day.isValid() && day.dayOfWeek() != Qt::Saturday;
}

DeskTradingDayRange deskTradingDayRange(const QDate &today, const std::optional<QDate> &initial)
{
    // Adding months to a day that the month lacks clamps (29 Feb to 28 Feb);
    // building from the first of the month rolls it over instead.
    const QDate earliest = QDate(today.year() - 2, today.month(), 1).addDays(today.day() - 1);
    QDate day = initial && initial->isValid() ? *initial : today;
    day = std::clamp(day, earliest, today);
    while (day.dayOfWeek() == Qt::Saturday)
        day = day.addDays(day.addDays(-1) < earliest ? 1 : -1);
    return {earliest, today, day};
}

DeskScanDebounce::DeskScanDebounce(QObject *parent) : QObject(parent) { }

DeskScanDebounce::DeskScanDebounce(Clock &clock, QObject *parent) : QObject(parent), m_clock(&clock) { }

DeskScanDebounce::~DeskScanDebounce() = default;

Clock &DeskScanDebounce::clock() const
{
    if (m_clock)
        return *m_clock;
    if (!m_appClock)
        m_appClock = scanKitClock(qmlEngine(this));
    return *m_appClock;
}

void DeskScanDebounce::edited(int position, const QVariant &value)
{
    m_timers[position] = clock().singleShot(pause, [this, position, value] {
        const int settledPosition = position;
        const QVariant settledValue = value;
        m_timers.remove(settledPosition); // a clock's timer may end itself from its callback
        Q_EMIT settled(settledPosition, settledValue);
    });
}

} // namespace tessaron

#include "moc_deskscaninputs.cpp"
