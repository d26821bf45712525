#pragma once

#include "market/models/pricehistorymodel.h"

#include <QList>

#include <optional>

namespace tessaron {

// One page of daily price history and where the next one starts.
struct PriceHistoryResult {
    QList<PriceHistoryModel> rows;
    std::optional<int> nextCursor; // the next page number
    bool hasMore = false;

    bool operator==(const PriceHistoryResult &) const = default;
};

} // namespace tessaron
