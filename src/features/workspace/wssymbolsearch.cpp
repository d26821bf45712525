/*
 * Supplies the rows of a symbol picker and the quote of one symbol from the stock, index and
 * sector notifiers. The free functions match, order and name entries on plain lists; the source
 * object hands them the notifiers' latest data on each call, caches none of it, and passes the
 * notifiers' signals on as its own changed signal. describe() looks among the indices before the
 * stocks, and tick() feeds the price it finds to a chart.
 */
#include "features/workspace/wssymbolsearch.h"

#include "core/di/clockprovider.h"
#include "features/chart/candlechartnotifier.h"
#include "features/home/chartutils.h"
#include "kits/desk/deskformat.h"
#include "market/models/marketasof.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stockproviders.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// The providers stand in the order of the constructor's parameters: stocks, indices, sectors,
// clock.
const auto wsSymbolSourceProvider = construct<WsSymbolSource>("wsSymbolSourceProvider", ProviderLifetime::AutoDispose,
    stockProvider, marketIndicesProvider, sectorsProvider, clockProvider);

QString keyOf(const MarketIndexModel &index)
{
    return indexpick::selectionKey(index);
}

bool isSector(const MarketIndexModel &index)
{
    return index.type.toLower() == QLatin1String("sector");
}

QVariantMap choice(const QString &symbol, const QString &name, double change, bool isIndex)
{
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("name"), name}, {QStringLiteral("change"), change},
        {QStringLiteral("isIndex"), isIndex}};
}

QVariantMap indexChoice(const MarketIndexModel &index)
{
    // A row holds either "item" or, from pickHeader(), "header"; the key present tells the two
    // apart.
    return {{QStringLiteral("item"), choice(keyOf(index), wsIndexName(index), index.perChange, true)}};
}

QVariantMap pickHeader(const QString &label)
{
    return {{QStringLiteral("header"), label}};
}

} // namespace

// nepseIndexIn() is asked with a list of one, so naming rests on the same test that wsFindIndex()
// uses for the market index.
QString wsIndexName(const MarketIndexModel &index)
{
    // The market index is "NEPSE" however it comes keyed or named.
    if (nepseIndexIn({index}))
        return QStringLiteral("NEPSE");
    if (isSector(index))
        return deskSectorName(index.index);
    return index.index;
}

// The result can point into `indices`, so the caller must keep that list alive and unchanged while
// using it. Null means that no index matches.
const MarketIndexModel *wsFindIndex(const QString &symbol, const QList<MarketIndexModel> &indices)
{
    // Keys are matched as the index picker matches them: case and blanks aside.
    // A pane opened on "NEPSE" finds the market index whatever the feed keys it
    // ("NEPSE_INDEX" from its name "NEPSE Index").
    const QString wanted = indexpick::normalisedKey(symbol);
    // When the list holds no market index, the search by key below still runs.
    if (wanted == QLatin1String("NEPSE") || wanted == QLatin1String("NEPSEINDEX")) {
        if (const MarketIndexModel *nepse = nepseIndexIn(indices))
            return nepse;
    }
    const auto it = std::find_if(indices.cbegin(), indices.cend(),
        [&](const MarketIndexModel &index) { return indexpick::normalisedKey(keyOf(index)) == wanted; });
    return it == indices.cend() ? nullptr : &*it;
}

// Stocks whose symbol starts with the query come first, then those that hold it elsewhere in the
// symbol or in either name. A blank query matches nothing.
QList<StockModel> wsMatchStocks(const QList<StockModel> &stocks, const QString &query, int limit)
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty() || limit <= 0)
        return {};
    QList<StockModel> starting;
    QList<StockModel> holding;
    for (const StockModel &stock : stocks) {
        const QString symbol = stock.symbol.toLower();
        if (symbol.startsWith(q))
            starting << stock;
        else if (symbol.contains(q) || stock.companyName.toLower().contains(q)
            || stock.securityName.toLower().contains(q))
            holding << stock;
    }
    // Shorter symbols first, then by alphabet, so an exact match leads: "ab" gives AB, ABC, ABD.
    std::stable_sort(starting.begin(), starting.end(), [](const StockModel &a, const StockModel &b) {
        return a.symbol.size() != b.symbol.size() ? a.symbol.size() < b.symbol.size() : a.symbol < b.symbol;
    });
    // The second group keeps the order of the given list and fills only what the first leaves:
    // with 45 symbols starting with the query and a limit of 40, none of it is shown.
    QList<StockModel> result = starting + holding;
    if (result.size() > limit)
        result.resize(limit);
    return result;
}

