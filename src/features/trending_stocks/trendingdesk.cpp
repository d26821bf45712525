/*
 * Serves the trending desk with period titles, snapping of arbitrary numbers to the offered
 * choices, comparison of two option sets, and display data for the filters. Results depend on the
 * arguments alone, with no state kept between calls. For QML, sameOptions parses both maps into a
 * TrendingQuery and hands them to trendingSameOptions, so there is one definition of equal
 * options.
 */
#include "features/trending_stocks/trendingdesk.h"

#include "features/trending_stocks/trendingmodels.h"
#include "features/trending_stocks/trendingnotifier.h"

#include <cmath>

namespace tessaron {

QString trendingPeriodTitle(int days)
{
    const std::optional<TrendingPeriod> period = trendingPeriodFromDays(days);
    if (!period)
        return QStringLiteral("Last %1 sessions").arg(days);
    switch (*period) {
    case TrendingPeriod::day: return QStringLiteral("Latest session");
    case TrendingPeriod::week: return QStringLiteral("Last week");
    case TrendingPeriod::twoWeeks: return QStringLiteral("Last 2 weeks");
    case TrendingPeriod::month: return QStringLiteral("Last month");
    case TrendingPeriod::quarter: return QStringLiteral("Last 3 months");
    }
    // Reached only for a value outside the cases above; without a default, the compiler can warn
    // about an enumerator that has no case.
    return {};
}

// Ties go to the smaller choice, because only a strictly closer one replaces best: 40 is 10 away
// from both 30 and 50 and gives 30. Anything below 10 gives 10, and anything above 100 gives 100.
int trendingNearestLimit(int limit)
{
    int best = 10;
    for (const int choice : {10, 30, 50, 100}) {
        if (std::abs(choice - limit) < std::abs(best - limit))
            best = choice;
    }
    return best;
}

// On a tie the period met earlier is kept, as the comparison is strict here too.
int trendingNearestPeriodDays(int days)
{
    int best = trendingPeriodDays(TrendingPeriod::day);
    for (const TrendingPeriod period : trendingPeriods()) {
        const int count = trendingPeriodDays(period);
        if (std::abs(count - days) < std::abs(best - days))
            best = count;
    }
    return best;
}

bool trendingSameOptions(const TrendingQuery &a, const TrendingQuery &b)
{
    // NaN never equals, so a turnover that is no number never matches.
    return a.limit == b.limit && a.minTurnover == b.minTurnover && a.minTxns == b.minTxns && a.filters == b.filters;
}

bool TrendingDesk::sameOptions(const QVariantMap &a, const QVariantMap &b)
{
    const TrendingQuery fallback;
    return trendingSameOptions(
        TrendingNotifier::queryFromMap(a, fallback), TrendingNotifier::queryFromMap(b, fallback));
}

// Any unlisted key, the empty one included, reads as "Turnover".
QString TrendingDesk::driverWord(const QString &key)
{
    if (key == QLatin1String("volume"))
        return QStringLiteral("Volume");
    if (key == QLatin1String("transactions"))
        return QStringLiteral("Trades");
    if (key == QLatin1String("movement"))
        return QStringLiteral("Swings");
    return QStringLiteral("Turnover");
}

// An empty offered list means no restriction, so all six bounds are returned. The order is that of
// the table, not of offered, and an offered key the table lacks is ignored.
QVariantList TrendingDesk::filterSpecs(const QStringList &offered)
{
    struct Bound {
        const char *key, *title, *unit;
        double scale;
    };
    static const Bound bounds[] = {{"marketCap", "Market cap", "Rs Cr", 10000000},
        {"profit", "Net profit", "Rs Cr", 10000000}, {"eps", "EPS", "Rs", 1}, {"pe", "P/E", "x", 1},
        {"pb", "P/B", "x", 1}, {"paidUpCapital", "Paid-up capital", "Rs Cr", 10000000}};
    QVariantList list;
    for (const Bound &bound : bounds) {
        if (offered.isEmpty() || offered.contains(QLatin1String(bound.key)))
            list.append(QVariantMap {{QStringLiteral("key"), QLatin1String(bound.key)},
                {QStringLiteral("title"), QLatin1String(bound.title)},
                {QStringLiteral("unit"), QLatin1String(bound.unit)}, {QStringLiteral("scale"), bound.scale}});
    }
    return list;
}

} // namespace tessaron

#include "moc_trendingdesk.cpp"
