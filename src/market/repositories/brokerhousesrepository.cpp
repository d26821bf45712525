/*
 * Loads the broker houses with a single call and reads them from the reply's "brokers" array. The
 * stages run in a fixed order: the call, the check for an object body, the row limit, then the
 * houses one by one, and an exception at any stage ends the fetch without a partial list.
 */
#include "market/repositories/brokerhousesrepository.h"

#include "market/models/replyrows.h"
#include "market/repositories/fetchstatuserror.h"
#include "market/repositories/marketrecordsfetch.h"

#include <QJsonArray>

namespace tessaron {

BrokerHousesRepository::BrokerHousesRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

BrokerHousesRepository::~BrokerHousesRepository() = default;

QCoro::Task<QList<BrokerHouse>> BrokerHousesRepository::fetchAll()
{
    QCoro::Task<RestResponse> call = getLoggingFailure(
        m_client, QStringLiteral("/api/broker-houses"), {}, QStringLiteral("BrokerHousesRepository: fetch failed"));
    const RestResponse response = co_await std::move(call);
    const auto body = objectBody(response);
    // A status of 503 gives the message "broker-houses fetch failed: status=503".
    if (!body)
        throw FetchStatusError(QStringLiteral("broker-houses fetch failed: status="), response.statusCode);
    QList<BrokerHouse> houses;
    const QJsonValue list = body->value(QLatin1String("brokers"));
    // A missing "brokers", or one that is not an array, yields an empty list and no error.
    if (list.isArray()) {
        // The count is checked before the first house is read, so an overlong list is refused
        // without converting any of it.
        readLoggingRefusal(QStringLiteral("BrokerHousesRepository: fetch failed"),
            [&list] { checkReplyRows(list.toArray().size(), QStringLiteral("brokers")); });
        for (const QJsonValue &item : list.toArray()) {
            if (item.isObject())
                houses.append(BrokerHouse::fromJson(item.toObject()));
        }
    }
    co_return houses;
}

} // namespace tessaron
