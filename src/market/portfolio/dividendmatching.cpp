/*
 * Pairs declared dividends with the open holdings they belong to and works out cash, tax and bonus
 * units from each pair. match() copies the holding's units and the declaration into an estimate,
 * and the estimate computes its figures on demand, so nothing is cached. The summary adds those
 * figures up and compares gross cash with the recorded cash its caller passes in;
 * recordedDividendCash() computes such a sum from transactions.
 */
#include "market/portfolio/dividendmatching.h"

#include "core/time/markettime.h"
#include "market/models/portfoliorecords.h"
#include "market/portfolio/holding.h"

#include <QTimeZone>

#include <algorithm>

namespace tessaron {

namespace {

Decimal percentOf(double percent)
{
    // A percentage that cannot be converted counts as zero, so it adds neither cash nor units.
    return Decimal::fromDouble(percent).value_or(Decimal());
}

} // namespace

Decimal DividendEstimate::withholdingRate()
{
    static const Decimal rate = *Decimal::fromString(u"0.05");
    return rate;
}

QString DividendEstimate::fiscalYear() const
{
    return entry.fiscalYearBs.isEmpty() ? entry.fiscalYearAd : entry.fiscalYearBs;
}

std::optional<QDateTime> DividendEstimate::bookClosure() const
{
    const QString text = entry.bookClosureDateText().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Ten characters mean a bare date, which is pinned to Nepal time so the result does not depend
    // on the machine's zone; other lengths go to the market time parser.
    if (text.size() == 10) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid())
            return std::nullopt;
        return QDateTime(day, QTime(0, 0), QTimeZone(MarketTime::NepalOffsetSeconds));
    }
    return MarketTime::parse(text);
}

Decimal DividendEstimate::grossCash() const
{
    // units x 100 par x cash % / 100.
    return units * percentOf(entry.cashPct);
}

Decimal DividendEstimate::taxWithheld() const
{
    return grossCash() * withholdingRate();
}

Decimal DividendEstimate::netCash() const
{
    return grossCash() - taxWithheld();
}

qint64 DividendEstimate::bonusUnits() const
{
    // Rounded down per declaration: 37 units at 10 % give 3.7, so 3. totalBonusUnits() adds these
    // whole numbers, so fractions of separate declarations never join into a unit.
    return (units * percentOf(entry.bonusPct) / Decimal::fromInt(100)).floorWhole();
}

bool DividendEstimate::isPast(const QDateTime &now) const
{
    const std::optional<QDateTime> closure = bookClosure();
    return !closure || *closure < now;
}

Decimal DividendSummary::totalCash() const
{
    Decimal total;
    for (const DividendEstimate &estimate : estimates)
        total += estimate.grossCash();
    return total;
}

Decimal DividendSummary::totalTax() const
{
    Decimal total;
    for (const DividendEstimate &estimate : estimates)
        total += estimate.taxWithheld();
    return total;
}

Decimal DividendSummary::totalNetCash() const
{
    Decimal total;
    for (const DividendEstimate &estimate : estimates)
        total += estimate.netCash();
    return total;
}

qint64 DividendSummary::totalBonusUnits() const
{
    qint64 total = 0;
    for (const DividendEstimate &estimate : estimates)
        total += estimate.bonusUnits();
    return total;
}

bool DividendSummary::hasEarnings() const
{
    return totalCash() > Decimal() || totalBonusUnits() > 0;
}

Decimal DividendSummary::unrecorded() const
{
    // Recorded 500 against an estimated 300 gives 0, not -200.
    return std::max(totalCash() - recordedCash, Decimal());
}

namespace DividendMatcher {

DividendSummary match(
    const QHash<QString, QList<DividendEntry>> &entriesBySymbol, const QList<Holding> &holdings, Decimal recordedCash)
{
    // The closure is kept beside the estimate so that sorting does not parse the date text at
    // every comparison.
    struct Dated {
        DividendEstimate estimate;
        std::optional<QDateTime> closure;
    };
    QList<Dated> found;
    for (const Holding &holding : holdings) {
        if (holding.isClosed())
            continue;
        const auto entries = entriesBySymbol.constFind(holding.symbol);
        if (entries == entriesBySymbol.constEnd())
            continue;
        for (const DividendEntry &entry : *entries) {
            if (entry.cashPct <= 0 && entry.bonusPct <= 0)
                continue;
            DividendEstimate estimate {holding.symbol, holding.units, entry};
            // A declaration stays when either date is unknown. A bare closure date means midnight,
            // so it falls before a buy made later that same day and is left out.
            const std::optional<QDateTime> closure = estimate.bookClosure();
            // Declared before the shares were bought: not the user's.
            if (holding.firstBuyDate && closure && *closure < *holding.firstBuyDate)
                continue;
            found.append({std::move(estimate), closure});
        }
    }
    // Dated entries come first, newest first, then undated ones by symbol. Testing for two dates
    // before one keeps the order consistent, and ties keep the order of the holdings.
    std::stable_sort(found.begin(), found.end(), [](const Dated &a, const Dated &b) {
        if (a.closure && b.closure)
            return *a.closure > *b.closure;
        if (a.closure || b.closure)
            return bool(a.closure);
        return a.estimate.symbol < b.estimate.symbol;
    });
    DividendSummary summary;
    summary.recordedCash = recordedCash;
    summary.estimates.reserve(found.size());
    for (Dated &dated : found)
        summary.estimates.append(std::move(dated.estimate));
    return summary;
}

Decimal recordedDividendCash(const QList<StockTransaction> &transactions)
{
    Decimal total;
    for (const StockTransaction &row : transactions) {
        if (row.type == TransactionType::Dividend)
            total += row.units * row.price;
    }
    return total;
}

} // namespace DividendMatcher
} // namespace tessaron
