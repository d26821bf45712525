/*
 * Builds the rows of one change summary tab from the live stock list and feeds them to a table
 * model. The free functions are pure steps: pick the tab's stocks, turn each into a row of texts
 * and numbers, then sort by the chosen column. The model holds the tab and the sort. Tab changes,
 * header taps and clearing the sort all end in recompute, which rebuilds the rows from the
 * subscribed list and then decides whether they are diffed into the view or replace it.
 */
#include "features/home/changesummary.h"

#include "core/time/figureformat.h"
#include "features/home/livemarket.h"
#include "features/home/marketbreadth.h"
#include "market/models/stockmodel.h"
#include "market/models/turnovervolumeutils.h"
#include "market/notifiers/stocklists.h"
#include "market/notifiers/stockproviders.h"

#include <algorithm>

#include <qcoroqmltask.h>

namespace tessaron {

namespace {

ChangeSummaryRow rowOf(int group, const StockModel &stock)
{
    ChangeSummaryRow row;
    row.symbol = stock.symbol;
    row.ltp = stock.ltp;
    row.high = stock.highPrice;
    row.low = stock.lowPrice;
    row.previousClose = stock.previousClose;
    row.ltpText = TurnoverVolumeUtils::formatPrice(stock.ltp);
    row.highText = TurnoverVolumeUtils::formatPrice(stock.highPrice);
    row.lowText = TurnoverVolumeUtils::formatPrice(stock.lowPrice);
    row.previousCloseText = TurnoverVolumeUtils::formatPrice(stock.previousClose);
    // The unchanged group gets fixed texts, and its numeric change fields stay at 0. Sorting it by
    // change or percent therefore finds every row equal and keeps the symbol order.
    if (group == 2) {
        row.changeText = QStringLiteral("0.00");
        row.changePercentText = QStringLiteral("0.00%");
        row.positive = true;
        return row;
    }
    row.change = stock.change;
    row.changePercent = stock.changePercent;
    // The sign style and colour follow the group, not the figure: a stock in group 1 is shown as
    // falling whatever its own change says.
    row.positive = group == 0 || group == 3;
    // The rising groups put "+" before their moves, a tiny one too; the
    // falling groups show the minus alone. A figure against its group keeps its own minus.
    row.changeText = row.positive ? FigureFormat::plusFromZero(stock.change) : FigureFormat::price(stock.change);
    row.changePercentText = row.positive ? TurnoverVolumeUtils::formatChangePercent(stock.changePercent)
                                         : TurnoverVolumeUtils::formatPercent(stock.changePercent);
    return row;
}

double keyOf(const ChangeSummaryRow &row, SortColumn column)
{
    switch (column) {
    case SortColumn::ltp: return row.ltp;
    case SortColumn::high: return row.high;
    case SortColumn::low: return row.low;
    case SortColumn::ch: return row.change;
    case SortColumn::chPercent: return row.changePercent;
    case SortColumn::pClose: return row.previousClose;
    // These two have no numeric key. sortedRows deals with both before it asks for one.
    case SortColumn::none:
    case SortColumn::symbol: break;
    }
    return 0;
}

} // namespace

namespace changesummary {

QList<ChangeSummaryRow> rowsOf(int tab, const QList<StockModel> &stocks)
{
    const int group = clampTab(tab);
    QList<StockModel> members = stocksOf(group, stocks);
    if (group == 2) {
        // The list is this function's own, so sorting it leaves the caller's stocks in their
        // order.
        std::stable_sort(members.begin(), members.end(),
            [](const StockModel &a, const StockModel &b) { return a.symbol < b.symbol; });
    }
    QList<ChangeSummaryRow> rows;
    rows.reserve(members.size());
    for (const StockModel &stock : std::as_const(members))
        rows.append(rowOf(group, stock));
    return rows;
}

QList<ChangeSummaryRow> sortedRows(QList<ChangeSummaryRow> rows, const LiveNepseSortState &sort)
{
    if (sort.column == SortColumn::none)
        return rows;
    const bool down = sort.order == SortOrder::descending;
    // Descending swaps the test instead of reversing the result, so equal rows keep their incoming
    // order both ways. With keys 5 and 3 the comparison is above 0, which puts 5 first when
    // descending.
    const auto less = [&](const ChangeSummaryRow &a, const ChangeSummaryRow &b) {
        if (sort.column == SortColumn::symbol)
            return down ? b.symbol < a.symbol : a.symbol < b.symbol;
        // Not-a-number sorts above every number.
        const int order = StockLists::compareNumbers(keyOf(a, sort.column), keyOf(b, sort.column));
        return down ? order > 0 : order < 0;
    };
    std::stable_sort(rows.begin(), rows.end(), less);
    return rows;
}

LiveNepseSortState initialSort(int tab)
{
    switch (clampTab(tab)) {
    case 0:
    case 3: return {SortColumn::chPercent, SortOrder::descending};
    case 1:
    case 4: return {SortColumn::chPercent, SortOrder::ascending};
    default: return {SortColumn::none, SortOrder::descending};
    }
}

} // namespace changesummary

ChangeSummaryTableModel::ChangeSummaryTableModel(QObject *parent) : MarketPageSource(parent) { }

ChangeSummaryTableModel::~ChangeSummaryTableModel() = default;

void ChangeSummaryTableModel::setTab(int tab)
{
    const int group = changesummary::clampTab(tab);
    // The clamped tab is compared, so a repeated or out-of-range request for the current tab keeps
    // the user's sort.
    if (group == m_tab)
        return;
    // m_rowsTab still names the old tab here; recompute detects the switch by that difference.
    m_tab = group;
    m_sort = changesummary::initialSort(group);
    Q_EMIT tabChanged();
    recompute();
}

void ChangeSummaryTableModel::subscribe(ProviderContainer &container)
{
    m_stocks = container.subscribe(stockProvider);
    follow(m_stocks.get(), &StockNotifier::stateChanged);
}

void ChangeSummaryTableModel::recompute()
{
    // A tab or sort set before subscribe is just stored, and applies once there is a list.
    if (!m_stocks)
        return;
    const StockNotifier::State &state = m_stocks->state();
    m_status = livemarket::statusOf(state);
    QList<ChangeSummaryRow> rows = changesummary::sortedRows(changesummary::rowsOf(m_tab, m_stocks->stocks()), m_sort);
    // Another tab's rows are a new list: a diff would keep a view's survivors
    // where they stood, below an emptied top. Live prices under the same tab
    // are diffed, so the view stays where it was.
    if (m_rowsTab == m_tab) {
        m_rows.setRows(std::move(rows));
    } else {
        // m_rowsTab starts empty, so the first rows also take this path.
        m_rowsTab = m_tab;
        m_rows.resetRows(std::move(rows));
    }
    Q_EMIT changed();
}

void ChangeSummaryTableModel::tapHeader(int column)
{
    // The column arrives as a plain int, so it is checked before the cast. The test relies on none
    // being the lowest and pClose the highest column.
    if (column <= int(SortColumn::none) || column > int(SortColumn::pClose))
        return;
    m_sort = m_sort.tapped(SortColumn(column));
    recompute();
}

void ChangeSummaryTableModel::clearSort()
{
    // With no column the rows return to the order rowsOf gives them.
    m_sort.column = SortColumn::none;
    recompute();
}

QCoro::QmlTask ChangeSummaryTableModel::retry()
{
    if (!m_stocks)
        return refreshing([](ProviderContainer &) {});
    return m_stocks->refresh();
}

} // namespace tessaron

#include "moc_changesummary.cpp"
