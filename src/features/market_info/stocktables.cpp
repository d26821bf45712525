/*
 * Cuts the shared stock list into rows of cell texts for two phone tables, the stocks of one
 * sub-index and those paying a dividend. Both models subscribe to the same stock provider and
 * follow its state changes. Their recompute() filters the list afresh, rebuilds the numbered rows,
 * settles the status and then emits the one signal that all their properties share.
 */
#include "features/market_info/stocktables.h"

#include "core/time/figureformat.h"
#include "features/home/livemarket.h"
#include "features/home/sectorpage.h"
#include "kits/desk/deskformat.h"
#include "market/notifiers/stocknotifier.h"
#include "market/notifiers/stockproviders.h"

#include <algorithm>

namespace tessaron {

namespace stocktables {

QList<StockModel> ofSubIndex(const QList<StockModel> &stocks, int subIndexId)
{
    QList<StockModel> kept;
    std::copy_if(stocks.cbegin(), stocks.cend(), std::back_inserter(kept),
        [subIndexId](const StockModel &stock) { return stock.subIndexId == subIndexId; });
    return kept;
}

QStringList sectorRow(int place, const StockModel &stock)
{
    return {QString::number(place), stock.symbol, DeskFormat::price(stock.ltp),
        FigureFormat::plusFromZero(stock.change), sectorpage::percentSignedByChange(stock.change, stock.changePercent),
        DeskFormat::price(stock.previousClose), DeskFormat::price(stock.highPrice), DeskFormat::price(stock.lowPrice)};
}

QList<StockModel> byDividend(const QList<StockModel> &stocks)
{
    QList<StockModel> paying;
    std::copy_if(stocks.cbegin(), stocks.cend(), std::back_inserter(paying),
        [](const StockModel &stock) { return stock.dividendPercent.value_or(0) > 0; });
    // The comparison reads the optionals unchecked, which holds only because the filter above
    // dropped stocks without a percent. The sort is stable: percents 10, 25, 10 become 25, 10, 10
    // with the two tens still in list order.
    std::stable_sort(paying.begin(), paying.end(),
        [](const StockModel &a, const StockModel &b) { return *a.dividendPercent > *b.dividendPercent; });
    return paying;
}

QStringList dividendRow(int place, const StockModel &stock)
{
    return {QString::number(place), stock.symbol, DeskFormat::percent(stock.dividendPercent.value_or(0), 2, false),
        DeskFormat::price(stock.ltp)};
}

} // namespace stocktables

SectorStocksPhoneModel::SectorStocksPhoneModel(QObject *parent) : MarketPageSource(parent) { }

SectorStocksPhoneModel::~SectorStocksPhoneModel() = default;

void SectorStocksPhoneModel::setSubIndexId(int id)
{
    // Setting the same id again neither rebuilds the rows nor emits changed.
    if (id == m_subIndexId)
        return;
    m_subIndexId = id;
    // Before subscribe() has run, recompute() returns at once; the id is kept and used by the
    // first recompute that has a list.
    recompute();
}

void SectorStocksPhoneModel::retry()
{
    if (container())
        container()->invalidate(stockProvider);
}

void SectorStocksPhoneModel::subscribe(ProviderContainer &container)
{
    // The subscription must be stored first, since follow() takes its pointer from it.
    m_stocks = container.subscribe(stockProvider);
    follow(m_stocks.get(), &StockNotifier::stateChanged);
}

void SectorStocksPhoneModel::recompute()
{
    if (!m_stocks)
        return;
    const QString state = livemarket::statusOf(m_stocks->state());
    const QList<StockModel> shown = stocktables::ofSubIndex(m_stocks->stocks(), m_subIndexId);
    m_rows.clear();
    // Places count from 1 within the filtered rows, not by position in the whole list.
    for (int i = 0; i < shown.size(); ++i)
        m_rows.append(stocktables::sectorRow(i + 1, shown.at(i)));
    // Loading and error come before the rows: even when rows were found, the status isn't "table"
    // until the state is neither. "empty" therefore means that a list was read and no stock in it
    // has this sub-index id.
    m_status = state == QLatin1String("loading") ? QStringLiteral("loading")
        : state == QLatin1String("error")        ? QStringLiteral("error")
        : m_rows.isEmpty()                       ? QStringLiteral("empty")
                                                 : QStringLiteral("table");
    Q_EMIT changed();
}

HighestDividendModel::HighestDividendModel(QObject *parent) : MarketPageSource(parent) { }

HighestDividendModel::~HighestDividendModel() = default;

void HighestDividendModel::subscribe(ProviderContainer &container)
{
    m_stocks = container.subscribe(stockProvider);
    follow(m_stocks.get(), &StockNotifier::stateChanged);
}

void HighestDividendModel::recompute()
{
    if (!m_stocks)
        return;
    const StockNotifier::State &state = m_stocks->state();
    const QList<StockModel> paying = stocktables::byDividend(m_stocks->stocks());
    m_rows.clear();
    for (int i = 0; i < paying.size(); ++i)
        m_rows.append(stocktables::dividendRow(i + 1, paying.at(i)));
    // Only the error state yields a message; in the others whenOrNull() gives nothing and the text
    // is cleared.
    m_error
        = state.whenOrNull<QString>({.error = [](const ApiError &error) { return error.message; }}).value_or(QString());
    // Here rows come first, unlike in the sector table: with 12 rows in hand a reload or an error
    // still reads "table", and m_error carries the message beside it. Loading and error show only
    // while there are no rows.
    m_status = state.isLoading() && m_rows.isEmpty() ? QStringLiteral("loading")
        : !m_error.isEmpty() && m_rows.isEmpty()     ? QStringLiteral("error")
        : m_rows.isEmpty()                           ? QStringLiteral("empty")
                                                     : QStringLiteral("table");
    Q_EMIT changed();
}

QCoro::QmlTask HighestDividendModel::refresh()
{
    if (m_stocks)
        return m_stocks->refresh();
    // Without a subscription there is no notifier to refresh, so the caller gets a task with an
    // empty action.
    return refreshing([](ProviderContainer &) {});
}

} // namespace tessaron

#include "moc_stocktables.cpp"
