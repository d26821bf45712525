#pragma once

#include "market/models/floorsheetpage.h"
#include "market/models/floorsheetquery.h"

#include <QList>
#include <QMetaType>
#include <QVariantList>

#include <optional>

namespace tessaron {

// What the floor-sheet screens show: one page of trades with its totals and
// paging, the filters and sort it was loaded with, and the load's progress.
struct FloorSheetState {
    Q_GADGET
    Q_PROPERTY(QVariantList items READ itemList)
    Q_PROPERTY(bool hasSummary READ hasSummary)
    Q_PROPERTY(tessaron::FloorSheetSummary summary READ summaryOrEmpty)
    Q_PROPERTY(bool hasPagination READ hasPagination)
    Q_PROPERTY(tessaron::FloorSheetPagination pagination READ paginationOrDefault)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(qint64 currentPage MEMBER currentPage)
    Q_PROPERTY(QString buyerFilter READ buyerFilter)
    Q_PROPERTY(QString sellerFilter READ sellerFilter)
    Q_PROPERTY(QString dateFilter READ dateFilter)

public:
    QList<FloorSheetItem> items;
    std::optional<FloorSheetSummary> summary;
    std::optional<FloorSheetPagination> pagination;
    FloorSheetFiltersState filters;
    bool isLoading = true;
    std::optional<QString> error; // text of the last failure (screens show a fixed sentence)
    qint64 currentPage = 1;
    std::optional<FloorSheetSort> sort;

    // Never touches items, summary or pagination: only a good load does.
    struct Changes {
        std::optional<FloorSheetFiltersState> filters {};
        std::optional<QString> error {};
        std::optional<qint64> currentPage {};
        std::optional<FloorSheetSort> sort {};
        bool clearError = false;
        bool clearSort = false;
    };
    FloorSheetState copyWith(bool loading, const Changes &changes) const;

    QVariantList itemList() const;
    bool hasSummary() const { return summary.has_value(); }
    FloorSheetSummary summaryOrEmpty() const { return summary.value_or(FloorSheetSummary {}); }
    bool hasPagination() const { return pagination.has_value(); }
    FloorSheetPagination paginationOrDefault() const { return pagination.value_or(FloorSheetPagination {}); }
    bool hasError() const { return error.has_value(); }
    QString buyerFilter() const { return filters.buyerMemberId.value_or(QString()); }
    QString sellerFilter() const { return filters.sellerMemberId.value_or(QString()); }
    QString dateFilter() const { return filters.date.value_or(QString()); }

    bool operator==(const FloorSheetState &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::FloorSheetState)
