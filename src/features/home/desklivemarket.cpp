/*
 * Builds the desktop stock table: which columns fit, which sort applies, which rows pass the
 * search, and the sector counts and breadth beside them. The functions in `desklive` are pure
 * decisions on the sort state and the stock list, and the model feeds them from its provider
 * subscriptions. Ordering has two sources: the shared sort, already applied to the incoming live
 * list, and the page's own sort, which re-sorts that list when set. Changes end in recompute(),
 * which redoes only the parts whose inputs moved, while a new table width redoes the layout alone.
 */
#include "features/home/desklivemarket.h"

#include "features/desk_market/deskmarketsort.h"
#include "features/home/livemarket.h"
#include "features/home/marketbreadth.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/sectorfilter.h"
#include "market/notifiers/stocklistproviders.h"
#include "market/notifiers/stockproviders.h"

#include <qcoroqmltask.h>

#include <tuple>

namespace tessaron {

namespace desklive {

// shownSort and headerTap both read this table, so giving a column a shared value hands its
// ordering from the page to the shared sort. Two columns must not carry the same shared value,
// because shownSort marks the first it finds.
const QList<Column> &columns()
{
    using F = DeskMarketColumn;
    static const QList<Column> all {
        {F::symbol, 0, SortColumn::symbol},
        {F::ltp, 0, SortColumn::ltp},
        {F::ch, 1, SortColumn::ch},
        {F::chPct, 0, SortColumn::chPercent},
        {F::open, 5, std::nullopt},
        {F::high, 3, SortColumn::high},
        {F::low, 3, SortColumn::low},
        {F::pClose, 7, SortColumn::pClose},
        {F::volume, 2, std::nullopt},
        {F::turnover, 4, std::nullopt},
        {F::trades, 6, std::nullopt},
        {F::range, 8, std::nullopt},
    };
    return all;
}

namespace {

// A field that is not in the table gives the same empty result as one the page sorts itself.
std::optional<SortColumn> sharedOf(DeskMarketColumn field)
{
    for (const Column &column : columns()) {
        if (column.field == field)
            return column.shared;
    }
    return std::nullopt;
}

} // namespace

// An own sort hides the shared one without changing it.
Shown shownSort(const OwnSort &own, const LiveNepseSortState &shared)
{
    if (own.field)
        return {*own.field, own.ascending};
    for (const Column &column : columns()) {
        if (column.shared == shared.column)
            return {column.field, shared.isAscending()};
    }
    // No column carries the shared sort's column, so the mark goes to the percent change.
    return {DeskMarketColumn::chPct, shared.isAscending()};
}

// With no own sort, a tap on volume sorts by it descending and a second tap turns it ascending. A
// tap on ltp then clears the own sort; the shared sort is tapped too, unless it is already on ltp.
Tap headerTap(const OwnSort &own, const LiveNepseSortState &shared, DeskMarketColumn field)
{
    const std::optional<SortColumn> column = sharedOf(field);
    if (!column) {
        if (own.field == field)
            return {{field, !own.ascending}, std::nullopt};
        return {{field, false}, std::nullopt};
    }
    // Leaving an own sort by the column the shared sort already uses returns
    // to the shared sort as it was.
    if (own.field && *column == shared.column)
        return {{}, std::nullopt};
    return {{}, column};
}

// Sorting comes before the search, which only drops rows and so keeps their order. Without an own
// field the incoming order stands.
QList<StockModel> rows(const QList<StockModel> &ordered, const OwnSort &own, const QString &query)
{
    QList<StockModel> result;
    if (own.field) {
        QList<QVariant> keys;
        QStringList symbols;
        keys.reserve(ordered.size());
        symbols.reserve(ordered.size());
        // A stock without trades or a 52-week range sorts as -1: first when ascending.
        const bool missingIsLowest = *own.field == DeskMarketColumn::trades || *own.field == DeskMarketColumn::range;
        for (const StockModel &stock : ordered) {
            const QVariant key = deskStockSortKey(stock, *own.field);
            keys.append(key.isNull() && missingIsLowest ? QVariant(-1.0) : key);
            symbols.append(stock.symbol);
        }
        // The result holds positions in `ordered`, so keys and symbols must have exactly one entry
        // per stock, in the same order.
        const QList<int> order = deskMarketOrder(keys, symbols, own.ascending);
        result.reserve(order.size());
        for (int at : order)
            result.append(ordered.at(at));
    } else {
        result = ordered;
    }
    // A query of blanks alone filters nothing.
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty())
        return result;
    QList<StockModel> kept;
    // `result` may still share its data with `ordered`; iterating it as const avoids a needless
    // deep copy.
    for (const StockModel &stock : std::as_const(result)) {
        if (stock.symbol.toLower().contains(needle) || stock.companyName.toLower().contains(needle)
            || stock.securityName.toLower().contains(needle))
            kept.append(stock);
    }
    return kept;
}

// Loading wins over any count, and zero takes the plural.
QString title(bool loading, int count)
{
    if (loading)
        return QStringLiteral("Stocks");
    return DeskFormat::whole(double(count)) + (count == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"));
}

} // namespace desklive

DeskLiveMarketModel::DeskLiveMarketModel(QObject *parent) : MarketPageSource(parent)
{
    // Each snapshot re-sorts the rows a little: its rows move, never reset.
    m_rows.setLiveOrder(true);
}

DeskLiveMarketModel::~DeskLiveMarketModel() = default;

void DeskLiveMarketModel::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    recompute();
}

