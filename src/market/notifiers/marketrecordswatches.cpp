/*
 * Switches a keyed watch to another provider family member when QML sets its key, or detaches it
 * with a warning if the key isn't listed.
 */
#include "market/notifiers/marketrecordswatches.h"

namespace tessaron {

void TopRankingsWatch::setType(RankingType type)
{
    // m_type starts empty, so a first assignment of gainers still starts the watch although type()
    // already reports gainers.
    if (m_type == type)
        return;
    m_type = type;
    if (rankingchoices::rankingTypes().contains(type))
        watch(topRankingsProvider, type);
    else
        unwatch(QStringLiteral("topRankingsProvider: no ranking type %1").arg(static_cast<int>(type)));
    Q_EMIT typeChanged();
}

void AccDistDateRangeWatch::setTimeframe(AccDistTimeframe timeframe)
{
    if (m_timeframe == timeframe)
        return;
    m_timeframe = timeframe;
    if (accdisttimeframe::apiSupported().contains(timeframe))
        watch(accDistDateRangeProvider, timeframe);
    else
        unwatch(QStringLiteral("accDistDateRangeProvider: no period %1").arg(static_cast<int>(timeframe)));
    Q_EMIT timeframeChanged();
}

} // namespace tessaron

#include "moc_marketrecordswatches.cpp"