QVariantList wsSymbolEntries(const QString &query, const QList<MarketIndexModel> &indices,
    const QList<MarketIndexModel> &sectors, const QList<StockModel> &stocks)
{
    // Sorted once, so that browsing and searching show the indices in the same order.
    const QList<MarketIndexModel> sorted = indexpick::sortedIndices(indices + sectors);
    const QString q = query.trimmed().toLower();
    QVariantList entries;
    // Without a query only indices and sectors are offered, each group under its header; stocks
    // need a query.
    if (q.isEmpty()) {
        QVariantList plain;
        QVariantList sectorRows;
        for (const MarketIndexModel &index : sorted)
            (isSector(index) ? sectorRows : plain) << indexChoice(index);
        // Streaming one QVariantList into another appends its elements, so entries stays a flat
        // run of headers and rows.
        if (!plain.isEmpty())
            entries << pickHeader(QStringLiteral("Indices")) << plain;
        if (!sectorRows.isEmpty())
            entries << pickHeader(QStringLiteral("Sectors")) << sectorRows;
        return entries;
    }
    const QList<StockModel> matching = wsMatchStocks(stocks, q, 40);
    if (!matching.isEmpty()) {
        entries << pickHeader(QStringLiteral("Stocks"));
        for (const StockModel &stock : matching) {
            entries << QVariantMap {{QStringLiteral("item"),
                choice(stock.symbol, stock.companyName.isEmpty() ? stock.securityName : stock.companyName,
                    stock.changePercent, false)}};
        }
    }
    // In a search the sectors share the "Indices" group, which ends at the first eight matches in
    // sorted order.
    QVariantList indexRows;
    for (const MarketIndexModel &index : sorted) {
        if (indexRows.size() == 8)
            break;
        // Either the shown name or the key may match, so a sector is found by both.
        if (wsIndexName(index).toLower().contains(q) || keyOf(index).toLower().contains(q))
            indexRows << indexChoice(index);
    }
    if (!indexRows.isEmpty())
        entries << pickHeader(QStringLiteral("Indices")) << indexRows;
    return entries;
}

// The notifiers and the clock are held by reference and must outlive this object.
WsSymbolSource::WsSymbolSource(StockNotifier &stocks, MarketIndexListStream &indices, MarketIndexListStream &sectors,
    Clock &clock, QObject *parent)
    : QObject(parent), m_stocks(stocks), m_indices(indices), m_sectors(sectors), m_clock(clock)
{
    connect(&m_stocks, &StateNotifier::stateChanged, this, &WsSymbolSource::changed);
    connect(&m_indices, &MarketIndexListStream::published, this, &WsSymbolSource::changed);
    connect(&m_sectors, &MarketIndexListStream::published, this, &WsSymbolSource::changed);
}

QList<MarketIndexModel> WsSymbolSource::listOf(const MarketIndexListStream &stream) const
{
    // Before the first publication there is no latest list, and it reads as an empty one.
    return stream.latest().value_or(QList<MarketIndexModel>());
}

QVariantList WsSymbolSource::entries(const QString &query) const
{
    return wsSymbolEntries(query, listOf(m_indices), listOf(m_sectors), m_stocks.stocks());
}

QVariantMap WsSymbolSource::describe(const QString &symbol) const
{
    // Zero, negative and non-finite figures become an empty QVariant, so QML sees no value instead
    // of a misleading number.
    const auto positive = [](double value) { return value > 0 && std::isfinite(value) ? QVariant(value) : QVariant(); };
    // Kept in a named list because `found` may point into it; a temporary would be gone before the
    // fields are read.
    const QList<MarketIndexModel> all = listOf(m_indices) + listOf(m_sectors);
    if (const MarketIndexModel *found = wsFindIndex(symbol, all)) {
        const MarketIndexModel &index = *found;
        return {{QStringLiteral("title"), wsIndexName(index)}, {QStringLiteral("isIndex"), true},
            {QStringLiteral("settled"), true}, {QStringLiteral("price"), positive(index.currentValue)},
            {QStringLiteral("change"), std::isfinite(index.perChange) ? QVariant(index.perChange) : QVariant()},
            {QStringLiteral("previousClose"), positive(index.previousClose)}};
    }
    // Once the lists are in (or failed), a figure they lack is no value, not a load.
    const bool settled = m_indices.latest().has_value() && !m_stocks.state().isLoading();
    // A symbol found in no list keeps just these three entries, with its own text as the title.
    QVariantMap quote {
        {QStringLiteral("title"), symbol}, {QStringLiteral("isIndex"), false}, {QStringLiteral("settled"), settled}};
    const QList<StockModel> listed = m_stocks.stocks();
    for (const StockModel &stock : listed) {
        // Stocks are compared exactly, case included, unlike the normalised keys of the indices.
        if (stock.symbol != symbol)
            continue;
        const QString name = stock.companyName.isEmpty() ? stock.securityName : stock.companyName;
        if (!name.isEmpty())
            quote.insert(QStringLiteral("tooltip"), name);
        quote.insert(QStringLiteral("price"), positive(stock.ltp));
        if (std::isfinite(stock.changePercent))
            quote.insert(QStringLiteral("change"), stock.changePercent);
        quote.insert(QStringLiteral("previousClose"), positive(stock.previousClose));
        break;
    }
    return quote;
}

void WsSymbolSource::tick(CandleChartNotifier *chart, const QString &symbol, bool marketOpen) const
{
    if (!chart || !marketOpen)
        return;
    // Going through describe() lets index and stock charts tick alike, and a missing or
    // non-positive price ends here instead of drawing a candle down to zero.
    const QVariant price = describe(symbol).value(QStringLiteral("price"));
    if (!price.isValid())
        return;
    // The tick bears the clock's present time, not that of the quote, so a repeated call with an
    // unchanged price still sends a newer tick.
    chart->onLiveTick(LiveTick {price.toDouble(), m_clock.now()});
}

WsSymbolSourceWatch::WsSymbolSourceWatch(QObject *parent) : ProviderWatchOf(wsSymbolSourceProvider, parent) { }

} // namespace tessaron

#include "moc_wssymbolsearch.cpp"
