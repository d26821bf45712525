/*
 * Holds the trades loaded so far together with the paging and error flags, as one value that can
 * be compared and read from QML. A default-built state stands for a first load under way, with no
 * trades, no error and more pages expected.
 */
#pragma once

#include "market/models/bulktransactionmodel.h"

#include <QList>
#include <QMetaType>
#include <QVariantList>

#include <optional>

namespace tessaron {

// The bulk trades of one stock, loaded page by page.
struct SymbolBulkTransactionsState {
    Q_GADGET
    Q_PROPERTY(QVariantList transactions READ transactionList)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString error READ errorText)
    Q_PROPERTY(qint64 totalItems MEMBER totalItems)

public:
    QList<BulkTransactionModel> transactions;
    bool isLoading = true; // the first page is loading
    bool isLoadingMore = false;
    bool hasMore = true;
    std::optional<QString> error;
    // Page 0 of 1 at the start agrees with hasMore: no page is in yet.
    qint64 currentPage = 0;
    qint64 totalPages = 1;
    qint64 totalItems = 0;

    QVariantList transactionList() const
    {
        QVariantList list;
        list.reserve(transactions.size());
        for (const BulkTransactionModel &trade : transactions)
            list.append(QVariant::fromValue(trade));
        return list;
    }
    bool hasError() const { return error.has_value(); }
    // Gives an empty text without an error, so hasError() is the test to use.
    QString errorText() const { return error.value_or(QString()); }

    // Compares the whole trade list too, so its cost can grow with the pages loaded.
    bool operator==(const SymbolBulkTransactionsState &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SymbolBulkTransactionsState)
