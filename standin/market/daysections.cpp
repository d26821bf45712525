/*
 * Computes one JSON section per security for a scan day, and orders such rows for a reply.
 * DaySections::of builds the sections from each security's bars and keeps those of settled days by
 * key and date, while a running session's go to a single slot.
 */
#include "standin/market/daysections.h"

#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"

#include <algorithm>

namespace tessaron::standin {

namespace {

constexpr std::size_t kSettledKept = 12; // days x kinds; a few hundred kilobytes each

} // namespace

AskedDay askedDay(MarketService &market, const Request &request)
{
    const ScanDay day = scanDay(market, request);
    const QString asked = request.queryValue(QStringLiteral("date")).trimmed();
    return {day,
        asked.isEmpty() ? day.date.toString(Qt::ISODate) : QDate::fromString(asked, Qt::ISODate).toString(Qt::ISODate)};
}

const std::vector<QJsonObject> &DaySections::of(
    MarketService &market, const ScanDay &day, const QString &key, const Compute &compute)
{
    // An earlier day is settled even while the market is open.
    const bool settled = !day.latest || !market.isOpen();
    const auto found = m_settled.find({key, day.date});
    if (settled && found != m_settled.end())
        return found->second;
    const MarketData &data = market.data();
    std::vector<QJsonObject> sections;
    const int count = int(data.universe().securities().size());
    sections.reserve(std::size_t(count));
    for (int security = 0; security < count; ++security) {
        const BarsAsOf asOf = barsOnDay(market, security, day);
        sections.push_back(compute(SignalSeries(asOf.bars, data.days()), scanRowBase(data, security, asOf.quote())));
    }
    if (!settled) {
        // The next live call, whatever its key, overwrites this slot, so the returned reference
        // must not be held across calls.
        m_live = std::move(sections);
        return m_live;
    }
    // The entry stored first goes, however recently it was read, and references to it end with it.
    if (m_order.size() >= kSettledKept) {
        m_settled.erase(m_order.front());
        m_order.erase(m_order.begin());
    }
    m_order.emplace_back(key, day.date);
    return m_settled.emplace(std::pair {key, day.date}, std::move(sections)).first->second;
}

bool descendingOf(const Request &request, const QString &fallback)
{
    return scanparams::choice(
               request, QStringLiteral("direction"), {QStringLiteral("asc"), QStringLiteral("desc")}, fallback)
        == QLatin1String("desc");
}

void sortRows(std::vector<QJsonObject> &rows, const std::function<double(const QJsonObject &)> &key, bool descending)
{
    std::vector<std::pair<double, QJsonObject>> keyed;
    keyed.reserve(rows.size());
    // Each key is computed once, and before its row is moved, rather than at every comparison.
    for (QJsonObject &row : rows)
        keyed.emplace_back(key(row), std::move(row));
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto &a, const auto &b) {
        if (a.first != b.first)
            return descending ? a.first > b.first : a.first < b.first;
        // Ties run by rising symbol in both directions.
        return a.second.value(QLatin1String("symbol")).toString() < b.second.value(QLatin1String("symbol")).toString();
    });
    rows.clear();
    for (auto &[value, row] : keyed)
        rows.push_back(std::move(row));
}

} // namespace tessaron::standin
