/*
 * Keeps the quick view's stock in step with two inputs, the chosen symbol and the stock list, and
 * derives its figures, year range and alert prices from it. A change of either input runs
 * findStock(), which copies the match into m_stock. Setters compare first and signal only real
 * changes, so bindings do not rerun for nothing. The free functions hold the rules and need no
 * model. Separately, the symbol is published through the event loop once the component is
 * complete.
 */
#include "features/scanner_kit/deskquickview.h"

#include "core/state/gadgetlist.h"
#include "kits/desk/deskformat.h"

#include <cmath>

namespace tessaron {

// Ignores case and returns the first match. The pointer leads into the caller's list, so it holds
// only while that list is neither changed nor destroyed.
const StockModel *deskQuickStock(const QList<StockModel> &stocks, const QString &symbol)
{
    const QString wanted = symbol.toUpper();
    for (const StockModel &stock : stocks) {
        if (stock.symbol.toUpper() == wanted)
            return &stock;
    }
    return nullptr;
}

// Takes null, so a failed lookup can be passed straight in and gives an empty name.
QString deskQuickName(const StockModel *stock)
{
    if (!stock)
        return {};
    return stock->companyName.isEmpty() ? stock->securityName : stock->companyName;
}

QList<std::pair<QString, QString>> deskQuickKeyFigures(const StockModel &stock)
{
    QList<std::pair<QString, QString>> figures {
        {QStringLiteral("Open"), DeskFormat::price(stock.openPrice)},
        {QStringLiteral("High"), DeskFormat::price(stock.highPrice)},
        {QStringLiteral("Low"), DeskFormat::price(stock.lowPrice)},
        {QStringLiteral("Prev close"), DeskFormat::price(stock.previousClose)},
        {QStringLiteral("Vol"), DeskFormat::whole(double(stock.totalTradeQuantity))},
        {QStringLiteral("Turnover"), DeskFormat::rupees(stock.totalTradeValue)},
    };
    // Without a trade count the row is left out instead of showing a made-up 0; a known count of 0
    // is still listed.
    if (stock.totalTrades)
        figures.append({QStringLiteral("Trades"), DeskFormat::whole(double(*stock.totalTrades))});
    return figures;
}

std::optional<std::pair<double, double>> deskQuickRange(const StockModel &stock)
{
    // Written as "not greater" so that equal ends and NaN are refused too: a range returned from
    // here has a width above 0 to divide by.
    if (!stock.fiftyTwoWeekLow || !stock.fiftyTwoWeekHigh || !(*stock.fiftyTwoWeekHigh > *stock.fiftyTwoWeekLow))
        return std::nullopt;
    return std::pair {*stock.fiftyTwoWeekLow, *stock.fiftyTwoWeekHigh};
}

// One suggestion, 5% above the price: 333.33 gives 349.9965, which is offered as 350. Zero,
// negative and NaN prices give none.
QList<double> deskAlertSuggestions(double price)
{
    if (!(price > 0))
        return {};
    // Read back from its two-decimal text, as the sheet would read it typed.
    return {QString::number(price * 1.05, 'f', 2).toDouble()};
}

StockModel deskAlertStock(const QString &name, const QString &symbol, double price)
{
    StockModel stock;
    stock.symbol = symbol;
    // The symbol stands in for a missing name, so the sheet has something to show.
    stock.securityName = name.isEmpty() ? symbol : name;
    stock.ltp = price;
    return stock;
}

QStringList deskQuickTimeframes()
{
    return {QStringLiteral("1D"), QStringLiteral("1M"), QStringLiteral("3M"), QStringLiteral("1Y")};
}

// An unknown timeframe falls back to the first one offered, "1D".
QString deskQuickSelectedTimeframe(const QString &timeframe)
{
    const QStringList offered = deskQuickTimeframes();
    return offered.contains(timeframe) ? timeframe : offered.first();
}

DeskQuickViewModel::DeskQuickViewModel(QObject *parent) : QObject(parent) { }

DeskQuickViewModel::~DeskQuickViewModel() = default;

void DeskQuickViewModel::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    // Read before the symbol changes, since the answer is compared with the one for the new
    // symbol; read later, both would be the same and the change would go unsignalled.
    const bool wasWatchlisted = watchlisted();
    m_symbol = symbol;
    emit symbolChanged();
    findStock();
    if (watchlisted() != wasWatchlisted)
        emit watchlistedChanged();
    // Symbols set while QML is still building the item wait for componentComplete(), which
    // schedules the first publish.
    if (m_complete)
        schedulePublish();
}

