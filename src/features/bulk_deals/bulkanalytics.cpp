/*
 * Turns one day's list of bulk deals into per-stock, per-broker and whole-day sums, and words them
 * as short texts for the screens. BulkDay takes in the deals first and then runs the three of()
 * passes over its own list. The summary's biggest deal is a pointer into that list, so the hint
 * and flag functions need a deal passed by reference from the same BulkDay. Both rollup passes
 * pair a list in first-seen order with a hash from id to position: lookups stay quick, and the
 * order that settles ties survives.
 */
#include "features/bulk_deals/bulkanalytics.h"

#include "core/time/figureformat.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaron {

namespace {

// Adds to the broker's entry, or appends one. `index` maps an id to its position in `amounts`, so
// the two must only change together, and nothing may reorder `amounts` while it is being built.
// The name stays empty here; largestOf() fills it in from the final names.
void addTo(QList<BulkBrokerAmount> &amounts, QHash<QString, qsizetype> &index, const QString &id, double amount)
{
    const auto found = index.constFind(id);
    if (found != index.cend()) {
        amounts[*found].amount += amount;
        return;
    }
    index.insert(id, amounts.size());
    amounts.append({id, QString(), amount});
}

std::optional<BulkBrokerAmount> largestOf(const QList<BulkBrokerAmount> &amounts, const QHash<QString, QString> &names)
{
    const BulkBrokerAmount *best = nullptr;
    for (const BulkBrokerAmount &entry : amounts) {
        // Strictly greater, so with amounts 50, 80, 80 the second entry wins and the third does
        // not replace it.
        if (!best || entry.amount > best->amount)
            best = &entry;
    }
    if (!best)
        return std::nullopt;
    return BulkBrokerAmount {best->brokerId, names.value(best->brokerId), best->amount};
}

} // namespace

std::optional<BulkBrokerAmount> BulkStockRollup::topBuyer() const
{
    return largestOf(buyAmounts, brokerNames);
}

std::optional<BulkBrokerAmount> BulkStockRollup::topSeller() const
{
    return largestOf(sellAmounts, brokerNames);
}

QList<BulkStockRollup> BulkStockRollup::of(const QList<BulkTransactionModel> &deals)
{
    // The two indexes are needed only while summing, so they live beside the rollup and are
    // dropped once it is moved into the result.
    struct Building {
        BulkStockRollup rollup;
        QHash<QString, qsizetype> buyIndex, sellIndex;
    };
    std::vector<Building> building;
    QHash<QString, std::size_t> bySymbol;
    for (const BulkTransactionModel &deal : deals) {
        if (deal.symbol.isEmpty())
            continue;
        auto found = bySymbol.constFind(deal.symbol);
        if (found == bySymbol.cend()) {
            // The hash keeps a position, not a pointer, because push_back may move the elements of
            // `building`. The position is the size before the push, which is where the new element
            // lands.
            found = bySymbol.insert(deal.symbol, building.size());
            building.push_back({});
            building.back().rollup.symbol = deal.symbol;
            building.back().rollup.companyName = deal.companyName;
        }
        Building &b = building[*found];
        BulkStockRollup &r = b.rollup;
        r.totalAmount += deal.amount;
        r.totalQuantity += deal.quantity;
        ++r.dealCount;
        // A rate of 0 must not become the low, or one deal without a rate would hide the real
        // range. Rates 0, 510 and 495 give a low of 495 and a high of 510.
        if (deal.rate > 0 && deal.rate < r.lowRate)
            r.lowRate = deal.rate;
        if (deal.rate > r.highRate)
            r.highRate = deal.rate;
        if (!deal.buyerBrokerId.isEmpty()) {
            addTo(r.buyAmounts, b.buyIndex, deal.buyerBrokerId, deal.amount);
            r.brokerNames.insert(deal.buyerBrokerId, deal.buyerBrokerName);
        }
        if (!deal.sellerBrokerId.isEmpty()) {
            addTo(r.sellAmounts, b.sellIndex, deal.sellerBrokerId, deal.amount);
            r.brokerNames.insert(deal.sellerBrokerId, deal.sellerBrokerName);
        }
    }
    QList<BulkStockRollup> result;
    result.reserve(qsizetype(building.size()));
    for (Building &b : building)
        result.append(std::move(b.rollup));
    // Stable, so that stocks with equal totals keep the order in which their first deals came.
    std::stable_sort(result.begin(), result.end(),
        [](const BulkStockRollup &a, const BulkStockRollup &b) { return a.totalAmount > b.totalAmount; });
    return result;
}

