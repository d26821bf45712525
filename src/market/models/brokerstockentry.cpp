#include "market/models/brokerstockentry.h"

#include "market/models/modeljson.h"

#include <algorithm>

namespace tessaron {

namespace {

// Every percentage and rate divides only by a positive quantity: a row with
// nothing bought (or sold) on the divisor's side gets 0, never an infinity.
double ratio(double numerator, qint64 divisor)
{
    return divisor > 0 ? numerator / double(divisor) : 0.0;
}

BrokerStockEntry base(const AccDistEntry &row, QString symbol, QString sector)
{
    BrokerStockEntry entry;
    entry.symbol = std::move(symbol);
    entry.sector = std::move(sector);
    entry.buyQty = row.buyQty;
    entry.sellQty = row.sellQty;
    entry.buyAmt = row.buyAmt;
    entry.sellAmt = row.sellAmt;
    return entry;
}

BrokerStockEntry buyRow(const AccDistEntry &row, QString symbol, QString sector)
{
    BrokerStockEntry entry = base(row, std::move(symbol), std::move(sector));
    entry.qty = row.buyQty;
    entry.amount = row.buyAmt;
    entry.avgRate = ratio(row.buyAmt, row.buyQty);
    entry.totalPercent = ratio(double(row.buyQty - row.sellQty) * 100.0, row.buyQty);
    return entry;
}

BrokerStockEntry holdingRow(const AccDistEntry &row, QString symbol, QString sector)
{
    BrokerStockEntry entry = base(row, std::move(symbol), std::move(sector));
    entry.qty = row.buyQty - row.sellQty;
    entry.amount = row.buyAmt - row.sellAmt;
    entry.avgRate = ratio(row.buyAmt, row.buyQty);
    entry.totalPercent = ratio(double(row.buyQty - row.sellQty) * 100.0, row.buyQty);
    return entry;
}

BrokerStockEntry sellRow(const AccDistEntry &row, QString symbol, QString sector)
{
    BrokerStockEntry entry = base(row, std::move(symbol), std::move(sector));
    entry.qty = row.sellQty;
    entry.amount = row.sellAmt;
    entry.avgRate = ratio(row.sellAmt, row.sellQty);
    entry.totalPercent = ratio(double(row.sellQty - row.buyQty) * 100.0, row.sellQty);
    return entry;
}

QString brokerLabel(const AccDistEntry &row)
{
    return row.brokerName.isEmpty() ? QStringLiteral("Broker ") + row.brokerId : row.brokerName;
}

} // namespace

BrokerStockEntry BrokerStockEntry::fromAccDistForBuy(const AccDistEntry &row)
{
    return buyRow(row, row.symbol, row.sector);
}

BrokerStockEntry BrokerStockEntry::fromAccDistForHolding(const AccDistEntry &row)
{
    return holdingRow(row, row.symbol, row.sector);
}

BrokerStockEntry BrokerStockEntry::fromAccDistForSell(const AccDistEntry &row)
{
    return sellRow(row, row.symbol, row.sector);
}

BrokerStockEntry BrokerStockEntry::forBuyOnStock(const AccDistEntry &row)
{
    return buyRow(row, brokerLabel(row), row.brokerId);
}

BrokerStockEntry BrokerStockEntry::forHoldingOnStock(const AccDistEntry &row)
{
    return holdingRow(row, brokerLabel(row), row.brokerId);
}

BrokerStockEntry BrokerStockEntry::forSellOnStock(const AccDistEntry &row)
{
    BrokerStockEntry entry = sellRow(row, brokerLabel(row), row.brokerId);
    entry.totalPercent = std::clamp(entry.totalPercent, -100.0, 100.0);
    return entry;
}

QJsonObject BrokerStockEntry::toJson() const
{
    return QJsonObject {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("qty"), qty},
        {QStringLiteral("amount"), amount},
        {QStringLiteral("avgRate"), avgRate},
        {QStringLiteral("totalPercent"), totalPercent},
        {QStringLiteral("sector"), sector},
        {QStringLiteral("buyQty"), buyQty},
        {QStringLiteral("sellQty"), sellQty},
        {QStringLiteral("buyAmt"), buyAmt},
        {QStringLiteral("sellAmt"), sellAmt},
    };
}

QString BrokerStockEntry::toString() const
{
    using modeljson::describe;
    return QStringLiteral("BrokerStockEntry(symbol: %1, qty: %2, amount: %3, avgRate: %4, totalPercent: %5, "
                          "sector: %6, buyQty: %7, sellQty: %8, buyAmt: %9, ")
               .arg(symbol, QString::number(qty), describe(amount), describe(avgRate), describe(totalPercent), sector,
                   QString::number(buyQty), QString::number(sellQty), describe(buyAmt))
        + QStringLiteral("sellAmt: %1)").arg(describe(sellAmt));
}

size_t qHash(const BrokerStockEntry &entry, size_t seed)
{
    using ::qHash;
    seed = qHashMulti(seed, entry.symbol, entry.qty, entry.sector, entry.buyQty, entry.sellQty);
    for (double value : {entry.amount, entry.avgRate, entry.totalPercent, entry.buyAmt, entry.sellAmt})
        seed = modeljson::hashDouble(value, seed);
    return seed;
}

} // namespace tessaron

#include "moc_brokerstockentry.cpp"
