#pragma once

#include <QString>

#include <optional>

namespace tessaron {

// The sortable columns of the floor sheet.
enum class FloorSheetSortField { symbol, buyer, seller, quantity, rate, amount };

namespace floorsheetsortfield {
// The query value "sortBy": "symbol", "buyerMemberId", ...
QString sortKey(FloorSheetSortField field);
// "FloorSheetSortField.symbol".
QString toString(FloorSheetSortField field);
} // namespace floorsheetsortfield

// The chosen server-side sort.
struct FloorSheetSort {
    FloorSheetSortField field = FloorSheetSortField::symbol;
    bool descending = false;
    bool operator==(const FloorSheetSort &) const = default;
};

// The floor-sheet filters; a missing or empty text is not applied.
struct FloorSheetFiltersState {
    std::optional<QString> buyerMemberId;
    std::optional<QString> sellerMemberId;
    std::optional<QString> date; // Gregorian "yyyy-MM-dd"

    static FloorSheetFiltersState none() { return {}; }
    bool operator==(const FloorSheetFiltersState &) const = default;
};

} // namespace tessaron
