/*
 * Loads the latest day of bulk deals page by page and publishes it to QML as list models, a
 * summary map and per-deal hints and tags. load() awaits fetchDay(), and show() then keeps the
 * finished BulkDay and fills the four models from it. Hints and flags are worked out on request
 * from that same kept day, because they recognise the biggest deal by its address. Prices arrive
 * separately through setPrices() and have their own signal, so a price change does not rebuild the
 * rows.
 */
#include "features/bulk_deals/bulkdaynotifier.h"

#include "core/time/markettime.h"
#include "features/bulk_deals/bulkanalytics.h"
#include "kits/desk/deskformat.h"
#include "market/repositories/bulktransactionsrepository.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QLocale &englishLocale()
{
    // Month names and grouping in English, whatever the device's locale.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

BulkStockRow stockRow(const BulkStockRollup &rollup)
{
    BulkStockRow row;
    row.symbol = rollup.symbol;
    row.companyName = rollup.companyName;
    row.totalAmount = rollup.totalAmount;
    row.totalQuantity = double(rollup.totalQuantity);
    row.dealCount = int(rollup.dealCount);
    row.lowRate = rollup.lowRate;
    row.highRate = rollup.highRate;
    if (const auto buyer = rollup.topBuyer())
        row.topBuyerId = buyer->brokerId;
    if (const auto seller = rollup.topSeller())
        row.topSellerId = seller->brokerId;
    return row;
}

BulkBrokerRow brokerRow(const BulkBrokerRollup &rollup)
{
    BulkBrokerRow row;
    row.brokerId = rollup.brokerId;
    row.brokerName = rollup.brokerName;
    row.boughtAmount = rollup.boughtAmount;
    row.soldAmount = rollup.soldAmount;
    row.dealCount = int(rollup.buyCount + rollup.sellCount);
    row.stocks = int(rollup.stocks());
    row.verdict = bulkdeals::bulkBrokerVerdict(rollup);
    // Multiplies instead of dividing, so a side of 0 needs no special case. 300 bought against 100
    // sold is "good", 105 against 100 is "neutral".
    row.verdictTone = rollup.boughtAmount > 1.1 * rollup.soldAmount ? QStringLiteral("good")
        : rollup.soldAmount > 1.1 * rollup.boughtAmount             ? QStringLiteral("bad")
                                                                    : QStringLiteral("neutral");
    return row;
}

} // namespace

BulkDealRow BulkDealRow::of(const BulkTransactionModel &deal, int index)
{
    BulkDealRow row;
    row.index = index;
    row.symbol = deal.symbol;
    row.companyName = deal.companyName;
    row.amount = deal.amount;
    row.rate = deal.rate;
    row.quantity = double(deal.quantity);
    // Nepal wall time, whatever zone the device is in.
    row.time = deal.tradedTime
        ? englishLocale().toString(MarketTime::toNepal(*deal.tradedTime).time(), QStringLiteral("h:mm AP"))
        : QStringLiteral("-");
    // Left as a null QVariant otherwise; a 0 would pass for a real time at the epoch.
    if (deal.tradedTime && deal.tradedTime->isValid())
        row.tradedAt = double(deal.tradedTime->toMSecsSinceEpoch());
    row.buyerId = deal.buyerBrokerId;
    row.buyerName = deal.buyerBrokerName;
    row.sellerId = deal.sellerBrokerId;
    row.sellerName = deal.sellerBrokerName;
    // Built from the deal's own fields and not its index, which can shift between loads. The time
    // goes in as epoch milliseconds, so the device's zone has no effect. Deals alike in all five
    // parts share a key. One arg() call fills every place at once, so a percent sign in a symbol
    // is not taken for a placeholder.
    row.key = QStringLiteral("d:%1:%2:%3:%4:%5")
                  .arg(QString::number(deal.contractId), deal.symbol, QString::number(deal.quantity),
                      QString::number(deal.rate),
                      deal.tradedTime ? QString::number(deal.tradedTime->toMSecsSinceEpoch()) : QStringLiteral("null"));
    return row;
}

BulkDayNotifier::BulkDayNotifier(BulkTransactionsRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    // Loads when first watched.
    reload();
}

