#include "market/paper/workingdayutils.h"

#include "core/time/markettime.h"

#include <QTimeZone>

namespace tessaron::WorkingDayUtils {

namespace {

bool isWorkingDay(const QDate &day)
{
    return day.dayOfWeek() != Qt::Saturday;
}

} // namespace

QDate nepalDay(const QDateTime &instant)
{
    // Nepal keeps one offset all year: the day is plain arithmetic on the
    // instant, cheaper than a zone conversion for lists of thousands.
    if (!instant.isValid())
        return {};
    constexpr qint64 DayMs = 86'400'000;
    const qint64 local = instant.toMSecsSinceEpoch() + qint64(MarketTime::NepalOffsetSeconds) * 1000;
    const qint64 days = local >= 0 ? local / DayMs : -((-local + DayMs - 1) / DayMs);
    return QDate(1970, 1, 1).addDays(days);
}

QString nepalDayKey(const QDateTime &instant)
{
    return dayKey(nepalDay(instant));
}

QString dayKey(const QDate &day)
{
    int year = 0, month = 0, date = 0;
    day.getDate(&year, &month, &date);
    if (!day.isValid() || year < 0 || year > 9999)
        return day.toString(Qt::ISODate);
    // Written digit by digit: a formatted print per row costs more than the
    // rest of the row.
    QString key(10, Qt::Uninitialized);
    QChar *out = key.data();
    const auto digits = [&out](int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            out[i] = QChar(u'0' + value % 10);
        out += width;
    };
    digits(year, 4);
    *out++ = u'-';
    digits(month, 2);
    *out++ = u'-';
    digits(date, 2);
    return key;
}

QDateTime startOfNepalDay(const QDate &day)
{
    if (!day.isValid())
        return {};
    // As nepalDay(): arithmetic on the one offset, no zone object per day.
    constexpr qint64 DayMs = 86'400'000;
    const qint64 days = day.toJulianDay() - QDate(1970, 1, 1).toJulianDay();
    return QDateTime::fromMSecsSinceEpoch(days * DayMs - qint64(MarketTime::NepalOffsetSeconds) * 1000, Qt::UTC);
}

QDateTime calculateSettlementDate(const QDateTime &tradeTime)
{
    QDate day = nepalDay(tradeTime);
    for (int left = 2; left > 0;) {
        day = day.addDays(1);
        if (isWorkingDay(day))
            --left;
    }
    return startOfNepalDay(day);
}

int workingDaysBetween(const QDate &from, const QDate &to)
{
    int count = 0;
    for (QDate day = from; day < to;) {
        day = day.addDays(1);
        if (isWorkingDay(day))
            ++count;
    }
    return count;
}

int daysUntilSettlement(const QDateTime &settlementDate, const QDateTime &now)
{
    const QDate today = nepalDay(now);
    const QDate due = nepalDay(settlementDate);
    return today >= due ? 0 : workingDaysBetween(today, due);
}

QString getSettlementCountdownText(const QDateTime &settlementDate, const QDateTime &now)
{
    const int days = daysUntilSettlement(settlementDate, now);
    return days == 0 ? QStringLiteral("Today") : QStringLiteral("T+") + QString::number(days);
}

bool hasMatured(const QDateTime &settlementDate, const QDateTime &now)
{
    return nepalDay(settlementDate) <= nepalDay(now);
}

} // namespace tessaron::WorkingDayUtils