QList<BulkBrokerRollup> BulkBrokerRollup::of(const QList<BulkTransactionModel> &deals)
{
    QList<BulkBrokerRollup> result;
    QHash<QString, qsizetype> byId;
    // Finds the broker's rollup or appends a new one. The returned reference points into `result`
    // and may dangle after the next append, so the buyer's is finished with before the seller's is
    // asked for.
    const auto rollupOf = [&](const QString &id, const QString &name) -> BulkBrokerRollup & {
        auto found = byId.constFind(id);
        if (found == byId.cend()) {
            found = byId.insert(id, result.size());
            result.append(BulkBrokerRollup {});
            result.back().brokerId = id;
            result.back().brokerName = name;
        }
        return result[*found];
    };
    for (const BulkTransactionModel &deal : deals) {
        if (!deal.buyerBrokerId.isEmpty()) {
            BulkBrokerRollup &r = rollupOf(deal.buyerBrokerId, deal.buyerBrokerName);
            r.boughtAmount += deal.amount;
            ++r.buyCount;
            r.symbols.insert(deal.symbol);
        }
        if (!deal.sellerBrokerId.isEmpty()) {
            BulkBrokerRollup &r = rollupOf(deal.sellerBrokerId, deal.sellerBrokerName);
            r.soldAmount += deal.amount;
            ++r.sellCount;
            r.symbols.insert(deal.symbol);
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const BulkBrokerRollup &a, const BulkBrokerRollup &b) {
        return a.boughtAmount + a.soldAmount > b.boughtAmount + b.soldAmount;
    });
    return result;
}

// `biggest` is the address of an element of `deals`, so the caller must keep that list alive and
// unmodified for as long as the summary is used.
BulkDaySummary BulkDaySummary::of(const QList<BulkTransactionModel> &deals, const std::optional<BulkDayTotals> &totals)
{
    BulkDaySummary summary;
    std::vector<double> amounts;
    amounts.reserve(std::size_t(deals.size()));
    QSet<QString> symbols;
    double amount = 0;
    qint64 quantity = 0;
    for (const BulkTransactionModel &deal : deals) {
        amounts.push_back(deal.amount);
        amount += deal.amount;
        quantity += deal.quantity;
        symbols.insert(deal.symbol);
        if (!summary.biggest || deal.amount > summary.biggest->amount)
            summary.biggest = &deal;
    }
    // Only the copied amounts are sorted; the deals keep their order. An odd count takes the
    // middle amount, an even one the mean of the middle two: 10, 20, 40, 90 gives (20 + 40) / 2 =
    // 30. No deals leave the median at 0, which the hints and flags take as nothing to compare
    // with.
    std::sort(amounts.begin(), amounts.end());
    const std::size_t n = amounts.size();
    if (n > 0)
        summary.medianAmount = n % 2 ? amounts[n / 2] : (amounts[n / 2 - 1] + amounts[n / 2]) / 2;
    summary.totalAmount = totals ? totals->totalAmount : amount;
    summary.totalQuantity = totals ? totals->totalQuantity : quantity;
    summary.dealCount = totals ? totals->totalTrades : qint64(deals.size());
    summary.stockCount = symbols.size();
    return summary;
}

BulkDay::BulkDay(
    std::optional<QString> date, QList<BulkTransactionModel> deals, const std::optional<BulkDayTotals> &totals)
    : m_date(std::move(date)), m_deals(std::move(deals))
{
    // Computed over the list kept here, so that `biggest` points into it.
    m_summary = BulkDaySummary::of(m_deals, totals);
    m_stockRollups = BulkStockRollup::of(m_deals);
    m_brokerRollups = BulkBrokerRollup::of(m_deals);
}