void DeskLiveMarketModel::setTableWidth(double width)
{
    // Before subscribe() the width is only stored, and the first recompute lays the columns out
    // with it.
    if (m_tableWidth == width)
        return;
    m_tableWidth = width;
    // Only the columns follow the width: the rows stay, so a pane's divider
    // drag redraws the table without building its 300 rows again.
    if (!m_stocks)
        return;
    relayout();
    Q_EMIT changed();
}

QVariantList DeskLiveMarketModel::fields() const
{
    QVariantList list;
    for (DeskMarketColumn field : m_fields)
        list.append(int(field));
    return list;
}

QVariantList DeskLiveMarketModel::widths() const
{
    QVariantList list;
    for (double width : m_layout.widths)
        list.append(width);
    return list;
}

void DeskLiveMarketModel::subscribe(ProviderContainer &container)
{
    m_stocks = container.subscribe(stockProvider);
    m_liveStocks = container.subscribe(liveNepseStocksProvider);
    m_availableSectors = container.subscribe(availableSectorsProvider);
    m_sortNotifier = container.subscribe(liveNepseSortProvider);
    m_filter = container.subscribe(sectorFilterProvider);
    // All five subscriptions are held before any is followed, because recompute() checks only
    // m_stocks and then reads the others as well.
    follow(m_stocks.get(), &StockNotifier::stateChanged);
    follow(m_liveStocks.get(), &ComputedSignal::changed);
    follow(m_availableSectors.get(), &ComputedSignal::changed);
    follow(m_sortNotifier.get(), &LiveNepseSort::stateChanged);
    follow(m_filter.get(), &SectorFilter::sectorChanged);
}

// The order matters: the fitted fields decide the widths, and the sort index is a position among
// those fields. When the sorted column does not fit, the index is -1 but the rows stay sorted by
// it.
void DeskLiveMarketModel::relayout()
{
    QList<std::pair<DeskMarketColumn, int>> pairs;
    for (const desklive::Column &column : desklive::columns())
        pairs.append({column.field, column.priority});
    m_fields = deskFitMarketColumns(m_tableWidth, pairs);
    m_layout = deskStockColumns(m_fields, m_tableWidth);
    const desklive::Shown shown = desklive::shownSort(m_own, m_sortNotifier->state());
    m_sortIndex = int(m_fields.indexOf(shown.field));
    m_sortAscending = shown.ascending;
}

