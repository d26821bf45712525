#pragma once

#include "core/network/rest/restclient.h"
#include "features/repositories/pricehistoryresult.h"

#include <QString>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// Pages of daily price history, 30 rows a page: one security's from
// "/api/price-history/by-symbol/<SYMBOL>", all securities' from
// "/api/price-history". Failures are raised, so lists can tell a failed page
// from the last one.
class PriceHistoryRepository {
public:
    static constexpr int PageSize = 30;

    explicit PriceHistoryRepository(std::shared_ptr<RestClient> client);

    // `cursor` is the page number (1 without one). Throws FetchStatusError
    // for an unusable reply and the call's AppException for a failed call.
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString> symbol, std::optional<int> cursor);

    // Reads a page; more pages exist when the page is full, unless the reply's
    // paging (totalPages above 0) says otherwise.
    static PriceHistoryResult parsePage(const QJsonObject &body, int page);

private:
    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
