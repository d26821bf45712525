#include "market/models/brokeranalysisresponse.h"

#include "core/errors/displaytext.h"
#include "market/models/modeljson.h"

#include <QJsonArray>

namespace tessaron {

namespace {

QJsonArray rows(const QList<BrokerStockEntry> &entries)
{
    QJsonArray array;
    for (const BrokerStockEntry &entry : entries)
        array.append(entry.toJson());
    return array;
}

QString wallClock(const std::optional<QDateTime> &time)
{
    return time ? time->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) : QString();
}

} // namespace

BrokerAnalysisResponse BrokerAnalysisResponse::failure(
    const QString &brokerId, const QString &brokerName, const QString &timeframe, const QString &error)
{
    BrokerAnalysisResponse response;
    response.brokerId = brokerId;
    response.brokerName = brokerName;
    response.timeframe = timeframe;
    response.error = error;
    return response;
}

QJsonObject BrokerAnalysisResponse::toJson() const
{
    return QJsonObject {
        {QStringLiteral("success"), success},
        {QStringLiteral("brokerId"), brokerId},
        {QStringLiteral("brokerName"), brokerName},
        {QStringLiteral("timeframe"), timeframe},
        {QStringLiteral("topBuyStocks"), rows(topBuyStocks)},
        {QStringLiteral("topHoldingStocks"), rows(topHoldingStocks)},
        {QStringLiteral("topSellStocks"), rows(topSellStocks)},
        {QStringLiteral("error"), modeljson::toJson(error)},
        {QStringLiteral("updatedAt"), updatedAt ? QJsonValue(wallClock(updatedAt)) : QJsonValue(QJsonValue::Null)},
    };
}

QString BrokerAnalysisResponse::toString() const
{
    return QStringLiteral("BrokerAnalysisResponse(success: %1, brokerId: %2, brokerName: %3, timeframe: %4, "
                          "topBuyStocks: %5, topHoldingStocks: %6, topSellStocks: %7, error: %8, updatedAt: %9)")
        .arg(modeljson::describe(success), brokerId, brokerName, timeframe, displayText(topBuyStocks),
            displayText(topHoldingStocks), displayText(topSellStocks), modeljson::describe(error),
            updatedAt ? wallClock(updatedAt) : QStringLiteral("null"));
}

size_t qHash(const BrokerAnalysisResponse &response, size_t seed)
{
    using ::qHash;
    seed = qHashMulti(seed, response.success, response.brokerId, response.brokerName, response.timeframe);
    for (const auto *list : {&response.topBuyStocks, &response.topHoldingStocks, &response.topSellStocks}) {
        for (const BrokerStockEntry &entry : *list)
            seed = qHash(entry, seed);
    }
    seed = modeljson::hashOptional(response.error, seed);
    return response.updatedAt ? qHash(response.updatedAt->toMSecsSinceEpoch(), seed) : seed;
}

} // namespace tessaron
