/*
 * Loads the broker sectors with a single call and reads them from the reply's "content" array.
 * Nothing is read from the body until the call has succeeded and the body has proved to be an
 * object, and the row limit is applied before the first sector is converted.
 */
#include "market/repositories/brokersectorsrepository.h"

#include "market/models/replyrows.h"
#include "market/repositories/fetchstatuserror.h"
#include "market/repositories/marketrecordsfetch.h"

#include <QJsonArray>

namespace tessaron {

BrokerSectorsRepository::BrokerSectorsRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

QCoro::Task<QList<BrokerSector>> BrokerSectorsRepository::fetchAll()
{
    QCoro::Task<RestResponse> call = getLoggingFailure(m_client, QStringLiteral("/api/broker-analysis/sectors"), {},
        QStringLiteral("BrokerSectorsRepository: fetch failed"));
    const RestResponse response = co_await std::move(call);
    const auto body = objectBody(response);
    if (!body)
        throw FetchStatusError(QStringLiteral("sectors fetch failed: status="), response.statusCode);
    QList<BrokerSector> sectors;
    const QJsonValue list = body->value(QLatin1String("content"));
    // Without a "content" array the result is an empty list, which a caller cannot tell from a
    // reply that lists no sectors.
    if (list.isArray()) {
        readLoggingRefusal(QStringLiteral("BrokerSectorsRepository: fetch failed"),
            [&list] { checkReplyRows(list.toArray().size(), QStringLiteral("content")); });
        for (const QJsonValue &item : list.toArray()) {
            // Items that are not objects are dropped silently: an object, a null and another
            // object give two sectors.
            if (item.isObject())
                sectors.append(BrokerSector::fromJson(item.toObject()));
        }
    }
    co_return sectors;
}

} // namespace tessaron
