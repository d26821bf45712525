/*
 * Rebuilds a portfolio's daily value by replaying its transactions in time order, one Nepal day
 * after another, and measures the change over the shown days. `build` keeps one running state per
 * symbol; `apply` updates it for each transaction, and each shown day sums the states into a
 * point. Days before the shown range are replayed too, since later points depend on the units and
 * costs they leave. `change` then compares the last point with the first, or with nothing when the
 * range reaches back to the first transaction.
 */
#include "market/portfolio/valuehistory.h"

#include "core/time/markettime.h"
#include "market/models/portfoliorecords.h"
#include "market/portfolio/holdingengine.h"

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

Decimal historyGain(const PortfolioPoint &point)
{
    return point.value - point.invested;
}

Decimal HistoryChange::percent() const
{
    // A gain of 200 on a base of 1500 gives 13.33; a base of 0 or less gives 0 instead of a
    // division.
    return base > Decimal() ? gain / base * Decimal::fromInt(100) : Decimal();
}

namespace {

// The running state of one symbol, from its first transaction to the day being replayed. Units,
// invested and booked are copies refreshed by `apply`, so that the daily loop need not derive them
// again.
struct Replayed {
    CostBasis basis;
    Decimal units;
    // The units as a whole number when they are one and small enough for the
    // exact integer product below.
    std::optional<qint64> wholeUnits;
    Decimal invested;
    // The sales' proceeds less charges and tax, and what they booked: those
    // proceeds less the units sold at the average cost. The cost moves with
    // every later buy, so booked profit and invested move together and their
    // sum stays the money the symbol made.
    Decimal proceeds;
    Decimal booked;
    // Stays 0 until a shown day on which the symbol is held has a close, then carries over days
    // without one.
    Decimal lastClose;
    const CloseSeries *series = nullptr;
    // Index of the next close to look at. It only moves forward, which needs the series in
    // ascending order of day.
    qsizetype cursor = 0;
    std::optional<Decimal> live;
};

struct Dated {
    qint64 msecs; // since the epoch: QDateTime compares slowly
    QDate day; // in Nepal
    const StockTransaction *row;
};

QDate nepalDayOf(qint64 msecs)
{
    constexpr qint64 MsecsPerDay = 86'400'000;
    constexpr qint64 EpochJulianDay = 2'440'588;
    const qint64 local = msecs + qint64(MarketTime::NepalOffsetSeconds) * 1000;
    // Division in C++ truncates towards 0, so negative times are rounded down by hand: a local
    // time of -1 ms gives day -1, where a plain division would give day 0.
    const qint64 days = local >= 0 ? local / MsecsPerDay : -((-local + MsecsPerDay - 1) / MsecsPerDay);
    return QDate::fromJulianDay(EpochJulianDay + days);
}

// Whole units times a price is exact in integers: the replay multiplies
// every held symbol on every day, and a decimal product divides each time.
constexpr qint64 LargestWholeUnits = 1'000'000'000;
// With the limit on units this holds one product below 10^18 x Decimal::Scale, so the sum over the
// symbols is kept in Decimal::Count and turned into a Decimal once a day.
const Decimal::Count LargestPriceCount = Decimal::Count(1'000'000'000) * Decimal::Scale;

std::optional<qint64> wholeUnitsOf(Decimal units)
{
    const Decimal::Count count = units.count();
    // A remainder means a fraction of a unit: 10.5 units give none and take the decimal product in
    // `build`.
    if (count % Decimal::Scale != 0)
        return std::nullopt;
    const Decimal::Count whole = count / Decimal::Scale;
    if (whole > LargestWholeUnits || whole < -LargestWholeUnits)
        return std::nullopt;
    return qint64(whole);
}

Decimal decimalOfCount(Decimal::Count count)
{
    // Whole part and remainder are converted apart, because the full count may not fit the qint64
    // that `fromInt` is given here. Both carry the sign of the count, so -2.5 is put together as
    // -2 and -0.5.
    const Decimal::Count whole = count / Decimal::Scale;
    const qint64 rest = qint64(count % Decimal::Scale);
    return Decimal::fromInt(qint64(whole)) + Decimal::fromInt(rest) / Decimal::fromInt(Decimal::Scale);
}

// The first day a range shows: its window's start, or the first
// transaction's day when that is later.
QDate firstShownDay(QDate start, QDate today, HistoryRange range)
{
    const std::optional<int> window = historyRangeWindowDays(range);
    // A window of 30 days starts at today - 30 and so shows 31 days, today included.
    return window ? std::max(start, today.addDays(-*window)) : start;
}

void apply(Replayed &state, const StockTransaction &row)
{
    // Must run before the row enters the basis, since the tax uses the average cost before the
    // sale. Selling 4 units at 150 with a cost of 100, a commission of 5 and a rate of 0.05 gives
    // a sale of 600, a gain of 200, a tax of 10 and proceeds of 585. A loss is not taxed, and
    // `customWacc` replaces the average cost for the tax alone.
    if (row.type == TransactionType::Sell) {
        // Taxed on the price gain at the cost of the moment, as the holdings tax it.
        const Decimal sale = row.units * row.price;
        const Decimal gain = sale - row.units * row.customWacc.value_or(state.basis.wacc());
        state.proceeds += sale - row.commission - (gain > Decimal() ? gain * row.cgtRate : Decimal());
    }
    state.basis.add(row);
    state.units = state.basis.units();
    state.invested = state.basis.invested();
    state.wholeUnits = wholeUnitsOf(state.units);
    // Runs after buys as well, because they can move the average cost of units already sold. With
    // proceeds of 585 for 4 units, a cost of 100 books 185 and a cost of 110 books 145.
    if (state.basis.sold != Decimal())
        state.booked = state.proceeds - state.basis.sold * state.basis.wacc();
}

// What a day stood at: its holdings' gain and the profit its sales booked.
Decimal madeBy(const PortfolioPoint &point)
{
    return historyGain(point) + point.booked;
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
    for (const StockTransaction &row : transactions) {
        const qint64 msecs = row.date.toMSecsSinceEpoch();
        rows.push_back({msecs, nepalDayOf(msecs), &row});
    }
    // Transactions may arrive in any order; those of the same millisecond keep the order they were
    // given in.
    std::stable_sort(rows.begin(), rows.end(), [](const Dated &a, const Dated &b) { return a.msecs < b.msecs; });

    const QDate start = rows.front().day;
    const QDate today = MarketTime::toNepal(now).date();
    const QDate firstShown = firstShownDay(start, today, range);

    // Maps a symbol to an index rather than a pointer, because `states` can reallocate as it
    // grows.
    QHash<QString, qsizetype> slotOf;
    std::vector<Replayed> states;
    QList<PortfolioPoint> points;
    points.reserve(qsizetype(std::max<qint64>(0, firstShown.daysTo(today) + 1)));
    size_t next = 0;
    // A portfolio whose first transaction lies after today gives no points, and transactions dated
    // later than today are not applied.
    for (QDate day = start; day <= today; day = day.addDays(1)) {
        for (; next < rows.size() && rows[next].day <= day; ++next) {
            const StockTransaction &row = *rows[next].row;
            auto found = slotOf.constFind(row.symbol);
            if (found == slotOf.constEnd()) {
                Replayed fresh;
                // Closes and live price are looked up once, at the symbol's first transaction. The
                // state points into the caller's map, which must stay unchanged during the replay.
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
        PortfolioPoint point {day, {}, {}, {}, {}};
        Decimal::Count wholeValue = 0;
        const bool isToday = day == today;
        for (Replayed &state : states) {
            // Added before the check on units, so that a symbol sold out completely still counts
            // with its booked profit and the money paid in.
            point.booked += state.booked;
            point.paidIn += state.basis.cost;
            if (!(state.units > Decimal()))
                continue;
            point.invested += state.invested;
            if (state.series) {
                // Only a close on this very day counts; the cursor skips the rest.
                const CloseSeries &series = *state.series;
                while (state.cursor < series.size() && series.at(state.cursor).day < day)
                    ++state.cursor;
                if (state.cursor < series.size() && series.at(state.cursor).day == day
                    && series.at(state.cursor).close > Decimal())
                    state.lastClose = series.at(state.cursor).close;
            }
            // A live price is used for today even when it is 0. Without one, today takes the last
            // close like other days.
            const Decimal price = isToday && state.live ? *state.live : state.lastClose;
            const Decimal::Count priceCount = price.count();
            if (state.wholeUnits && priceCount < LargestPriceCount && priceCount > -LargestPriceCount)
                wholeValue += Decimal::Count(*state.wholeUnits) * priceCount;
            else
                point.value += state.units * price;
        }
        point.value += decimalOfCount(wholeValue);
        if (point.invested < Decimal())
            point.invested = Decimal();
        points.append(point);
    }

    // Drops the leading days without a value, such as those before the first close. Days at 0
    // after that stay, and if no day has a value the points are left as they are.
    const auto firstValued
        = std::find_if(points.cbegin(), points.cend(), [](const PortfolioPoint &p) { return p.value > Decimal(); });
    if (firstValued != points.cend())
        points.erase(points.cbegin(), firstValued);
    return points;
}

QList<PortfolioPoint> fromLoadedCloses(const std::optional<ClosesBySymbol> &closes, const QHash<QString, Decimal> &live,
    HistoryRange range, const QList<StockTransaction> &transactions, const QDateTime &now)
{
    // Without closes, today's live price would be the only one to value a day by, so nothing is
    // shown.
    if (!closes || closes->isEmpty())
        return {};
    return build(*closes, live, range, transactions, now);
}

std::optional<HistoryChange> change(const QList<PortfolioPoint> &points, HistoryRange range,
    const QList<StockTransaction> &transactions, const QDateTime &now)
{
    if (points.size() < 2 || transactions.isEmpty())
        return std::nullopt;
    // The transactions need not be sorted, so the earliest is searched for.
    qint64 first = transactions.front().date.toMSecsSinceEpoch();
    for (const StockTransaction &row : transactions)
        first = std::min(first, row.date.toMSecsSinceEpoch());
    const QDate start = nepalDayOf(first);
    const bool fromNothing = firstShownDay(start, MarketTime::toNepal(now).date(), range) == start;
    // When the window starts after the first transaction, the first point is the baseline and its
    // earlier gains are taken off; otherwise the baseline is all zeros.
    const PortfolioPoint opening = fromNothing ? PortfolioPoint {} : points.front();
    const PortfolioPoint &latest = points.back();
    const Decimal putIn = latest.paidIn - opening.paidIn;
    // An opening worth 1000 that cost 900, then a buy of 500 and a latest value of 1700 against
    // 1400, give a gain of 300 - 100 = 200 on a base of 1000 + 500. A fall in the money paid in
    // does not lower the base.
    return HistoryChange {madeBy(latest) - madeBy(opening), opening.value + (putIn > Decimal() ? putIn : Decimal())};
}

} // namespace PortfolioHistoryBuilder
} // namespace tessaron
