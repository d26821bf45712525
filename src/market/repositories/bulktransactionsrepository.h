#pragma once

#include "core/network/rest/restclient.h"
#include "market/models/bulktransactionsresult.h"

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// Pages of bulk trades from "/api/bulk-transactions", for a day or a stock.
class BulkTransactionsRepository {
public:
    explicit BulkTransactionsRepository(std::shared_ptr<RestClient> client);
    virtual ~BulkTransactionsRepository();

    // Empty `date` and `symbol` are not sent. Throws FetchStatusError for an
    // unusable reply, TooManyRowsError for a page past maxReplyRows() (logged)
    // and the call's AppException for a failed call (logged). Virtual so that
    // tests can answer it when they choose.
    virtual QCoro::Task<BulkTransactionsResult> fetchBulkTransactions(
        int page, int size, QString date = {}, QString symbol = {});

    // Fails only for a page past maxReplyRows().
    static BulkTransactionsResult parseBulkTransactionsResponse(const QJsonObject &body)
    {
        return BulkTransactionsResult::fromResponse(body);
    }

private:
    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
