/*
 * Derives a broker's percentages from the bought and sold quantities and converts the entry from a
 * REST row and to JSON, text and a hash. The JSON keys written differ from those read, so toJson
 * output cannot be fed back to fromRest.
 */
#include "market/models/accdistentry.h"

#include "market/models/lenientjson.h"
#include "market/models/modeljson.h"

#include <cmath>

namespace tessaron {

// Bought 150 and sold 100 gives 50. The sign is lost, and the result can pass 100: 400 against 100
// gives 300.
double AccDistEntry::distPercent() const
{
    if (sellQty < 1)
        return 0.0;
    return std::fabs(double(buyQty - sellQty)) / double(sellQty) * 100.0;
}

// Bought 200 and sold 50 gives 75; bought 100 and sold 150 gives -50, so the sign survives here.
double AccDistEntry::accPercent() const
{
    return buyQty < 1 ? 0.0 : double(buyQty - sellQty) / double(buyQty) * 100.0;
}

// Leaves brokerName and sector empty.
AccDistEntry AccDistEntry::fromRest(const QJsonObject &row)
{
    using namespace lenientjson;
    AccDistEntry entry;
    entry.symbol = text(row.value(QLatin1String("symbol")));
    entry.brokerId = text(row.value(QLatin1String("brokerId")));
    entry.buyQty = integer(row.value(QLatin1String("buyQuantity")));
    entry.buyAmt = decimal(row.value(QLatin1String("buyAmount")));
    entry.sellQty = integer(row.value(QLatin1String("sellQuantity")));
    entry.sellAmt = decimal(row.value(QLatin1String("sellAmount")));
    return entry;
}

QJsonObject AccDistEntry::toJson() const
{
    return QJsonObject {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("broker_id"), brokerId},
        {QStringLiteral("broker_name"), brokerName},
        {QStringLiteral("buy_qty"), buyQty},
        {QStringLiteral("buy_amt"), buyAmt},
        {QStringLiteral("sell_qty"), sellQty},
        {QStringLiteral("sell_amt"), sellAmt},
        {QStringLiteral("sector"), sector},
    };
}

QString AccDistEntry::toString() const
{
    using modeljson::describe;
    // One arg call fills all the places in a single pass, so a "%1" inside a name is not replaced.
    return QStringLiteral("AccDistEntry(symbol: %1, brokerId: %2, brokerName: %3, buyQty: %4, buyAmt: %5, "
                          "sellQty: %6, sellAmt: %7, sector: %8)")
        .arg(symbol, brokerId, brokerName, QString::number(buyQty), describe(buyAmt), QString::number(sellQty),
            describe(sellAmt), sector);
}

size_t qHash(const AccDistEntry &entry, size_t seed)
{
    using ::qHash;
    seed = qHashMulti(seed, entry.symbol, entry.brokerId, entry.brokerName, entry.buyQty, entry.sellQty, entry.sector);
    seed = modeljson::hashDouble(entry.buyAmt, seed);
    return modeljson::hashDouble(entry.sellAmt, seed);
}

} // namespace tessaron

#include "moc_accdistentry.cpp"
