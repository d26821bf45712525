#pragma once

#include "core/network/rest/restclient.h"
#include "market/models/brokersector.h"

#include <QList>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// The sectors the broker analysis understands, from
// "/api/broker-analysis/sectors".
class BrokerSectorsRepository {
public:
    explicit BrokerSectorsRepository(std::shared_ptr<RestClient> client);

    // In reply order. Throws FetchStatusError for an unusable reply, the
    // call's AppException for a failed call (logged), JsonReadError for a
    // malformed sector, TooManyRowsError for a list past maxReplyRows() (logged).
    QCoro::Task<QList<BrokerSector>> fetchAll();

private:
    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
