#include "features/stock_detail/floorsheetformat.h"

#include "core/time/bikramsambat.h"
#include "market/models/floorsheetquery.h"
#include "market/models/floorsheetstate.h"

#include <QLocale>

namespace tessaron::floorsheetformat {

namespace {

// Table columns 1-6 are the sort fields in their order; 0 (SN) has none.
constexpr int FirstSortColumn = 1;

QLocale grouping()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QString quantity(qint64 value)
{
    if (value >= 10000000)
        return QString::number(double(value) / 10000000, 'f', 2) + QStringLiteral(" Cr");
    if (value >= 100000)
        return QString::number(double(value) / 100000, 'f', 2) + QStringLiteral(" L");
    return grouping().toString(value);
}

QString amount(double value)
{
    if (value >= 10000000)
        return QStringLiteral("Rs ") + QString::number(value / 10000000, 'f', 2) + QStringLiteral(" Cr");
    if (value >= 100000)
        return QStringLiteral("Rs ") + QString::number(value / 100000, 'f', 2) + QStringLiteral(" L");
    return QStringLiteral("Rs ") + groupedAmount(value);
}

QString groupedAmount(double value)
{
    return grouping().toString(value, 'f', 2);
}

qint64 rowNumber(qint64 page, qint64 pageSize, int index)
{
    return (page - 1) * pageSize + 1 + index;
}

QString gregorianOf(const QString &bsDay)
{
    const auto day = BikramSambat::parse(bsDay);
    if (!day)
        return {};
    const auto date = BikramSambat::toGregorian(*day);
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QList<QStringList> tableRows(const FloorSheetState &state)
{
    const qint64 pageSize = state.pagination ? state.pagination->pageSize : 20;
    QList<QStringList> rows;
    rows.reserve(state.items.size());
    const QString none = QStringLiteral("-");
    for (int i = 0; i < state.items.size(); ++i) {
        const FloorSheetItem &item = state.items[i];
        rows.append({QString::number(rowNumber(state.currentPage, pageSize, i)), item.symbol,
            item.buyerBroker ? item.buyerBroker->id : none, item.sellerBroker ? item.sellerBroker->id : none,
            QString::number(item.quantity), QString::number(item.rate, 'f', 2), groupedAmount(item.amount)});
    }
    return rows;
}

int sortColumn(const FloorSheetState &state)
{
    return state.sort ? int(state.sort->field) + FirstSortColumn : -1;
}

std::optional<int> sortField(int column)
{
    const int field = column - FirstSortColumn;
    if (field < int(FloorSheetSortField::symbol) || field > int(FloorSheetSortField::amount))
        return std::nullopt;
    return field;
}

} // namespace tessaron::floorsheetformat

#include "moc_floorsheetformat.cpp"
