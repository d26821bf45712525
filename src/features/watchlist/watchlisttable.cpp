/*
 * Matches watchlist items to stocks by symbol, sorts the result and hands it to a row model for a
 * view. A state change in either notifier and a change of sort both lead to the same full rebuild,
 * so no row is patched on its own. Beside the rows, the sort column and order are the only state
 * kept here, and they outlast each rebuild. Column names from the view become enum values through
 * one name table.
 */
#include "features/watchlist/watchlisttable.h"

#include "features/watchlist/watchlistnotifiers.h"
#include "market/notifiers/stocknotifier.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace tessaron {

namespace {

// Read in both directions: sortBy looks up the value and sortColumnName the name. A column without
// an entry could not be chosen and would be reported as "none".
constexpr std::array<std::pair<WatchlistSortColumn, const char *>, 7> kColumnNames {{
    {WatchlistSortColumn::symbol, "symbol"},
    {WatchlistSortColumn::ltp, "ltp"},
    {WatchlistSortColumn::high, "high"},
    {WatchlistSortColumn::low, "low"},
    {WatchlistSortColumn::ch, "ch"},
    {WatchlistSortColumn::chPercent, "chPercent"},
    {WatchlistSortColumn::none, "none"},
}};

double sortValue(const WatchlistRow &row, WatchlistSortColumn column)
{
    switch (column) {
    case WatchlistSortColumn::ltp: return row.ltp;
    case WatchlistSortColumn::high: return row.high;
    case WatchlistSortColumn::low: return row.low;
    case WatchlistSortColumn::ch: return row.change;
    case WatchlistSortColumn::chPercent: return row.changePercent;
    case WatchlistSortColumn::symbol:
    case WatchlistSortColumn::none: break;
    }
    return 0;
}

// Descending swaps the operands instead of negating the result, because the comparison must stay
// false for equal values. Being stable, the sort leaves ties in the stock list's order in both
// directions.
void sortWatchlistRows(QList<WatchlistRow> &rows, WatchlistSortColumn column, WatchlistSortOrder order)
{
    if (column == WatchlistSortColumn::none)
        return;
    const bool descending = order == WatchlistSortOrder::descending;
    if (column == WatchlistSortColumn::symbol) {
        std::stable_sort(rows.begin(), rows.end(), [descending](const WatchlistRow &a, const WatchlistRow &b) {
            return descending ? b.symbol < a.symbol : a.symbol < b.symbol;
        });
    } else {
        std::stable_sort(rows.begin(), rows.end(), [column, descending](const WatchlistRow &a, const WatchlistRow &b) {
            const double x = sortValue(a, column);
            const double y = sortValue(b, column);
            return descending ? y < x : x < y;
        });
    }
}

} // namespace

QList<WatchlistRow> joinWatchlistRows(const QList<WatchlistItem> &items, const QList<StockModel> &stocks,
    WatchlistSortColumn column, WatchlistSortOrder order)
{
    // Holds pointers into `items`, so that list must stay unchanged until the loop over the stocks
    // is done.
    QHash<QString, const WatchlistItem *> bySymbol;
    bySymbol.reserve(items.size());
    for (const WatchlistItem &item : items)
        bySymbol.insert(item.symbol, &item); // the later item of a symbol wins
    QList<WatchlistRow> rows;
    rows.reserve(bySymbol.size());
    for (const StockModel &stock : stocks) {
        const auto found = bySymbol.constFind(stock.symbol);
        if (found == bySymbol.cend())
            continue;
        rows.append({stock.symbol, stock.securityName, stock.ltp, stock.highPrice, stock.lowPrice, stock.change,
            stock.changePercent, (*found)->alertEnabled, (*found)->watchlistId, 0});
    }
    sortWatchlistRows(rows, column, order);
    // Numbered only after the sort: prices 10, 30, 20 in descending order become 30, 20, 10 with
    // places 0, 1, 2.
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].place = int(i);
    return rows;
}

WatchlistTable::WatchlistTable(WatchlistNotifier &items, StockNotifier &stocks, QObject *parent)
    : QObject(parent), m_items(items), m_stocks(stocks)
{
    connect(&m_items, &StateNotifier::stateChanged, this, &WatchlistTable::rebuild);
    connect(&m_stocks, &StateNotifier::stateChanged, this, &WatchlistTable::rebuild);
    // The signals tell only of later changes, so the state the notifiers already hold is read
    // here.
    rebuild();
}

QString WatchlistTable::sortColumnName() const
{
    for (const auto &[value, name] : kColumnNames) {
        if (value == m_column)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("none");
}

bool WatchlistTable::stocksLoading() const
{
    return m_stocks.state().isLoading();
}

// An unknown name, or "none", changes nothing and emits nothing. From the initial chPercent
// descending, "chPercent" gives ascending, then "symbol" ascending, then "ltp" descending.
void WatchlistTable::sortBy(const QString &column)
{
    for (const auto &[value, name] : kColumnNames) {
        if (column != QLatin1String(name) || value == WatchlistSortColumn::none)
            continue;
        if (value == m_column) {
            m_order = ascending() ? WatchlistSortOrder::descending : WatchlistSortOrder::ascending;
        } else {
            m_column = value;
            m_order
                = value == WatchlistSortColumn::symbol ? WatchlistSortOrder::ascending : WatchlistSortOrder::descending;
        }
        Q_EMIT sortChanged();
        rebuild();
        return;
    }
}

// Leaves m_order as it was; the next sortBy sets it anew, since no column it accepts equals none.
void WatchlistTable::clearSort()
{
    if (m_column == WatchlistSortColumn::none)
        return;
    m_column = WatchlistSortColumn::none;
    Q_EMIT sortChanged();
    rebuild();
}

void WatchlistTable::rebuild()
{
    m_rows.setRows(joinWatchlistRows(m_items.items(), m_stocks.stocks(), m_column, m_order));
    // Emitted even when the rows come out equal, because stocksLoading is notified by it too and
    // can change without them.
    Q_EMIT rowsChanged();
}

} // namespace tessaron

#include "moc_watchlisttable.cpp"
