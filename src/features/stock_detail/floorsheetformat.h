#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

struct FloorSheetState;

// The texts of the floor sheet view: totals, row numbers and the date filter.
namespace floorsheetformat {
// Shares: "1.23 Cr" from 10,000,000, "2.50 L" from 100,000, else "99,999".
QString quantity(qint64 value);
// Rupees: "Rs 50.00 L", "Rs 1.20 Cr", else "Rs 1,234.50".
QString amount(double value);
// Two decimals in Indian grouping: "12,34,567.89".
QString groupedAmount(double value);
// The rows of a page number on from the pages before it.
qint64 rowNumber(qint64 page, qint64 pageSize, int index);
// A Bikram Sambat day ("2081-04-05") as its Gregorian day "yyyy-MM-dd";
// empty for a text that names no day.
QString gregorianOf(const QString &bsDay);
// A page's table: SN, SYM, BB, SB, Qty, Rate, Amount, built in one pass so
// that a page of trades is laid out within a frame; every figure grouped
// like the totals above it.
QList<QStringList> tableRows(const FloorSheetState &state);
// The table column of the state's sort, -1 for none.
int sortColumn(const FloorSheetState &state);
// The sort field of a table column, none for SN or no column.
std::optional<int> sortField(int column);
} // namespace floorsheetformat

class FloorSheetFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString quantity(qint64 value) const { return floorsheetformat::quantity(value); }
    Q_INVOKABLE QString amount(double value) const { return floorsheetformat::amount(value); }
    Q_INVOKABLE QString groupedAmount(double value) const { return floorsheetformat::groupedAmount(value); }
    Q_INVOKABLE qint64 rowNumber(qint64 page, qint64 pageSize, int index) const
    {
        return floorsheetformat::rowNumber(page, pageSize, index);
    }
    Q_INVOKABLE QString gregorianOf(const QString &bsDay) const { return floorsheetformat::gregorianOf(bsDay); }
};

} // namespace tessaron
