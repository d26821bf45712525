/*
 * Converts notifier data into rows of ready-made text for tables. The free functions in
 * stocktabrows work on plain lists, and the StockTabRows methods feed them from a notifier's
 * current state, while the floor sheet methods delegate to floorsheetformat. Nothing is cached, so
 * each call builds its result afresh, and a null notifier yields an empty list, -1 or false.
 */
#include "features/stock_detail/stocktabrows.h"

#include "features/home/dividends.h"
#include "features/stock_detail/floorsheetformat.h"
#include "kits/desk/deskformat.h"
#include "kits/interface/tablesort.h"
#include "market/models/dividendentry.h"
#include "market/models/pricehistorymodel.h"
#include "market/notifiers/floorsheetnotifier.h"
#include "market/notifiers/pricehistorynotifier.h"

namespace tessaron {

namespace {

// Tells the caller that the clicked column has no sort field, as opposed to a request for no
// sorting.
constexpr int NoFieldForColumn = -2;

} // namespace

namespace stocktabrows {

QList<QStringList> priceHistory(const QList<PriceHistoryModel> &days)
{
    QList<QStringList> rows;
    rows.reserve(days.size());
    // The cells follow the column order given in the header; moving one here puts its text under
    // the wrong heading.
    for (const PriceHistoryModel &day : days)
        rows.append({day.date, day.formattedVolume(), day.formattedChangePercent(), DeskFormat::price(day.close),
            day.formattedTurnover()});
    return rows;
}

// Gives one flag per day in the same order as priceHistory, so flag i belongs to row i when both
// come from the same list. A change of exactly 0 is not a fall.
QList<bool> priceHistoryFalls(const QList<PriceHistoryModel> &days)
{
    QList<bool> falls;
    falls.reserve(days.size());
    for (const PriceHistoryModel &day : days)
        falls.append(day.changePercent < 0);
    return falls;
}

QList<QStringList> dividends(const QList<DividendEntry> &entries)
{
    QList<QStringList> rows;
    for (const DividendEntry &entry : entries)
        rows.append({entry.fiscalYearAd, DeskFormat::percent(entry.bonusPct, 2, false),
            DeskFormat::percent(entry.cashPct, 2, false), DeskFormat::percent(entry.totalDividendPct, 2, false),
            entry.bookClosureDateAd.value_or(QStringLiteral("—"))});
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
    // sort is tested before it is dereferenced, so an unsorted sheet reports false.
    return notifier && notifier->state().sort && notifier->state().sort->descending;
}

int StockTabRows::floorSheetSortField(int column, int order) const
{
    // Clearing the sort is settled first, so the lookup below sees only columns from 0 up. Apart
    // from this test the order is not used: the result names the field, not the direction.
    if (column < 0 || order == int(TableSortOrder::none))
        return FloorSheetNotifier::NoSort;
    return floorsheetformat::sortField(column).value_or(NoFieldForColumn);
}

QList<QStringList> StockTabRows::priceHistory(PriceHistoryNotifier *notifier) const
{
    return notifier ? stocktabrows::priceHistory(notifier->state().items) : QList<QStringList> {};
}

QList<bool> StockTabRows::priceHistoryFalls(PriceHistoryNotifier *notifier) const
{
    return notifier ? stocktabrows::priceHistoryFalls(notifier->state().items) : QList<bool> {};
}

QList<QStringList> StockTabRows::dividends(SymbolDividendsNotifier *notifier) const
{
    return notifier ? stocktabrows::dividends(notifier->dividends()->rows()) : QList<QStringList> {};
}

} // namespace tessaron

#include "moc_stocktabrows.cpp"