BulkDayNotifier::~BulkDayNotifier() = default;

QCoro::Task<std::shared_ptr<BulkDay>> BulkDayNotifier::fetchDay()
{
    // Taken before the first suspension, so that the code resumed after a co_await does not read a
    // member of a notifier that may be gone by then.
    BulkTransactionsRepository &repository = m_repository;
    // The first page leaves the day to the server; later ones ask for the
    // day it named.
    BulkTransactionsResult first = co_await repository.fetchBulkTransactions(1, pageSize);
    // Pinning the later pages to this day keeps them from mixing in another one if the server's
    // latest day changes between requests.
    const QString date = first.date.value_or(QString());
    QList<BulkTransactionModel> deals = std::move(first.items);
    bool more = first.hasMore;
    // Stops at the first page that reports no more, or after maxPages. With pages of 200, a day of
    // 450 deals takes three requests: 200, 200 and 50.
    for (int page = 2; more && page <= maxPages; ++page) {
        BulkTransactionsResult next = co_await repository.fetchBulkTransactions(page, pageSize, date);
        deals.append(next.items);
        more = next.hasMore;
    }
    // Only `items` was moved out of the first page, so its date and totals are still intact here.
    // The totals of later pages are not used.
    co_return std::make_shared<BulkDay>(first.date, std::move(deals), first.totals);
}

QCoro::Task<> BulkDayNotifier::load()
{
    auto result = co_await m_call.run(this, fetchDay());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    // Runs before finish(), so the day and its lists are in place when the load is marked
    // finished. A failed load skips it, and the previous day stays.
    if (result->ok())
        show(std::move(result->value()));
    finish(*result);
}

void BulkDayNotifier::show(std::shared_ptr<BulkDay> day)
{
    m_day = std::move(day);
    const QList<BulkTransactionModel> &deals = m_day->deals();
    QList<BulkDealRow> rows;
    rows.reserve(deals.size());
    for (qsizetype i = 0; i < deals.size(); ++i)
        rows.append(BulkDealRow::of(deals[i], int(i)));
    // Copied before `rows` is moved away. Each copy keeps its `index` from the server's order, so
    // a row picked from the sorted list still leads hints() and flags() to the right deal.
    QList<BulkDealRow> biggest = rows;
    std::stable_sort(
        biggest.begin(), biggest.end(), [](const BulkDealRow &a, const BulkDealRow &b) { return a.amount > b.amount; });
    m_deals.setRows(std::move(rows));
    m_biggestFirst.setRows(std::move(biggest));
    QList<BulkStockRow> stocks;
    for (const BulkStockRollup &rollup : m_day->stockRollups())
        stocks.append(stockRow(rollup));
    m_stocks.setRows(std::move(stocks));
    QList<BulkBrokerRow> brokers;
    for (const BulkBrokerRollup &rollup : m_day->brokerRollups())
        brokers.append(brokerRow(rollup));
    m_brokers.setRows(std::move(brokers));
}

QVariantMap BulkDayNotifier::summary() const
{
    if (!m_day)
        return {};
    const BulkDaySummary &s = m_day->summary();
    // The 64-bit counts go out as doubles, the number type of QML's JavaScript.
    QVariantMap map {{QStringLiteral("totalAmount"), s.totalAmount},
        {QStringLiteral("totalQuantity"), double(s.totalQuantity)}, {QStringLiteral("dealCount"), double(s.dealCount)},
        {QStringLiteral("stockCount"), double(s.stockCount)}, {QStringLiteral("medianAmount"), s.medianAmount},
        {QStringLiteral("hasBiggest"), s.biggest != nullptr},
        {QStringLiteral("datePill"), BulkDealsKit::dayPill(m_day->date().value_or(QString()))},
        {QStringLiteral("date"), m_day->date().value_or(QString())}};
    if (s.biggest) {
        map.insert(QStringLiteral("biggestSymbol"), s.biggest->symbol);
        map.insert(QStringLiteral("biggestAmount"), s.biggest->amount);
    }
    // The rollups come sorted by total, so the first is the top stock. The list can be empty even
    // with deals, when none of them has a symbol.
    const bool hasTop = !m_day->stockRollups().isEmpty();
    map.insert(QStringLiteral("hasTop"), hasTop);
    if (hasTop) {
        map.insert(QStringLiteral("topSymbol"), m_day->stockRollups().first().symbol);
        map.insert(QStringLiteral("topAmount"), m_day->stockRollups().first().totalAmount);
    }
    return map;
}

