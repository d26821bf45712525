#include "market/models/bulktransactionmodel.h"

#include "core/time/markettime.h"
#include "market/models/lenientjson.h"
#include "market/models/modeljson.h"
#include "market/utils/jsonreaders.h"

namespace tessaron {

namespace {

const QString kWallClock = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

} // namespace

BulkTransactionModel BulkTransactionModel::fromBackendJson(const QJsonObject &row)
{
    using namespace lenientjson;
    BulkTransactionModel trade;
    trade.contractId = integer(row.value(QLatin1String("contractId")));
    trade.symbol = text(row.value(QLatin1String("symbol")));
    trade.companyName = text(row.value(QLatin1String("companyName")));
    trade.quantity = integer(row.value(QLatin1String("quantity")));
    trade.rate = decimal(row.value(QLatin1String("rate")));
    trade.amount = decimal(row.value(QLatin1String("amount")));
    trade.buyerBrokerId = memberId(row.value(QLatin1String("buyerMemberId")));
    trade.buyerBrokerName = text(row.value(QLatin1String("buyerBroker")));
    trade.sellerBrokerId = memberId(row.value(QLatin1String("sellerMemberId")));
    trade.sellerBrokerName = text(row.value(QLatin1String("sellerBroker")));
    // Bare time texts are the market's clock, never the device's zone.
    if (const auto instant = asDate(row.value(QLatin1String("tradedTime")))) {
        trade.tradedTime = MarketTime::toNepal(*instant);
        trade.tradedDate = trade.tradedTime->date().toString(QStringLiteral("yyyy-MM-dd"));
    }
    return trade;
}

QString BulkTransactionModel::tradedTimeText() const
{
    return tradedTime ? tradedTime->toString(kWallClock) : QString();
}

QJsonObject BulkTransactionModel::toJson() const
{
    return QJsonObject {
        {QStringLiteral("contractId"), contractId},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("companyName"), companyName},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("rate"), rate},
        {QStringLiteral("amount"), amount},
        {QStringLiteral("buyerBrokerId"), buyerBrokerId},
        {QStringLiteral("buyerBrokerName"), buyerBrokerName},
        {QStringLiteral("sellerBrokerId"), sellerBrokerId},
        {QStringLiteral("sellerBrokerName"), sellerBrokerName},
        {QStringLiteral("tradedTime"), tradedTime ? QJsonValue(tradedTimeText()) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("tradedDate"), tradedDate},
        {QStringLiteral("createdAt"), QJsonValue::Null},
        {QStringLiteral("notificationSent"), notificationSent},
    };
}

QString BulkTransactionModel::toString() const
{
    using modeljson::describe;
    const QString created = createdAt ? createdAt->toString(Qt::ISODateWithMs) : QStringLiteral("null");
    return QStringLiteral("BulkTransactionModel(contractId: %1, symbol: %2, companyName: %3, quantity: %4, "
                          "rate: %5, amount: %6, buyerBrokerId: %7, buyerBrokerName: %8, sellerBrokerId: %9, ")
               .arg(QString::number(contractId), symbol, companyName, QString::number(quantity), describe(rate),
                   describe(amount), buyerBrokerId, buyerBrokerName, sellerBrokerId)
        + QStringLiteral("sellerBrokerName: %1, tradedTime: %2, tradedDate: %3, createdAt: %4, notificationSent: %5)")
              .arg(sellerBrokerName, tradedTime ? tradedTimeText() : QStringLiteral("null"), tradedDate, created,
                  describe(notificationSent));
}

size_t qHash(const BulkTransactionModel &trade, size_t seed)
{
    using ::qHash;
    seed = qHashMulti(seed, trade.contractId, trade.symbol, trade.companyName, trade.quantity, trade.buyerBrokerId,
        trade.buyerBrokerName, trade.sellerBrokerId, trade.sellerBrokerName, trade.tradedDate, trade.notificationSent);
    seed = modeljson::hashDouble(trade.rate, seed);
    seed = modeljson::hashDouble(trade.amount, seed);
    return trade.tradedTime ? qHash(trade.tradedTime->toMSecsSinceEpoch(), seed) : seed;
}

} // namespace tessaron

#include "moc_bulktransactionmodel.cpp"
