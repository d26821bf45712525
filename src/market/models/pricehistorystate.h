#pragma once

#include "market/models/pricehistorymodel.h"

#include <QList>
#include <QMetaType>
#include <QVariantList>

#include <optional>

namespace tessaron {

// A paged price-history list: every row loaded so far, in page order.
struct PriceHistoryState {
    Q_GADGET
    Q_PROPERTY(QVariantList items READ itemList)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString error READ errorText)

public:
    QList<PriceHistoryModel> items;
    bool isLoading = true; // the first page is loading
    bool isLoadingMore = false;
    bool hasMore = true;
    std::optional<QString> error;
    std::optional<int> nextCursor; // opaque: the next page

    // Keeps isLoading; items, hasMore and error change only when given (so a
    // copy cannot clear an error); the cursor is cleared, replaced or kept.
    struct Changes {
        std::optional<QList<PriceHistoryModel>> items {};
        std::optional<bool> hasMore {};
        std::optional<QString> error {};
        std::optional<int> nextCursor {};
        bool clearCursor = false;
    };
    PriceHistoryState copyWith(bool loadingMore, Changes changes) const
    {
        PriceHistoryState next = *this;
        next.isLoadingMore = loadingMore;
        if (changes.items)
            next.items = std::move(*changes.items);
        if (changes.hasMore)
            next.hasMore = *changes.hasMore;
        if (changes.error)
            next.error = std::move(changes.error);
        if (changes.clearCursor)
            next.nextCursor.reset();
        else if (changes.nextCursor)
            next.nextCursor = changes.nextCursor;
        return next;
    }

    QVariantList itemList() const
    {
        QVariantList list;
        list.reserve(items.size());
        for (const PriceHistoryModel &row : items)
            list.append(QVariant::fromValue(row));
        return list;
    }
    bool hasError() const { return error.has_value(); }
    QString errorText() const { return error.value_or(QString()); }

    bool operator==(const PriceHistoryState &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::PriceHistoryState)