void BulkDayNotifier::setPrices(const QVariantMap &prices)
{
    QHash<QString, double> next;
    next.reserve(prices.size());
    // A value that is not a number becomes 0, which bulkDealHints() treats like a missing price.
    for (auto it = prices.cbegin(); it != prices.cend(); ++it)
        next.insert(it.key(), it.value().toDouble());
    // The same prices again must not raise the revision, or every hint bound to it would be worked
    // out anew for nothing.
    if (next == m_prices)
        return;
    m_prices = std::move(next);
    ++m_pricesRevision;
    Q_EMIT pricesChanged();
}

QVariantList BulkDayNotifier::hints(int index) const
{
    // An index may outlive the day it came from, for example when a reload brings fewer deals; it
    // then gets an empty list.
    if (!m_day || index < 0 || index >= m_day->deals().size())
        return {};
    // Must stay a reference: bulkDealHints() finds the biggest deal by address, and a copy would
    // never match.
    const BulkTransactionModel &deal = m_day->deals()[index];
    const auto price = m_prices.constFind(deal.symbol);
    return bulkdeals::hintValues(bulkdeals::bulkDealHints(
        deal, price == m_prices.cend() ? std::nullopt : std::optional<double>(*price), m_day->summary()));
}

QVariantList BulkDayNotifier::flags(int index, bool longForm) const
{
    if (!m_day || index < 0 || index >= m_day->deals().size())
        return {};
    QVariantList list;
    for (const bulkdeals::BulkFlag &flag : bulkdeals::bulkDeskFlags(m_day->deals()[index], m_day->summary(), longForm))
        list.append(QVariantMap {{QStringLiteral("text"), flag.text},
            {QStringLiteral("tone"),
                flag.tone == bulkdeals::BulkFlagTone::blue ? QStringLiteral("blue") : QStringLiteral("secondary")}});
    return list;
}

QString BulkDealsKit::deskPctOf(double part, double whole)
{
    return bulkdeals::deskPctOf(part, whole);
}

QString BulkDealsKit::pctOf(double part, double whole)
{
    return bulkdeals::pctOf(part, whole);
}

QString BulkDealsKit::rate(double value)
{
    return bulkdeals::rate(value);
}

QString BulkDealsKit::grouped(double value)
{
    return DeskFormat::whole(value);
}

QString BulkDealsKit::dayPill(const QString &date)
{
    // The server's day as a calendar date: no zone can move it.
    const QDate day = QDate::fromString(date.left(10), Qt::ISODate);
    return day.isValid() ? englishLocale().toString(day, QStringLiteral("MMM d")) : QString();
}

// Uses the same percentage and quarter-percent limit as bulkDealHints(), but a small gap gets a
// neutral text here instead of none. An average of 95 against a price of 100 gives -5, "Avg 5.0%
// below today's price" with tone "bad". The sign is carried by the words, so the number is shown
// without it.
QVariantMap BulkDealsKit::averageGap(double averageRate, double todaysPrice)
{
    if (!(todaysPrice > 0) || !(averageRate > 0))
        return {};
    const double gap = (averageRate - todaysPrice) * 100 / todaysPrice;
    if (gap == 0 || std::abs(gap) < 0.25)
        return {{QStringLiteral("text"), QStringLiteral("Avg at today's price")},
            {QStringLiteral("tone"), QStringLiteral("neutral")}};
    return {{QStringLiteral("text"),
                QStringLiteral("Avg ") + QString::number(std::abs(gap), 'f', 1)
                    + (gap > 0 ? QStringLiteral("% above today's price") : QStringLiteral("% below today's price"))},
        {QStringLiteral("tone"), gap > 0 ? QStringLiteral("good") : QStringLiteral("bad")}};
}

} // namespace tessaron

#include "moc_bulkdaynotifier.cpp"
