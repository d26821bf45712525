/*
 * Turns a sort column into text by using the enum value as an index, so both tables must keep the
 * order of the enum's values.
 */
#include "market/models/floorsheetquery.h"

#include <array>

namespace tessaron::floorsheetsortfield {

namespace {

constexpr std::array<const char *, 6> kNames {"symbol", "buyer", "seller", "quantity", "rate", "amount"};
// The value buyer has index 1 and gives "buyerMemberId".
constexpr std::array<const char *, 6> kKeys {"symbol", "buyerMemberId", "sellerMemberId", "quantity", "rate", "amount"};

} // namespace

QString sortKey(FloorSheetSortField field)
{
    return QString::fromLatin1(kKeys.at(static_cast<size_t>(field)));
}

QString toString(FloorSheetSortField field)
{
    return QStringLiteral("FloorSheetSortField.") + QString::fromLatin1(kNames.at(static_cast<size_t>(field)));
}

} // namespace tessaron::floorsheetsortfield
