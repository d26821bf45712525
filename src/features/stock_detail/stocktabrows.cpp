#include "features/stock_detail/stocktabrows.h"

#include "features/home/dividends.h"
#include "features/stock_detail/floorsheetformat.h"
#include "kits/desk/deskformat.h"
#include "kits/interface/tablesort.h"
#include "market/models/dividendentry.h"
#include "market/models/pricehistorymodel.h"
#include "market/notifiers/floorsheetnotifier.h"
#include "market/notifiers/pricehistorynotifier.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

constexpr int NoFieldForColumn = -2;

QString percentText(double value)
{
    return QString::number(value, 'f', 2) + QLatin1Char('%');
}

// One unit for a whole column, so that a sorted column reads at one scale:
// crore or lakh when the column's largest figure reaches one, else none.
struct ColumnUnit {
    double size = 1;
    QString name;
};

ColumnUnit unitFor(double largest)
{
    if (largest >= 1e7)
        return {1e7, QStringLiteral(" Cr")};
    if (largest >= 1e5)
        return {1e5, QStringLiteral(" L")};
    return {};
}

QString inUnit(double value, const ColumnUnit &unit)
{
    if (unit.name.isEmpty())
        return DeskFormat::whole(value);
    return DeskFormat::price(value / unit.size) + unit.name;
}

} // namespace

namespace stocktabrows {

QList<QStringList> priceHistory(const QList<PriceHistoryModel> &days)
{
    double largestVolume = 0;
    double largestTurnover = 0;
    for (const PriceHistoryModel &day : days) {
        largestVolume = std::max(largestVolume, std::abs(double(day.volume)));
        largestTurnover = std::max(largestTurnover, std::abs(day.turnover));
    }
    const ColumnUnit volumeUnit = unitFor(largestVolume);
    const ColumnUnit turnoverUnit = unitFor(largestTurnover);
    QList<QStringList> rows;
    rows.reserve(days.size());
    for (const PriceHistoryModel &day : days)
        rows.append({day.date, inUnit(double(day.volume), volumeUnit), DeskFormat::percent(day.changePercent),
            DeskFormat::price(day.close), inUnit(day.turnover, turnoverUnit)});
    return rows;
}

QList<QStringList> dividends(const QList<DividendEntry> &entries)
{
    QList<QStringList> rows;
    for (const DividendEntry &entry : entries)
        rows.append({entry.fiscalYearAd, percentText(entry.bonusPct), percentText(entry.cashPct),
            percentText(entry.totalDividendPct), entry.bookClosureDateAd.value_or(QStringLiteral("—"))});
    return rows;
}

} // namespace stocktabrows

QList<QStringList> StockTabRows::floorSheet(FloorSheetNotifier *notifier) const
{
    return notifier ? floorsheetformat::tableRows(notifier->state()) : QList<QStringList> {};
}

int StockTabRows::floorSheetSortColumn(FloorSheetNotifier *notifier) const
{
    return notifier ? floorsheetformat::sortColumn(notifier->state()) : -1;
}

bool StockTabRows::floorSheetSortDescending(FloorSheetNotifier *notifier) const
{
    return notifier && notifier->state().sort && notifier->state().sort->descending;
}

int StockTabRows::floorSheetSortField(int column, int order) const
{
    if (column < 0 || order == int(TableSortOrder::none))
        return FloorSheetNotifier::NoSort;
    return floorsheetformat::sortField(column).value_or(NoFieldForColumn);
}

QList<QStringList> StockTabRows::priceHistory(PriceHistoryNotifier *notifier) const
{
    return notifier ? stocktabrows::priceHistory(notifier->state().items) : QList<QStringList> {};
}

QList<QStringList> StockTabRows::dividends(SymbolDividendsNotifier *notifier) const
{
    return notifier ? stocktabrows::dividends(notifier->dividends()->rows()) : QList<QStringList> {};
}

} // namespace tessaron

#include "moc_stocktabrows.cpp"
