#pragma once

#include "core/network/rest/restclient.h"
#include "market/models/brokerhouse.h"

#include <QList>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// The exchange's member firms from "/api/broker-houses".
class BrokerHousesRepository {
public:
    explicit BrokerHousesRepository(std::shared_ptr<RestClient> client);
    virtual ~BrokerHousesRepository();

    // In reply order. Throws FetchStatusError for an unusable reply, the
    // call's AppException for a failed call (logged), JsonReadError for a
    // malformed house, TooManyRowsError for a list past maxReplyRows() (logged).
    // Virtual so that tests can hand out houses of their own.
    virtual QCoro::Task<QList<BrokerHouse>> fetchAll();

private:
    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
