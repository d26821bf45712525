#include "standin/core/runningclock.h"

#include <QRegularExpression>

namespace tessaron::standin {

RunningClock::RunningClock(QDateTime start) : m_start(start.toUTC())
{
    m_elapsed.start();
}

QDateTime RunningClock::now() const
{
    return m_start.addMSecs(m_elapsed.elapsed());
}

std::unique_ptr<ClockTimer> RunningClock::singleShot(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return m_timers.singleShot(delay, std::move(callback));
}

std::unique_ptr<ClockTimer> RunningClock::repeating(std::chrono::milliseconds interval, std::function<void()> callback)
{
    return m_timers.repeating(interval, std::move(callback));
}

std::optional<QDateTime> RunningClock::parseMoment(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A date alone or a time without its date is not a moment.
    if (trimmed.size() < 16 || trimmed[10] != QLatin1Char('T'))
        return std::nullopt;
    // Read without an offset, the device's zone would decide (and a moment in
    // its daylight-saving gap would not exist): name Nepal's instead.
    static const QRegularExpression offset(QStringLiteral("(Z|[+-]\\d\\d(:?\\d\\d)?)$"));
    const QString withOffset = offset.match(trimmed).hasMatch() ? trimmed : trimmed + QLatin1String("+05:45");
    const QDateTime moment = QDateTime::fromString(withOffset, Qt::ISODateWithMs);
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    return moment.toUTC();
}

} // namespace tessaron::standin