void DeskLiveMarketModel::recompute()
{
    if (!m_stocks)
        return;
    // What the page shows besides the rows, to tell whether a snapshot changed it.
    const auto shown = [this] {
        return std::make_tuple(m_status, m_fields, m_layout.widths, m_layout.wide, m_sortIndex, m_sortAscending,
            m_title, m_caption, m_stockCount, m_sectors, m_shownSector);
    };
    // Taken before anything is reassigned, as the comparison at the end decides whether changed()
    // is emitted.
    const auto before = shown();
    const QList<int> breadthBefore = m_breadth;
    const StockNotifier::State &state = m_stocks->state();
    m_status = livemarket::statusOf(state);
    relayout();

    const QList<StockModel> &ordered = m_liveStocks->value();
    const QString &sector = m_filter->sector();
    // isSharedWith compares buffers, not contents, so the test is cheap however long the list is.
    // Holding a copy in m_rowsFrom keeps the old buffer alive, so a new list cannot turn up at the
    // same address and pass for the old one.
    if (!ordered.isSharedWith(m_rowsFrom) || m_own != m_rowsOwn || m_query != m_rowsQuery || sector != m_rowsSector) {
        // Another search or sector is a new list: a diff would keep a view's
        // survivors where they stood, below an emptied top. A snapshot of the
        // same choice (live prices) is diffed, so the view stays where it was.
        const bool anew = m_query != m_rowsQuery || sector != m_rowsSector;
        m_rowsFrom = ordered;
        m_rowsOwn = m_own;
        m_rowsQuery = m_query;
        m_rowsSector = sector;
        const QList<StockModel> stocks = desklive::rows(ordered, m_own, m_query);
        QList<DeskStockRow> rows;
        rows.reserve(stocks.size());
        for (const StockModel &stock : stocks)
            rows.append(DeskStockRow::of(stock));
        // A change of the own sort alone also goes through setRows, so the rows move instead of
        // being reset.
        if (anew)
            m_rows.resetRows(std::move(rows));
        else
            m_rows.setRows(std::move(rows));
        m_rowCount = int(stocks.size());
    }
    // Must follow the rows, whose count after sector and search it shows. The "initial" status
    // counts as loading, so no count appears before there are stocks.
    m_title = desklive::title(state.isLoading() || m_status == QLatin1String("initial"), m_rowCount);

    const QString &chosen = m_filter->sector();
    const bool all = chosen.isEmpty() || chosen == QLatin1String(SectorFilter::All);
    m_caption = all ? QString() : deskSectorName(chosen);

    const QList<StockModel> everyStock = m_stocks->stocks();
    const QStringList names = m_availableSectors->value();
    // Breadth and counts cover all stocks, not the rows shown, so typing a query or changing the
    // sort skips this block. The chosen sector is among the inputs only because m_shownSector
    // depends on it.
    if (!everyStock.isSharedWith(m_countedFrom) || !names.isSharedWith(m_sectorsFrom) || chosen != m_sectorsChosen) {
        m_countedFrom = everyStock;
        m_sectorsFrom = names;
        m_sectorsChosen = chosen;
        const MarketBreadth breadth = MarketBreadth::of(everyStock);
        // The breadth's readers go by position, so this order is part of the property.
        m_breadth
            = {breadth.advanced, breadth.declined, breadth.unchanged, breadth.positiveCircuit, breadth.negativeCircuit};
        m_stockCount = int(everyStock.size());
        m_sectors.clear();
        for (const QString &name : names) {
            const bool isAll = name == QLatin1String(SectorFilter::All);
            int count = 0;
            if (isAll) {
                count = int(everyStock.size());
            } else {
                // One pass over all stocks for each sector name, matched exactly; the check above
                // keeps this from running on every signal.
                for (const StockModel &stock : everyStock)
                    count += stock.sectorName == name ? 1 : 0;
            }
            m_sectors.append(QVariantMap {{QStringLiteral("value"), name},
                {QStringLiteral("label"), isAll ? QStringLiteral("All sectors") : deskSectorName(name)},
                {QStringLiteral("count"), count > 0 ? QVariant(count) : QVariant()}});
        }
        // A chosen sector missing from the list is shown as "All", while the filter itself keeps
        // its value.
        m_shownSector = names.contains(chosen) ? chosen : QString::fromLatin1(SectorFilter::All);
    }
    // A snapshot that moves prices only reaches the rows: the header, the
    // columns and the side pane are not bound again.
    if (shown() != before)
        Q_EMIT changed();
    // Compared apart from the tuple, so a move in breadth alone does not emit changed().
    if (m_breadth != breadthBefore)
        Q_EMIT breadthChanged();
}

// `index` counts the columns that fit now, not those of desklive::columns().
void DeskLiveMarketModel::tapColumn(int index)
{
    if (!m_sortNotifier || index < 0 || index >= m_fields.size())
        return;
    const auto [own, sharedTap] = desklive::headerTap(m_own, m_sortNotifier->state(), m_fields.at(index));
    // Set before the shared sort is tapped, since the recompute that tap sets off reads m_own.
    m_own = own;
    if (sharedTap)
        m_sortNotifier->tapColumn(*sharedTap); // recomputes through its signal
    else
        recompute();
}

// An empty name is ignored; going back to the whole market takes SectorFilter::All. The rows
// follow through the filter's signal, so nothing is recomputed here.
void DeskLiveMarketModel::chooseSector(const QString &sector)
{
    if (m_filter && !sector.isEmpty())
        m_filter->setSector(sector);
}

// Only the stock provider is invalidated; the page's query and own sort stay as they are.
QCoro::QmlTask DeskLiveMarketModel::refresh()
{
    return refreshing([](ProviderContainer &container) { container.invalidate(stockProvider); });
}

} // namespace tessaron

#include "moc_desklivemarket.cpp"