void DeskQuickViewModel::setStocks(GadgetListModel *stocks)
{
    if (m_stockRows.setModel(stocks))
        emit stocksChanged();
}

// The lookup runs on every new list, even for an unchanged symbol, because the stock's prices may
// have moved.
void DeskQuickViewModel::setStockList(QList<StockModel> stocks)
{
    m_stocks = std::move(stocks);
    findStock();
}

void DeskQuickViewModel::findStock()
{
    const StockModel *match = deskQuickStock(m_stocks, m_symbol);
    // Copied out of the list, so m_stock stays valid when m_stocks is replaced. The comparison
    // covers the whole stock, so a refresh with equal data emits nothing.
    std::optional<StockModel> next = match ? std::optional(*match) : std::nullopt;
    if (next == m_stock)
        return;
    m_stock = std::move(next);
    emit stockChanged();
}

void DeskQuickViewModel::setSavedSymbols(const QStringList &symbols)
{
    if (symbols == m_savedSymbols)
        return;
    const bool was = watchlisted();
    m_savedSymbols = symbols;
    emit savedSymbolsChanged();
    if (watchlisted() != was)
        emit watchlistedChanged();
}

void DeskQuickViewModel::setMarketStatus(const QString &status)
{
    if (status == m_marketStatus)
        return;
    m_marketStatus = status;
    emit marketStatusChanged();
}

void DeskQuickViewModel::setTimeframe(const QString &timeframe)
{
    // Settled before the comparison, so an unknown timeframe emits nothing while "1D" is already
    // selected.
    const QString selected = deskQuickSelectedTimeframe(timeframe);
    if (selected == m_timeframe)
        return;
    m_timeframe = selected;
    emit timeframeChanged();
}

QVariantList DeskQuickViewModel::keyFigures() const
{
    QVariantList pairs;
    if (!m_stock)
        return pairs;
    for (const auto &[label, value] : deskQuickKeyFigures(*m_stock))
        pairs.append(QVariant(QVariantList {label, value}));
    return pairs;
}

// Both ends read 0 when there is no stock or no usable range, so equal ends tell QML that there is
// nothing to draw.
double DeskQuickViewModel::rangeLow() const
{
    const auto range = m_stock ? deskQuickRange(*m_stock) : std::nullopt;
    return range ? range->first : 0;
}

double DeskQuickViewModel::rangeHigh() const
{
    const auto range = m_stock ? deskQuickRange(*m_stock) : std::nullopt;
    return range ? range->second : 0;
}

QVariantList DeskQuickViewModel::alertSuggestions() const
{
    QVariantList prices;
    for (double price : deskAlertSuggestions(ltp()))
        prices.append(price);
    return prices;
}

void DeskQuickViewModel::componentComplete()
{
    m_complete = true;
    schedulePublish();
}

void DeskQuickViewModel::schedulePublish()
{
    // After the frame that shows the symbol, the symbol of that moment (so
    // changes within one frame publish once); a model gone by then says
    // nothing, and no symbol is nothing to follow.
    if (m_publishPending)
        return;
    m_publishPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so a handler that changes the symbol can schedule another
            // publish.
            m_publishPending = false;
            if (!m_symbol.isEmpty())
                emit published(m_symbol);
        },
        Qt::QueuedConnection);
}

} // namespace tessaron

#include "moc_deskquickview.cpp"
