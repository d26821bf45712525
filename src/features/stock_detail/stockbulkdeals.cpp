/*
 * Turns one stock's loaded bulk deals into the texts a QML view draws: a summary map and one card
 * map per deal. The board's inputs land in plain members; pull() copies the notifiers' state into
 * them and ends in rebuild(), which works out the figures, fills both results from scratch and
 * emits changed(). The property setters return early on an unchanged value, so a repeated binding
 * costs no rebuild. The free functions hold the wording and touch no board state.
 */
#include "features/stock_detail/stockbulkdeals.h"

#include "core/time/markettime.h"
#include "features/broker_flow/brokerflow.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stocknotifier.h"
#include "market/notifiers/symbolbulktransactionsnotifier.h"

#include <QLocale>

#include <algorithm>

namespace tessaron {

namespace {

// One fixed locale, so month names and AM/PM read the same whatever the device's language. It is
// built on first use and then shared.
const QLocale &usEnglish()
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

// A missing broker yields the same three keys with placeholder texts, so the view can read them
// without asking whether there is a broker.
QVariantMap tile(const std::optional<BulkBrokerAmount> &broker, double totalAmount)
{
    if (!broker)
        return {{QStringLiteral("number"), QString()}, {QStringLiteral("line"), QStringLiteral("-")},
            {QStringLiteral("subtitle"), QString()}};
    QString line = QLatin1Char('#') + broker->brokerId;
    if (!broker->brokerName.isEmpty())
        line += QLatin1Char(' ') + brokerflow::shortBrokerName(broker->brokerName);
    // An empty id replaces the whole line, name included, since it would otherwise start with a
    // bare "#".
    if (broker->brokerId.isEmpty())
        line = QStringLiteral("-");
    return {{QStringLiteral("number"), broker->brokerId}, {QStringLiteral("line"), line},
        {QStringLiteral("subtitle"), bulkdeals::pctOf(broker->amount, totalAmount) + QStringLiteral(" of the money")}};
}

} // namespace

namespace stockbulk {

// The first match wins and its ltp is returned as it stands, zero included. No match is nullopt
// rather than 0, so a caller can tell an unknown price from a real figure.
std::optional<double> todaysPrice(const QList<StockModel> &stocks, const QString &symbol)
{
    const QString wanted = symbol.toUpper();
    for (const StockModel &stock : stocks)
        if (stock.symbol.toUpper() == wanted)
            return stock.ltp;
    return std::nullopt;
}

std::optional<QString> dominanceHint(
    const QList<BulkTransactionModel> &deals, const QString &topBuyerId, const QString &topSellerId)
{
    const qsizetype n = deals.size();
    // The broker of a single deal would have 1 of 1, a majority that says nothing.
    if (n < 2)
        return std::nullopt;
    qsizetype bought = 0;
    qsizetype sold = 0;
    for (const BulkTransactionModel &deal : deals) {
        // Each comparison adds 0 or 1. The check for an empty top id matters: without it, deals
        // that carry no broker id would count as matches of a missing top broker.
        bought += !topBuyerId.isEmpty() && deal.buyerBrokerId == topBuyerId;
        sold += !topSellerId.isEmpty() && deal.sellerBrokerId == topSellerId;
    }
    const auto of = [n](qsizetype part) {
        return DeskFormat::whole(double(part)) + QStringLiteral(" of ") + DeskFormat::whole(double(n));
    };
    // A strict majority in whole numbers: 2 of 4 fails (4 > 4), 3 of 4 passes (6 > 4). On a tie
    // the buyer is named. When the buyer leads without a majority, the seller's smaller or equal
    // count fails the next test too.
    if (bought >= sold && 2 * bought > n)
        return QLatin1Char('#') + topBuyerId + QStringLiteral(" bought in ") + of(bought) + QStringLiteral(" deals");
    if (2 * sold > n)
        return QLatin1Char('#') + topSellerId + QStringLiteral(" sold in ") + of(sold) + QStringLiteral(" deals");
    return std::nullopt;
}

QString headlineDate(const std::optional<QDateTime> &tradedTime)
{
    if (!tradedTime || !tradedTime->isValid())
        return {};
    // The shift to Nepal time comes before formatting because it can change the day: 20:00 UTC on
    // Jan 4 is 1:45 AM on Jan 5 there.
    return usEnglish().toString(MarketTime::toNepal(*tradedTime), QStringLiteral("MMM d"));
}

QString dealTime(const std::optional<QDateTime> &tradedTime)
{
    if (!tradedTime || !tradedTime->isValid())
        return QStringLiteral("-");
    // 07:20 UTC becomes "1:05 PM", as Nepal is 5 hours 45 minutes ahead.
    return usEnglish().toString(MarketTime::toNepal(*tradedTime), QStringLiteral("h:mm AP"));
}

QString sideTitle(const QString &label, const QString &brokerId)
{
    return brokerId.isEmpty() ? label : label + QStringLiteral(" #") + brokerId;
}

// The last text is reached only when the deal carries neither a name nor an id.
QString sideName(const QString &brokerId, const QString &brokerName)
{
    if (!brokerName.isEmpty())
        return brokerflow::shortBrokerName(brokerName);
    if (!brokerId.isEmpty())
        return QStringLiteral("Broker ") + brokerId;
    return QStringLiteral("Shown after 3:10 PM");
}

// Only exactly 1 is singular, so an empty board reads "0 DEALS".
QString countLabel(qint64 count)
{
    return DeskFormat::whole(double(count)) + (count == 1 ? QStringLiteral(" DEAL") : QStringLiteral(" DEALS"));
}

// The average is weighted by shares: 100 at 500 and 300 at 600 give 230000 / 400 = 575, not 550.
// The zero check keeps an infinite or NaN rate out of the text.
QString averageRate(double amount, qint64 quantity)
{
    return DeskFormat::amount(quantity == 0 ? 0.0 : amount / double(quantity));
}

} // namespace stockbulk

StockBulkDealsBoard::StockBulkDealsBoard(QObject *parent) : QObject(parent)
{
    // Gives the summary all its keys before any input is set, so early bindings find a complete
    // map.
    rebuild();
}

void StockBulkDealsBoard::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    // A new symbol needs pull(), not just rebuild(), because the price is looked up by symbol.
    pull();
}

