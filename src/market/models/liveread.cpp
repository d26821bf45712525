/*
 * Turns the fetch time into a 12-hour label on Nepal's clock and copies out the "pva" object; an
 * unreadable time gives an empty label.
 */
#include "market/models/liveread.h"

#include "core/time/markettime.h"
#include "market/utils/jsonreaders.h"

namespace tessaron {

std::optional<QDateTime> LiveRead::fetchedAtLocal() const
{
    const auto parsed = asDate(QJsonValue(fetchedAt()));
    if (!parsed)
        return std::nullopt;
    return MarketTime::toNepal(*parsed);
}

QString LiveRead::fetchedAtLabel() const
{
    const auto local = fetchedAtLocal();
    if (!local)
        return {};
    const int hour = local->time().hour();
    // Midnight and noon both leave a remainder of 0 and must show as 12. 13:05 gives "1:05 pm",
    // with the minute padded to two digits.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(local->time().minute(), 2, 10, QLatin1Char('0'))
        .arg(hour >= 12 ? QStringLiteral("pm") : QStringLiteral("am"));
}

std::optional<QJsonObject> LiveRead::pva() const
{
    const QJsonValue value = at(QStringLiteral("pva"));
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

} // namespace tessaron

#include "moc_liveread.cpp"
