/*
 * Formats floor sheet figures and builds a page's table as plain strings, using the shared desk
 * formatters. It also maps between table columns and sort fields, with FirstSortColumn as the
 * shift both directions share.
 */
#include "features/stock_detail/floorsheetformat.h"

#include "core/time/bikramsambat.h"
#include "kits/desk/deskformat.h"
#include "market/models/floorsheetquery.h"
#include "market/models/floorsheetstate.h"

namespace tessaron::floorsheetformat {

namespace {

// Table columns 1-6 are the sort fields in their order; 0 (SN) has none.
constexpr int FirstSortColumn = 1;

} // namespace

// Lakh and crore units from one lakh up; below it the grouped figure.
QString quantity(qint64 value)
{
    return value >= 100000 ? DeskFormat::compact(double(value)) : DeskFormat::whole(double(value));
}

QString amount(double value)
{
    return value >= 100000 ? DeskFormat::rupees(value) : DeskFormat::amount(value);
}

QString groupedAmount(double value)
{
    return DeskFormat::price(value);
}

qint64 rowNumber(qint64 page, qint64 pageSize, int index)
{
    // Pages count from 1 and the index from 0: page 3 with 20 rows, index 4, gives 45.
    return (page - 1) * pageSize + 1 + index;
}

QString gregorianOf(const QString &bsDay)
{
    const auto day = BikramSambat::parse(bsDay);
    // Text that does not parse and a parsed day without a Gregorian match both end as an empty
    // string.
    if (!day)
        return {};
    const auto date = BikramSambat::toGregorian(*day);
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QList<QStringList> tableRows(const FloorSheetState &state)
{
    // Without pagination data the row numbers assume pages of 20.
    const qint64 pageSize = state.pagination ? state.pagination->pageSize : 20;
    QList<QStringList> rows;
    rows.reserve(state.items.size());
    const QString none = QStringLiteral("-");
    for (int i = 0; i < state.items.size(); ++i) {
        const FloorSheetItem &item = state.items[i];
        rows.append({QString::number(rowNumber(state.currentPage, pageSize, i)), item.symbol,
            item.buyerBroker ? item.buyerBroker->id : none, item.sellerBroker ? item.sellerBroker->id : none,
            DeskFormat::whole(double(item.quantity)), DeskFormat::price(item.rate), groupedAmount(item.amount)});
    }
    return rows;
}

int sortColumn(const FloorSheetState &state)
{
    // The cast relies on the enum's order matching the table's columns.
    return state.sort ? int(state.sort->field) + FirstSortColumn : -1;
}

std::optional<int> sortField(int column)
{
    // Undoes the shift of sortColumn(). The first and last fields bound the result, so SN and the
    // -1 for no sort give none.
    const int field = column - FirstSortColumn;
    if (field < int(FloorSheetSortField::symbol) || field > int(FloorSheetSortField::amount))
        return std::nullopt;
    return field;
}

} // namespace tessaron::floorsheetformat

#include "moc_floorsheetformat.cpp"
