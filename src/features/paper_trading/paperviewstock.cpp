/*
 * Resolves the stock an order is about to a live quote, and lays out the market depth as rows for
 * QML. The notifier, the picked stock and the symbol are the inputs; the getters work their
 * answers out afresh from them, so nothing derived is cached. A change of an input and the
 * notifier's stateChanged both emit changed(), on which QML reads the getters again.
 */
#include "features/paper_trading/paperviewstock.h"

#include "core/base/decimal.h"
#include "features/stock_detail/marketdepth.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stocknotifier.h"

namespace tessaron {

PaperViewStock::PaperViewStock(QObject *parent) : QObject(parent) { }

PaperViewStock::~PaperViewStock() = default;

void PaperViewStock::setStocks(StockNotifier *stocks)
{
    if (m_stocks == stocks)
        return;
    // Without this a replaced notifier would go on raising changed() for a list no longer shown.
    disconnect(m_connection);
    m_stocks = stocks;
    if (stocks)
        m_connection = connect(stocks, &StateNotifier::stateChanged, this, &PaperViewStock::changed);
    Q_EMIT stocksChanged();
    Q_EMIT changed();
}

QVariant PaperViewStock::picked() const
{
    return m_picked;
}

void PaperViewStock::setPicked(const QVariant &picked)
{
    // Anything that can't become a StockModel, such as null from QML, is kept as an invalid
    // QVariant, so isValid() alone tells whether a stock is picked.
    m_picked = picked.canConvert<StockModel>() ? picked : QVariant();
    Q_EMIT pickedChanged();
    Q_EMIT changed();
}

void PaperViewStock::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    Q_EMIT pickedChanged();
    Q_EMIT changed();
}

bool PaperViewStock::listReady() const
{
    return m_stocks && m_stocks->state().successData();
}

QString PaperViewStock::lookupSymbol() const
{
    // A picked stock wins over the symbol: picked AAA with symbol BBB looks up AAA.
    return m_picked.isValid() ? m_picked.value<StockModel>().symbol : m_symbol;
}

// Finds the first entry whose symbol matches exactly, case included. The pointer is into the list,
// not a copy, so callers use it at once and don't keep it.
const StockModel *PaperViewStock::listedStock() const
{
    if (!listReady())
        return nullptr;
    const QString symbol = lookupSymbol();
    if (symbol.isEmpty())
        return nullptr;
    for (const StockModel &stock : *m_stocks->state().successData())
        if (stock.symbol == symbol)
            return &stock;
    return nullptr;
}

const StockModel *PaperViewStock::shown() const
{
    // The live entry goes first; the picked copy, whose price may be older, serves only while the
    // list can't supply the symbol.
    if (const StockModel *live = listedStock())
        return live;
    return m_picked.isValid() ? static_cast<const StockModel *>(m_picked.constData()) : nullptr;
}

QVariant PaperViewStock::stock() const
{
    const StockModel *stock = shown();
    return stock ? QVariant::fromValue(*stock) : QVariant();
}

bool PaperViewStock::listed() const
{
    return listedStock() != nullptr;
}

double PaperViewStock::listedLtp() const
{
    const StockModel *stock = listedStock();
    // -1 marks an unlisted stock, so a listed price of 0 stays distinct from it.
    return stock ? stock->ltp : -1;
}

QVariant PaperViewStock::avg120Day() const
{
    const StockModel *stock = shown();
    return stock && stock->avg120Day ? QVariant(*stock->avg120Day) : QVariant();
}

QVariant PaperViewStock::totalTrades() const
{
    const StockModel *stock = shown();
    return stock && stock->totalTrades ? QVariant(*stock->totalTrades) : QVariant();
}

QVariantList PaperViewStock::search(const QString &query, int limit) const
{
    QVariantList found;
    if (query.isEmpty() || !listReady())
        return found;
    const QString wanted = query.toUpper();
    for (const StockModel &stock : *m_stocks->state().successData()) {
        // Tested before the match, so a limit of 0 or below gives no stocks.
        if (found.size() >= limit)
            break;
        if (stock.symbol.toUpper().contains(wanted) || stock.companyName.toUpper().contains(wanted))
            found.append(QVariant::fromValue(stock));
    }
    return found;
}

QVariantList PaperViewDepth::rows(MarketDepthNotifier *depth) const
{
    const auto price = [](double value) {
        const auto decimal = Decimal::fromDouble(value);
        return decimal ? decimal->toFixed(1) : QString();
    };
    QVariantList rows;
    // Each side is checked by itself: with 3 buy and 5 sell levels, the rows at i = 3 and 4 carry
    // sell keys only. A null depth still gives ShownLevels rows, each an empty map.
    for (int i = 0; i < MarketDepthNotifier::ShownLevels; ++i) {
        QVariantMap row;
        const MarketDepth *book = depth ? &depth->state().marketDepth : nullptr;
        if (book && i < book->buyMarketDepthList.size()) {
            const DepthOrder &level = book->buyMarketDepthList.at(i);
            row.insert(QStringLiteral("buyOrders"), QString::number(level.orderCount));
            row.insert(QStringLiteral("buyQuantity"), QString::number(level.quantity));
            row.insert(QStringLiteral("buyPrice"), price(level.orderBookOrderPrice));
        }
        if (book && i < book->sellMarketDepthList.size()) {
            const DepthOrder &level = book->sellMarketDepthList.at(i);
            row.insert(QStringLiteral("sellOrders"), QString::number(level.orderCount));
            row.insert(QStringLiteral("sellQuantity"), QString::number(level.quantity));
            row.insert(QStringLiteral("sellPrice"), price(level.orderBookOrderPrice));
        }
        rows.append(row);
    }
    return rows;
}

} // namespace tessaron

#include "moc_paperviewstock.cpp"