namespace bulkdeals {

QVariantList hintValues(const QList<BulkHint> &hints)
{
    // Indexed by the value of BulkHintTone, so the order here must match the enum's, and a new
    // tone needs its text at the same place.
    static const QString tones[]
        = {QStringLiteral("good"), QStringLiteral("bad"), QStringLiteral("info"), QStringLiteral("neutral")};
    QVariantList values;
    values.reserve(hints.size());
    for (const BulkHint &hint : hints)
        values.append(
            QVariantMap {{QStringLiteral("text"), hint.text}, {QStringLiteral("tone"), tones[int(hint.tone)]}});
    return values;
}

QString ratioText(double value)
{
    // The limit is checked before rounding: 9.96 still gets a decimal and reads "10.0".
    return QString::number(value, 'f', std::abs(value) >= 10 ? 0 : 1);
}

QList<BulkHint> bulkDealHints(
    const BulkTransactionModel &deal, std::optional<double> todaysPrice, const BulkDaySummary &summary)
{
    QList<BulkHint> hints;
    if (todaysPrice && *todaysPrice > 0 && deal.rate > 0) {
        // The gap is a percentage of today's price: a deal at 105 against 100 now gives 5, "5.0%
        // above today's price". Gaps under a quarter of a percent give no hint.
        const double gap = (deal.rate - *todaysPrice) * 100 / *todaysPrice;
        if (gap != 0 && std::abs(gap) >= 0.25) {
            hints.append(gap > 0
                    ? BulkHint {ratioText(gap) + QStringLiteral("% above today's price"), BulkHintTone::good}
                    : BulkHint {ratioText(-gap) + QStringLiteral("% below today's price"), BulkHintTone::bad});
        }
    }
    // Compares addresses, not contents: a copy of the biggest deal would not match, nor would
    // another deal of the same amount. A day's only deal falls through to the median test, where
    // its ratio to itself is 1 and adds nothing.
    if (summary.biggest == &deal && summary.dealCount >= 2) {
        hints.append({QStringLiteral("Biggest deal of the day"), BulkHintTone::info});
    } else if (summary.medianAmount > 0) {
        const double ratio = deal.amount / summary.medianAmount;
        if (ratio >= 1.5)
            hints.append({ratioText(ratio) + QStringLiteral("x a normal bulk deal"), BulkHintTone::info});
    }
    if (isSameBrokerDeal(deal))
        hints.append({QStringLiteral("Same broker bought and sold"), BulkHintTone::neutral});
    return hints;
}

bool isSameBrokerDeal(const BulkTransactionModel &deal)
{
    return !deal.buyerBrokerId.isEmpty() && deal.buyerBrokerId == deal.sellerBrokerId;
}

QString bulkBrokerVerdict(const BulkBrokerRollup &broker)
{
    // Tested before the division below, so neither side of the ratio can be 0. A broker with 0 on
    // both sides also ends here.
    if (!(broker.soldAmount > 0))
        return QStringLiteral("Only bought in bulk");
    if (!(broker.boughtAmount > 0))
        return QStringLiteral("Only sold in bulk");
    // 300 bought and 100 sold gives 3, "Bought 3.0x more than it sold". Below the middle band the
    // ratio is turned over so that the text shows a number above 1: 50 against 100 is 0.5, worded
    // as 2.0x.
    const double r = broker.boughtAmount / broker.soldAmount;
    if (r >= 0.9 && r <= 1.1)
        return QStringLiteral("Bought and sold about the same");
    if (r > 1)
        return QStringLiteral("Bought ") + ratioText(r) + QStringLiteral("x more than it sold");
    return QStringLiteral("Sold ") + ratioText(1 / r) + QStringLiteral("x more than it bought");
}

QString pctOf(double part, double whole)
{
    // Written as a negated test so that a NaN whole also gives "0%" rather than reaching the
    // division.
    if (!(whole > 0))
        return QStringLiteral("0%");
    const double p = part / whole * 100;
    // Keeps a small but real share from rounding to "0%": 4 of 1000 is 0.4 and reads "Under 1%",
    // while a part of exactly 0 still reads "0%".
    if (p > 0 && p < 1)
        return QStringLiteral("Under 1%");
    return QString::number(std::round(p), 'f', 0) + QLatin1Char('%');
}

QString rate(double value)
{
    return FigureFormat::amount(value);
}

QList<BulkFlag> bulkDeskFlags(const BulkTransactionModel &deal, const BulkDaySummary &summary, bool longForm)
{
    QList<BulkFlag> flags;
    // The same address test and 1.5 threshold as in bulkDealHints(); change them together, or the
    // two sets of labels will disagree about a deal.
    if (summary.biggest == &deal && summary.dealCount >= 2) {
        flags.append({longForm ? QStringLiteral("Biggest of the day") : QStringLiteral("Biggest"), BulkFlagTone::blue});
    } else if (summary.medianAmount > 0) {
        const double ratio = deal.amount / summary.medianAmount;
        if (ratio >= 1.5)
            flags.append(
                {ratioText(ratio) + (longForm ? QStringLiteral("x median") : QStringLiteral("x")), BulkFlagTone::blue});
    }
    if (isSameBrokerDeal(deal))
        flags.append({QStringLiteral("Same broker"), BulkFlagTone::secondary});
    return flags;
}

QString deskPctOf(double part, double whole)
{
    if (!(whole > 0))
        return QStringLiteral("0%");
    const double p = part / whole * 100;
    if (p > 0 && p < 1)
        return QStringLiteral("<1%");
    return QString::number(qint64(std::round(p))) + QLatin1Char('%');
}

} // namespace bulkdeals

} // namespace tessaron