QObject *StockBulkDealsBoard::notifier() const
{
    return m_notifier.data();
}

void StockBulkDealsBoard::setNotifier(QObject *notifier)
{
    // The cast gives null for null and for an object of another class, so both unset the notifier.
    // The deals copied earlier then stay, since pull() reads only from a notifier that is set.
    auto *next = qobject_cast<SymbolBulkTransactionsNotifier *>(notifier);
    if (next == m_notifier)
        return;
    // The old link goes first; otherwise a replaced notifier that is still alive would keep
    // triggering pull().
    disconnect(m_notifierConnection);
    m_notifier = next;
    if (next)
        m_notifierConnection = connect(next, &StateNotifier::stateChanged, this, &StockBulkDealsBoard::pull);
    pull();
}

QObject *StockBulkDealsBoard::stocks() const
{
    return m_stocks.data();
}

void StockBulkDealsBoard::setStocks(QObject *stocks)
{
    auto *next = qobject_cast<StockNotifier *>(stocks);
    if (next == m_stocks)
        return;
    // The same swap as in setNotifier(): drop the old link, store, connect, then read the current
    // state at once instead of waiting for the next change.
    disconnect(m_stocksConnection);
    m_stocks = next;
    if (next)
        m_stocksConnection = connect(next, &StateNotifier::stateChanged, this, &StockBulkDealsBoard::pull);
    pull();
}

void StockBulkDealsBoard::setBiggestFirst(bool on)
{
    if (on == m_biggestFirst)
        return;
    m_biggestFirst = on;
    // Only the order differs and the deals are already here, so nothing is pulled.
    rebuild();
}

// A missing notifier leaves its members untouched, which is what lets values given through
// setDeals() and setTodaysPrice() last. With a notifier set, its state replaces them at the next
// pull. The QPointers become null when their object is destroyed, so the checks cover that case
// too.
void StockBulkDealsBoard::pull()
{
    if (m_stocks)
        m_price = stockbulk::todaysPrice(m_stocks->stocks(), m_symbol);
    if (m_notifier) {
        const SymbolBulkTransactionsState &state = m_notifier->state();
        m_deals = state.transactions;
        m_serverTotal = state.totalItems;
        m_hasMore = state.hasMore;
    }
    rebuild();
}

void StockBulkDealsBoard::setDeals(QList<BulkTransactionModel> deals, qint64 serverTotal, bool hasMore)
{
    m_deals = std::move(deals);
    m_serverTotal = serverTotal;
    m_hasMore = hasMore;
    rebuild();
}

void StockBulkDealsBoard::setTodaysPrice(std::optional<double> price)
{
    m_price = price;
    rebuild();
}

qint64 StockBulkDealsBoard::dealCount() const
{
    // The server's total also counts deals not loaded yet: 57 with 20 loaded gives 57. Below 1 it
    // counts as unknown and the loaded number stands in.
    return m_serverTotal >= 1 ? m_serverTotal : m_deals.size();
}

QString StockBulkDealsBoard::orderLabel() const
{
    return m_biggestFirst ? QStringLiteral("Biggest first") : QStringLiteral("Newest first");
}

