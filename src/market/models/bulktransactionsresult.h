#pragma once

#include "market/models/bulktransactionmodel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// The totals a bulk-transactions reply gives for its whole query.
struct BulkDayTotals {
    double totalAmount = 0;
    qint64 totalQuantity = 0;
    qint64 totalTrades = 0;

    bool operator==(const BulkDayTotals &) const = default;
};

// One page of bulk trades with the query's paging figures.
struct BulkTransactionsResult {
    QList<BulkTransactionModel> items;
    qint64 currentPage = 1;
    qint64 totalPages = 1;
    qint64 totalItems = 0;
    bool hasMore = false;
    std::optional<QString> date;
    std::optional<BulkDayTotals> totals;

    // Reads a reply body (missing parts take their defaults); fails only for
    // a "content" list past maxReplyRows() (TooManyRowsError).
    static BulkTransactionsResult fromResponse(const QJsonObject &body);

    bool operator==(const BulkTransactionsResult &) const = default;
};

} // namespace tessaron
