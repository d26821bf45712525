/*
 * Keeps the state of the desktop heatmap page and derives what it shows from the stock list,
 * scope, sector, selection and width. Setters and the notifier's signal change the stored inputs,
 * then rebuild() runs the pure function deskheatmap::view() over all of them and replaces m_view
 * whole. The getters mostly read m_view, so an input changed without rebuild() would leave the
 * page stale. The chosen sector and selection are kept even when the current list lacks them, and
 * take effect again once it has them.
 */
#include "features/market_heatmap/deskmarketheatmap.h"

#include "core/di/providerwatch.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stocknotifier.h"
#include "market/notifiers/stockproviders.h"

#include <QQmlEngine>

#include <algorithm>

namespace tessaron {

namespace deskheatmap {

bool quickViewOn(double pageWidth)
{
    // The subtracted widths add up to 670, so a page of 1490 leaves exactly 820 and passes, while
    // 1489 leaves 819 and does not.
    return pageWidth >= 1180 && pageWidth - 264 - 5 - 360 - 1 - 40 >= 820;
}

View view(const Inputs &inputs)
{
    View out;
    // A list that is present wins over the failed flag, and without a list the flag separates an
    // error from waiting.
    out.loading = !inputs.stocks && !inputs.failed;
    if (inputs.stocks)
        out.groups = MarketHeatmap::build(*inputs.stocks, heatmapScopeLimit(inputs.scope));
    // The filter takes effect only if a group of this scope has that sector. Otherwise
    // effectiveSector stays empty and the next loop shows all groups instead of an empty page.
    for (const HeatmapGroup &group : std::as_const(out.groups)) {
        if (!inputs.sector.isEmpty() && group.sector == inputs.sector)
            out.effectiveSector = inputs.sector;
    }
    for (const HeatmapGroup &group : std::as_const(out.groups)) {
        if (out.effectiveSector.isEmpty() || group.sector == out.effectiveSector) {
            out.visible.append(group);
            out.tileCount += int(group.tiles.size());
        }
    }
    // With nothing visible, breadth stays unset, so hasBreadth() is false and turnoverText() gives
    // the placeholder.
    if (!out.visible.isEmpty())
        out.breadth = HeatmapBreadth::of(out.visible);

    bool selectedShown = false;
    for (const HeatmapGroup &group : std::as_const(out.visible)) {
        for (const HeatmapTile &tile : group.tiles)
            selectedShown = selectedShown || (!inputs.selected.isEmpty() && tile.symbol == inputs.selected);
    }
    // A selection hidden by the scope or sector is not shown. With the quick view on, the first
    // tile stands in, which is the largest turnover of the largest group because build() sorts
    // both. first() is valid here since build() makes no group without a tile.
    if (selectedShown)
        out.current = inputs.selected;
    else if (inputs.quickView && out.tileCount > 0)
        out.current = out.visible.first().tiles.first().symbol;

    out.title = out.loading
        ? QStringLiteral("Stocks")
        : QString::number(out.tileCount) + (out.tileCount == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"));
    return out;
}

QString headerToggle(const QString &effective, const QString &clicked)
{
    return clicked == effective ? QString() : clicked;
}

} // namespace deskheatmap

DeskMarketHeatmapModel::DeskMarketHeatmapModel(QObject *parent) : QObject(parent)
{
    // Fills m_view before any source is set, so the page starts as loading with the title
    // "Stocks".
    rebuild();
}

// Defined here because the header only forward-declares StockModel, and destroying the stored list
// needs the full type.
DeskMarketHeatmapModel::~DeskMarketHeatmapModel() = default;

StockNotifier *DeskMarketHeatmapModel::stocks() const
{
    // The cast holds because setStocks() is the only writer of m_source. QPointer turns null once
    // the notifier is destroyed, and so does this result.
    return static_cast<StockNotifier *>(m_source.data());
}

void DeskMarketHeatmapModel::setStocks(StockNotifier *stocks)
{
    if (m_source.data() == stocks)
        return;
    // The old link must go first, or the former notifier would go on triggering readStocks().
    disconnect(m_sourceLink);
    m_source = stocks;
    if (stocks)
        m_sourceLink = connect(stocks, &StateNotifier::stateChanged, this, &DeskMarketHeatmapModel::readStocks);
    // Reads at once, so the page does not wait for the next stateChanged. This also emits
    // changed() for the stocks property.
    readStocks();
}

void DeskMarketHeatmapModel::readStocks()
{
    const StockNotifier *notifier = stocks();
    if (!notifier) {
        show(std::nullopt, false);
        return;
    }
    const StockNotifier::State &state = notifier->state();
    const bool failed = state.when([] { return false; }, [] { return false; },
        [](const QList<StockModel> &) { return false; }, [](const ApiError &) { return true; });
    show(state.data(), failed);
}

void DeskMarketHeatmapModel::show(std::optional<QList<StockModel>> stocks, bool failed)
{
    m_stocks = std::move(stocks);
    m_failed = failed;
    // The positions belong to one particular list, so the index is emptied and refilled with each
    // new one. If a symbol occurs twice, the later row wins.
    m_quoteAt.clear();
    if (m_stocks) {
        for (qsizetype i = 0; i < m_stocks->size(); ++i)
            m_quoteAt.insert(m_stocks->at(i).symbol, i);
    }
    rebuild();
}

void DeskMarketHeatmapModel::setScopeIndex(int index)
{
    // Out-of-range indexes are pulled in: with five scopes, 7 becomes 4 and -1 becomes 0. The cast
    // needs the enum's values to follow the order of heatmapScopes(), which also orders the
    // labels.
    const auto scope = HeatmapScope(std::clamp(index, 0, int(heatmapScopes().size()) - 1));
    if (scope == m_scope)
        return;
    m_scope = scope;
    rebuild();
}

QStringList DeskMarketHeatmapModel::scopeLabels()
{
    QStringList labels;
    for (HeatmapScope scope : heatmapScopes())
        labels.append(heatmapScopeLabel(scope));
    return labels;
}

void DeskMarketHeatmapModel::setSector(const QString &sector)
{
    if (sector == m_sector)
        return;
    m_sector = sector;
    rebuild();
}

void DeskMarketHeatmapModel::setSelected(const QString &symbol)
{
    if (symbol == m_selected)
        return;
    m_selected = symbol;
    rebuild();
}

void DeskMarketHeatmapModel::setPageWidth(double width)
{
    if (width == m_pageWidth)
        return;
    m_pageWidth = width;
    // Must be updated before rebuild(), which passes it on to view().
    m_quickView = deskheatmap::quickViewOn(width);
    rebuild();
}

void DeskMarketHeatmapModel::toggleSector(const QString &label)
{
    // Compares with the sector in effect, not the stored one, so the click answers what the user
    // sees.
    setSector(deskheatmap::headerToggle(m_view.effectiveSector, label));
}

QString DeskMarketHeatmapModel::turnoverText() const
{
    return m_view.breadth ? DeskFormat::rupees(m_view.breadth->turnover) : DeskFormat::placeholder;
}

QVariantList DeskMarketHeatmapModel::sectorOptions() const
{
    QVariantList options;
    // The options come from all groups, not the visible ones, so the other sectors and their
    // counts remain while a filter is on.
    if (m_view.groups.isEmpty())
        return options;
    int total = 0;
    for (const HeatmapGroup &group : m_view.groups)
        total += int(group.tiles.size());
    options.append(QVariantMap {{QStringLiteral("value"), QString()},
        {QStringLiteral("label"), QStringLiteral("All sectors")}, {QStringLiteral("count"), total}});
    for (const HeatmapGroup &group : m_view.groups) {
        options.append(QVariantMap {{QStringLiteral("value"), group.sector}, {QStringLiteral("label"), group.sector},
            {QStringLiteral("count"), int(group.tiles.size())},
            {QStringLiteral("color"), HeatmapColors::forPercent(group.percent())}});
    }
    return options;
}

QVariantMap DeskMarketHeatmapModel::quote(const QString &symbol) const
{
    // Searches the whole list, so stocks outside the scope or sector are found too.
    const auto at = m_quoteAt.constFind(symbol);
    if (!m_stocks || at == m_quoteAt.constEnd())
        return {};
    const StockModel &stock = m_stocks->at(*at);
    const QString name = stock.companyName.trimmed().isEmpty() ? stock.securityName : stock.companyName;
    return {{QStringLiteral("name"), name}, {QStringLiteral("ltp"), DeskFormat::price(stock.ltp)},
        {QStringLiteral("change"), DeskFormat::signedNumber(stock.change)}};
}

void DeskMarketHeatmapModel::retry()
{
    // With a container the provider is invalidated; without one the notifier, if set, is refreshed
    // directly.
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        container->invalidate(stockProvider);
    else if (StockNotifier *notifier = stocks())
        notifier->refresh();
}

void DeskMarketHeatmapModel::rebuild()
{
    // groupsChanged() fires only when the visible groups differ, so a new selection alone does not
    // cause it. m_view is replaced before either signal, so handlers read the new state.
    const QList<HeatmapGroup> before = m_view.visible;
    m_view = deskheatmap::view({m_stocks, m_failed, m_scope, m_sector, m_selected, m_quickView});
    Q_EMIT changed();
    if (m_view.visible != before)
        Q_EMIT groupsChanged();
}

} // namespace tessaron

#include "moc_deskmarketheatmap.cpp"