void StockBulkDealsBoard::rebuild()
{
    // Without server totals: every figure covers the loaded deals only.
    const BulkDaySummary day = BulkDaySummary::of(m_deals);
    const QList<BulkStockRollup> rollups = BulkStockRollup::of(m_deals);
    std::optional<BulkBrokerAmount> buyer;
    std::optional<BulkBrokerAmount> seller;
    // The deals are one stock's, so only the first rollup is read. An empty list has none and
    // leaves both brokers unset.
    if (!rollups.isEmpty()) {
        buyer = rollups.first().topBuyer();
        seller = rollups.first().topSeller();
    }
    // A missing broker goes in as an empty id, which dominanceHint() never counts.
    const std::optional<QString> hint
        = stockbulk::dominanceHint(m_deals, buyer ? buyer->brokerId : QString(), seller ? seller->brokerId : QString());

    // The date is that of the first deal in loaded order, so sorting by size does not move it. The
    // deal count may be the server's while money, shares and rate cover the loaded deals; the
    // footnote says so while more can be loaded.
    m_summary = {
        {QStringLiteral("value"), brokerflow::brokerRupees(day.totalAmount)},
        {QStringLiteral("label"), QStringLiteral("Bulk money in ") + m_symbol},
        {QStringLiteral("date"),
            stockbulk::headlineDate(m_deals.isEmpty() ? std::nullopt : m_deals.first().tradedTime)},
        {QStringLiteral("stats"),
            QVariantList {
                QVariantMap {{QStringLiteral("value"), DeskFormat::whole(double(dealCount()))},
                    {QStringLiteral("label"), QStringLiteral("deals")}},
                QVariantMap {{QStringLiteral("value"), brokerflow::brokerShares(day.totalQuantity)},
                    {QStringLiteral("label"), QStringLiteral("shares")}},
                QVariantMap {{QStringLiteral("value"), stockbulk::averageRate(day.totalAmount, day.totalQuantity)},
                    {QStringLiteral("label"), QStringLiteral("avg rate")}},
            }},
        {QStringLiteral("hasTiles"), buyer.has_value() || seller.has_value()},
        {QStringLiteral("buyer"), tile(buyer, day.totalAmount)},
        {QStringLiteral("seller"), tile(seller, day.totalAmount)},
        {QStringLiteral("hint"), hint.value_or(QString())},
        {QStringLiteral("footnote"),
            m_hasMore ? QStringLiteral("Totals cover the ") + DeskFormat::whole(double(m_deals.size()))
                    + QStringLiteral(" deals loaded so far.")
                      : QString()},
    };

    // Pointers are sorted instead of deals, which avoids copying them and leaves m_deals in loaded
    // order for the next switch back. They hold only while m_deals is unchanged, so they stay
    // local to this call.
    QList<const BulkTransactionModel *> order;
    order.reserve(m_deals.size());
    for (const BulkTransactionModel &deal : m_deals)
        order.append(&deal);
    // Stable, so equal amounts keep their loaded order: 5, 9, 5 becomes 9, then the first 5, then
    // the second.
    if (m_biggestFirst)
        std::stable_sort(order.begin(), order.end(),
            [](const BulkTransactionModel *a, const BulkTransactionModel *b) { return a->amount > b->amount; });
    m_cards.clear();
    for (const BulkTransactionModel *deal : std::as_const(order)) {
        // The hints depend on today's price and the day's summary as well as on the deal, so a
        // change in either means new cards for all deals.
        const QVariantList hints = bulkdeals::hintValues(bulkdeals::bulkDealHints(*deal, m_price, day));
        m_cards.append(QVariantMap {
            {QStringLiteral("contractId"), deal->contractId},
            {QStringLiteral("amount"), brokerflow::brokerRupees(deal->amount)},
            {QStringLiteral("time"), stockbulk::dealTime(deal->tradedTime)},
            {QStringLiteral("rate"), DeskFormat::amount(deal->rate)},
            {QStringLiteral("shares"), DeskFormat::whole(double(deal->quantity))},
            {QStringLiteral("ofDay"), bulkdeals::pctOf(deal->amount, day.totalAmount)},
            {QStringLiteral("buyerTitle"), stockbulk::sideTitle(QStringLiteral("Buyer"), deal->buyerBrokerId)},
            {QStringLiteral("buyerName"), stockbulk::sideName(deal->buyerBrokerId, deal->buyerBrokerName)},
            {QStringLiteral("sellerTitle"), stockbulk::sideTitle(QStringLiteral("Seller"), deal->sellerBrokerId)},
            {QStringLiteral("sellerName"), stockbulk::sideName(deal->sellerBrokerId, deal->sellerBrokerName)},
            {QStringLiteral("hints"), hints},
        });
    }
    // Emitted last, because all the properties share this signal and a reader must find the
    // summary and the cards of the same rebuild.
    emit changed();
}

} // namespace tessaron

#include "moc_stockbulkdeals.cpp"
