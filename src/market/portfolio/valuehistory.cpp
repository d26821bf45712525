#include "market/portfolio/valuehistory.h"

#include "core/time/markettime.h"
#include "market/models/portfoliorecords.h"

#include <algorithm>
#include <vector>

namespace tessaron {

QString historyRangeLabel(HistoryRange range)
{
    switch (range) {
    case HistoryRange::OneMonth: return QStringLiteral("1M");
    case HistoryRange::ThreeMonths: return QStringLiteral("3M");
    case HistoryRange::SixMonths: return QStringLiteral("6M");
    case HistoryRange::OneYear: return QStringLiteral("1Y");
    case HistoryRange::All: break;
    }
    return QStringLiteral("All");
}

std::optional<int> historyRangeWindowDays(HistoryRange range)
{
    switch (range) {
    case HistoryRange::OneMonth: return 30;
    case HistoryRange::ThreeMonths: return 90;
    case HistoryRange::SixMonths: return 180;
    case HistoryRange::OneYear: return 365;
    case HistoryRange::All: break;
    }
    return std::nullopt;
}

namespace {

struct Replayed {
    Decimal units;
    Decimal cost;
    Decimal lastClose;
    const CloseSeries *series = nullptr;
    qsizetype cursor = 0;
    std::optional<Decimal> live;
};

struct Dated {
    QDate day;
    const StockTransaction *row;
};

void apply(Replayed &state, const StockTransaction &row)
{
    switch (row.type) {
    case TransactionType::Buy:
        state.units += row.units;
        state.cost += row.units * row.price + row.commission;
        break;
    case TransactionType::Bonus: state.units += row.units; break;
    case TransactionType::Sell: {
        const Decimal held = state.units;
        const Decimal average = held > Decimal() ? state.cost / held : Decimal();
        state.units = held - row.units;
        // Overselling removes all of the cost and leaves negative units.
        state.cost -= std::min(row.units, held) * average;
        break;
    }
    case TransactionType::Dividend: break;
    }
}

} // namespace

namespace PortfolioHistoryBuilder {

QList<PortfolioPoint> build(const ClosesBySymbol &closes, const QHash<QString, Decimal> &live, HistoryRange range,
    const QList<StockTransaction> &transactions, const QDateTime &now)
{
    if (transactions.isEmpty())
        return {};
    std::vector<Dated> rows;
    rows.reserve(size_t(transactions.size()));
    for (const StockTransaction &row : transactions)
        rows.push_back({MarketTime::toNepal(row.date).date(), &row});
    std::stable_sort(
        rows.begin(), rows.end(), [](const Dated &a, const Dated &b) { return a.row->date < b.row->date; });

    const QDate start = rows.front().day;
    const QDate today = MarketTime::toNepal(now).date();
    const std::optional<int> window = historyRangeWindowDays(range);
    const QDate firstShown = window ? std::max(start, today.addDays(-*window)) : start;

    QHash<QString, qsizetype> slotOf;
    std::vector<Replayed> states;
    QList<PortfolioPoint> points;
    points.reserve(qsizetype(std::max<qint64>(0, firstShown.daysTo(today) + 1)));
    size_t next = 0;
    for (QDate day = start; day <= today; day = day.addDays(1)) {
        for (; next < rows.size() && rows[next].day <= day; ++next) {
            const StockTransaction &row = *rows[next].row;
            auto found = slotOf.constFind(row.symbol);
            if (found == slotOf.constEnd()) {
                Replayed fresh;
                const auto series = closes.constFind(row.symbol);
                if (series != closes.constEnd())
                    fresh.series = &series.value();
                const auto price = live.constFind(row.symbol);
                if (price != live.constEnd())
                    fresh.live = price.value();
                found = slotOf.insert(row.symbol, qsizetype(states.size()));
                states.push_back(fresh);
            }
            apply(states[size_t(*found)], row);
        }
        if (day < firstShown)
            continue;
        PortfolioPoint point {day, {}, {}};
        const bool isToday = day == today;
        for (Replayed &state : states) {
            if (!(state.units > Decimal()))
                continue;
            point.invested += state.cost;
            if (state.series) {
                // Only a close on this very day counts; the cursor skips the rest.
                const CloseSeries &series = *state.series;
                while (state.cursor < series.size() && series.at(state.cursor).day < day)
                    ++state.cursor;
                if (state.cursor < series.size() && series.at(state.cursor).day == day
                    && series.at(state.cursor).close > Decimal())
                    state.lastClose = series.at(state.cursor).close;
            }
            const Decimal price = isToday && state.live ? *state.live : state.lastClose;
            point.value += state.units * price;
        }
        if (point.invested < Decimal())
            point.invested = Decimal();
        points.append(point);
    }

    const auto firstValued
        = std::find_if(points.cbegin(), points.cend(), [](const PortfolioPoint &p) { return p.value > Decimal(); });
    if (firstValued != points.cend())
        points.erase(points.cbegin(), firstValued);
    return points;
}

QList<PortfolioPoint> fromLoadedCloses(const std::optional<ClosesBySymbol> &closes, const QHash<QString, Decimal> &live,
    HistoryRange range, const QList<StockTransaction> &transactions, const QDateTime &now)
{
    if (!closes || closes->isEmpty())
        return {};
    return build(*closes, live, range, transactions, now);
}

} // namespace PortfolioHistoryBuilder
} // namespace tessaron
