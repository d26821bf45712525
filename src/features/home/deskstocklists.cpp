/*
 * Prepares the rows, columns and titles of the desktop stock tables. DeskStockListSource holds
 * what the tables share: the stock subscription, the fitted layout, the current sort and the row
 * list. The two models derived from it choose which stocks to show in their own recompute(), hand
 * them to setRows() and then emit changed(). A header tap sorts the stocks kept by the last
 * setRows() again, without a new recompute(). The desklists functions supply titles, counts and
 * picks that need no model state.
 */
#include "features/home/deskstocklists.h"

#include "features/desk_market/deskmarketsort.h"
#include "features/home/livemarket.h"
#include "features/home/marketbreadth.h"
#include "kits/desk/deskformat.h"
#include "market/models/rankedstocks.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/sectorfilter.h"
#include "market/notifiers/stocklistproviders.h"
#include "market/notifiers/stocklists.h"
#include "market/notifiers/stockproviders.h"
#include "market/notifiers/topturnovervolumeproviders.h"

#include <qcoroqmltask.h>

#include <algorithm>

namespace tessaron {

namespace desklists {

// The fields that fit are chosen first, and the widths are then worked out for just those fields,
// so the two belong together. With a width of 400 and 30 extra, the fit gets 400 - 28 - 30 = 342,
// while deskStockColumns() takes the full width and the extra apart.
Layout layoutFor(double width, const QList<std::pair<DeskMarketColumn, int>> &pairs, double extraFixed)
{
    Layout layout;
    layout.fields = deskFitMarketColumns(width - 28 - extraFixed, pairs);
    layout.columns = deskStockColumns(layout.fields, width, extraFixed);
    return layout;
}

QVariantList fieldsOf(const Layout &layout)
{
    QVariantList list;
    // The fields go out as plain ints, the same numbers that a Sort keeps as its key.
    for (DeskMarketColumn field : layout.fields)
        list.append(int(field));
    return list;
}

QVariantList widthsOf(const Layout &layout)
{
    QVariantList list;
    for (double width : layout.columns.widths)
        list.append(width);
    return list;
}

// Gainers and losers use the shared StockLists rules; the two amount lists rank by the figure
// their lambda returns. The quantity is turned into a double so that both rank on the same type.
QList<StockModel> topList(TopList list, const QList<StockModel> &stocks)
{
    switch (list) {
    case TopList::gainers: return StockLists::topGainers(stocks);
    case TopList::losers: return StockLists::topLosers(stocks);
    case TopList::turnover: return rankedStocks(stocks, [](const StockModel &s) { return s.totalTradeValue; });
    case TopList::volume: return rankedStocks(stocks, [](const StockModel &s) { return double(s.totalTradeQuantity); });
    }
    return {};
}

QString topListTitle(TopList list, int count)
{
    // Only exactly 1 takes the singular, so an empty list reads "0 gainers".
    const bool one = count == 1;
    const QString noun = list == TopList::gainers ? (one ? QStringLiteral("gainer") : QStringLiteral("gainers"))
        : list == TopList::losers                 ? (one ? QStringLiteral("loser") : QStringLiteral("losers"))
                                                  : (one ? QStringLiteral("stock") : QStringLiteral("stocks"));
    return QString::number(count) + QLatin1Char(' ') + noun;
}

// Decides whether a stock adds to its sector's count in the menu. A change of exactly 0 percent
// counts for neither gainers nor losers, while the amount lists count every stock.
bool countsIn(TopList list, const StockModel &stock)
{
    switch (list) {
    case TopList::gainers: return stock.changePercent > 0;
    case TopList::losers: return stock.changePercent < 0;
    default: return true;
    }
}

QString groupHeadline(int group, int count)
{
    // The order follows the group numbers, and each ending starts with its own space. Group 3 with
    // 2 stocks gives "2 stocks at upper circuit".
    static const char *const endings[] {
        " advanced", " declined", " unchanged", " at upper circuit", " at lower circuit"};
    return QString::number(count) + (count == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"))
        + QString::fromLatin1(endings[changesummary::clampTab(group)]);
}

// Finds the group's leading stock in a single pass instead of sorting the list. It goes by the
// group's own order, whatever column the table is sorted by.
QString firstOfGroup(int group, const QList<StockModel> &rows)
{
    // min_element() on an empty list returns end(), which must not be dereferenced.
    if (rows.isEmpty())
        return {};
    const int g = changesummary::clampTab(group);
    const auto before = [g](const StockModel &a, const StockModel &b) {
        // Group 2 skips the percent and goes by symbol alone. Groups 1 and 4 look for the lowest
        // percent and the others for the highest; with A and B both at 5 in group 0, the symbol
        // decides for A.
        if (g != 2) {
            const int c = StockLists::compareNumbers(a.changePercent, b.changePercent);
            if (c != 0)
                return g == 1 || g == 4 ? c < 0 : c > 0;
        }
        return a.symbol < b.symbol;
    };
    return std::min_element(rows.begin(), rows.end(), before)->symbol;
}

} // namespace desklists

DeskStockListSource::DeskStockListSource(bool ranked, QObject *parent) : MarketPageSource(parent), m_ranked(ranked) { }

DeskStockListSource::~DeskStockListSource() = default;

void DeskStockListSource::setTableWidth(double width)
{
    if (m_tableWidth == width)
        return;
    m_tableWidth = width;
    // The layout is fitted in setRows(), which recompute() reaches, so a new width needs the whole
    // run.
    recompute();
}

void DeskStockListSource::subscribe(ProviderContainer &container)
{
    // The subscription is kept in m_stocks; until it is set, the models' recompute() returns at
    // once.
    m_stocks = container.subscribe(stockProvider);
    follow(m_stocks.get(), &StockNotifier::stateChanged);
}

// Works out two orders over the same stocks: the ranking gives each row its number, and `sort`
// gives the order of the rows. Keeping them apart lets a row ranked 1 stay 1 wherever the sort
// puts it.
QList<DeskStockRow> DeskStockListSource::sortedRows(
    const QList<StockModel> &stocks, const std::optional<Sort> &ranking, const Sort &sort)
{
    QStringList symbols;
    symbols.reserve(stocks.size());
    for (const StockModel &stock : stocks)
        symbols.append(stock.symbol);
    // Builds one key per stock in the list's order, since the keys and symbols are matched by
    // position.
    const auto keysOf = [&](int field) {
        QList<QVariant> keys;
        keys.reserve(stocks.size());
        for (const StockModel &stock : stocks)
            keys.append(deskStockSortKey(stock, DeskMarketColumn(field)));
        return keys;
    };
    // A row's place: in the ranking's order, else in the list's.
    QList<int> places(stocks.size());
    // The result lists stock positions in ranked order. It stays empty without a ranking or with a
    // key below 0, and the list's own order then counts.
    const QList<int> ranked = ranking && ranking->key >= 0
        ? deskMarketOrder(keysOf(ranking->key), symbols, ranking->ascending)
        : QList<int>();
    // Turns the order around, from place to stock into stock to place. With A at 1, B at 3 and C
    // at 2 percent, highest first, ranked is {1, 2, 0} and places becomes {3, 1, 2}.
    for (qsizetype at = 0; at < stocks.size(); ++at)
        places[ranked.isEmpty() ? at : ranked.at(at)] = int(at) + 1;
    QList<QVariant> keys;
    // A key below 0 names the place column, which is no field of a stock, so the keys come from
    // the places just worked out.
    if (sort.key < 0) {
        keys.reserve(stocks.size());
        for (int place : std::as_const(places))
            keys.append(-double(place));
    } else {
        keys = keysOf(sort.key);
    }
    QList<DeskStockRow> rows;
    rows.reserve(stocks.size());
    for (int at : deskMarketOrder(keys, symbols, sort.ascending)) {
        rows.append(DeskStockRow::of(stocks.at(at)));
        // Without a ranking the row keeps the rank that DeskStockRow::of() gave it.
        if (ranking)
            rows.last().rank = places.at(at);
    }
    return rows;
}

void DeskStockListSource::setRows(const QList<StockModel> &stocks, const QString &shownFor)
{
    // The layout is refreshed on each call because the column pairs depend on the chosen list;
    // sortIndex() and tapColumn() read it afterwards.
    m_layout = desklists::layoutFor(m_tableWidth, columnPairs(), extraFixed());
    // Kept so that a header tap can sort the same stocks again.
    m_listed = stocks;
    // A diff would keep a view's survivors where they stood, below an
    // emptied top.
    if (m_rowsFor == shownFor) {
        // The same view as before, such as after a price update, so the rows are updated in place.
        // A different `shownFor` resets them instead.
        m_rows.setRows(sortedRows(stocks, ranking(), m_sort));
    } else {
        m_rowsFor = shownFor;
        m_rows.resetRows(sortedRows(stocks, ranking(), m_sort));
    }
}

int DeskStockListSource::sortIndex() const
{
    // A ranked table has its place column in front, which moves each field one to the right. A
    // field at 2 in the layout gives index 3 there and 2 in a table without ranks.
    const int lead = m_ranked ? 1 : 0;
    if (m_sort.key < 0)
        return m_ranked ? 0 : -1;
    const qsizetype at = m_layout.fields.indexOf(DeskMarketColumn(m_sort.key));
    // -1 means that the sorted column does not fit the present width; the sort stays in force.
    return at >= 0 ? int(at) + lead : -1;
}

void DeskStockListSource::tapColumn(int index)
{
    const int lead = m_ranked ? 1 : 0;
    int key = 0;
    // Index 0 is the place column only in a ranked table; in the other it is the first field. An
    // index beyond the fitted fields changes nothing.
    if (m_ranked && index == 0)
        key = -1;
    else if (index - lead >= 0 && index - lead < m_layout.fields.size())
        key = int(m_layout.fields.at(index - lead));
    else
        return;
    if (key == m_sort.key)
        m_sort.ascending = !m_sort.ascending;
    else
        m_sort = {key, key < 0 || key == int(DeskMarketColumn::symbol)};
    // The stocks, the layout and the view are unchanged, so sorting the kept list is enough.
    m_rows.setRows(sortedRows(m_listed, ranking(), m_sort));
    Q_EMIT changed();
}

QCoro::QmlTask DeskStockListSource::refresh()
{
    return refreshing([](ProviderContainer &container) { container.invalidate(stockProvider); });
}

// True gives the table its leading place column, which shifts the header indexes by one.
DeskTopListModel::DeskTopListModel(QObject *parent) : DeskStockListSource(true, parent)
{
    restartSort();
}

DeskTopListModel::~DeskTopListModel() = default;

void DeskTopListModel::setList(int list)
{
    // An out-of-range number is brought to the nearest end rather than ignored, so 7 becomes 3 and
    // -1 becomes 0.
    const auto chosen = desklists::TopList(std::clamp(list, 0, 3));
    if (chosen == m_list)
        return;
    m_list = chosen;
    // The sort has to be restarted before recompute(), which orders the new rows by it.
    restartSort();
    recompute();
}

QString DeskTopListModel::listTitle() const
{
    switch (m_list) {
    case desklists::TopList::gainers: return QStringLiteral("Top Gainers");
    case desklists::TopList::losers: return QStringLiteral("Top Losers");
    case desklists::TopList::turnover: return QStringLiteral("Turnover Leaders");
    case desklists::TopList::volume: return QStringLiteral("Volume Leaders");
    }
    return {};
}

QList<std::pair<DeskMarketColumn, int>> DeskTopListModel::columnPairs() const
{
    using F = DeskMarketColumn;
    // A list by amount keeps its amount on a narrow table; its change goes
    // with the change in rupees, so that the Stock column keeps the room for a
    // symbol on a phone.
    const bool byChange = m_list == desklists::TopList::gainers || m_list == desklists::TopList::losers;
    // The second number belongs to the fitting in deskFitMarketColumns(), and the columns a list
    // must keep have 0. In the turnover list that is the symbol, LTP and turnover, while change
    // and change percent share 1.
    return {{F::symbol, 0}, {F::ltp, 0}, {F::ch, 1}, {F::chPct, byChange ? 0 : 1}, {F::high, 4}, {F::low, 4},
        {F::turnover, m_list == desklists::TopList::turnover ? 0 : 3},
        {F::volume, m_list == desklists::TopList::volume ? 0 : 2}, {F::range, 5}};
}

DeskStockListSource::Sort DeskTopListModel::startSort() const
{
    const DeskMarketColumn main = m_list == desklists::TopList::turnover ? DeskMarketColumn::turnover
        : m_list == desklists::TopList::volume                           ? DeskMarketColumn::volume
                                                                         : DeskMarketColumn::chPct;
    // Losers alone start ascending, which puts the deepest fall on top.
    return {int(main), m_list == desklists::TopList::losers};
}

void DeskTopListModel::subscribe(ProviderContainer &container)
{
    // Taken first, so that the shared lists follow the stock list ahead of
    // this model: when it recomputes, they are ranked already.
    m_leaders = container.subscribe(topTurnoverVolumeProvider);
    DeskStockListSource::subscribe(container);
    m_availableSectors = container.subscribe(availableSectorsProvider);
    m_filter = container.subscribe(topTradersSectorFilterProvider);
    // The leaders get no follow of their own here: their lists are read when the stock list's
    // change brings on a recompute().
    follow(m_availableSectors.get(), &ComputedSignal::changed);
    follow(m_filter.get(), &SectorFilter::sectorChanged);
}

void DeskTopListModel::recompute()
{
    if (!m_stocks)
        return;
    const StockNotifier::State &state = m_stocks->state();
    m_status = livemarket::statusOf(state);
    const QList<StockModel> all = m_stocks->stocks();
    // Another sector starts a fresh table.
    if (m_filter->sector() != m_sector) {
        m_sector = m_filter->sector();
        restartSort();
    }
    // Turnover and volume are ranked once, for every list that shows them.
    const QList<StockModel> shown = m_list == desklists::TopList::turnover
        ? topturnovervolume::inSector(m_leaders->leaders(LeaderFigure::turnover), m_sector)
        : m_list == desklists::TopList::volume
        ? topturnovervolume::inSector(m_leaders->leaders(LeaderFigure::volume), m_sector)
        : desklists::topList(m_list, StockLists::inSector(all, m_sector));
    m_stockCount = int(all.size());
    // A failed list is no count of nothing: the title stays the list's own.
    const LoadPhase phase = m_stocks->phase();
    m_loading = phase == LoadPhase::loading;
    m_failed = phase == LoadPhase::failed;
    m_title = m_loading || m_failed ? listTitle() : desklists::topListTitle(m_list, int(shown.size()));
    const bool isAll = m_sector.isEmpty() || m_sector == QLatin1String(SectorFilter::All);
    m_caption = isAll ? QString() : deskSectorName(m_sector);

    // The menu's counts run over all stocks, not just the chosen sector, so the other sectors keep
    // their numbers. Stocks without a sector name are left out of the total too, which can make it
    // smaller than m_stockCount.
    QHash<QString, int> counts;
    int total = 0;
    for (const StockModel &stock : all) {
        if (!stock.sectorName.isEmpty() && desklists::countsIn(m_list, stock)) {
            ++counts[stock.sectorName];
            ++total;
        }
    }
    const QStringList names = m_availableSectors->value();
    m_sectors.clear();
    for (const QString &name : names) {
        const bool allEntry = name == QLatin1String(SectorFilter::All);
        m_sectors.append(QVariantMap {{QStringLiteral("value"), name},
            {QStringLiteral("label"), allEntry ? QStringLiteral("All sectors") : deskSectorName(name)},
            {QStringLiteral("count"), allEntry ? total : counts.value(name)}});
    }
    // The menu falls back to All when the chosen sector is not among the names. m_sector itself
    // stays, and the rows are still filtered by it.
    m_shownSector = names.contains(m_sector) ? m_sector : QString::fromLatin1(SectorFilter::All);
    // The list and the sector together identify the view, so a change of either resets the rows
    // while a price update does not.
    setRows(shown, QString::number(int(m_list)) + u'\n' + m_sector);
    Q_EMIT changed();
}

void DeskTopListModel::chooseSector(const QString &sector)
{
    // Does nothing before the subscription or for an empty name. The table follows through
    // sectorChanged, with no direct recompute() here.
    if (m_filter && !sector.isEmpty())
        m_filter->setSector(sector);
}

// False leaves out the place column, so header index 0 is the first field.
DeskChangeSummaryModel::DeskChangeSummaryModel(QObject *parent) : DeskStockListSource(false, parent)
{
    restartSort();
}

DeskChangeSummaryModel::~DeskChangeSummaryModel() = default;

void DeskChangeSummaryModel::setGroup(int group)
{
    const int chosen = changesummary::clampTab(group);
    if (chosen == m_group)
        return;
    m_group = chosen;
    restartSort();
    recompute();
}

QList<std::pair<DeskMarketColumn, int>> DeskChangeSummaryModel::columnPairs() const
{
    using F = DeskMarketColumn;
    return {{F::symbol, 0}, {F::ltp, 0}, {F::ch, 1}, {F::chPct, 0}, {F::high, 3}, {F::low, 3}, {F::pClose, 5},
        {F::volume, 2}, {F::turnover, 4}, {F::range, 6}};
}

DeskStockListSource::Sort DeskChangeSummaryModel::startSort() const
{
    // Unchanged stocks have no useful order by percent, so they start by symbol. The directions
    // match those in firstOfGroup() and should change together with them, so that the leading
    // stock agrees with the table's start order.
    if (m_group == 2)
        return {int(DeskMarketColumn::symbol), true};
    return {int(DeskMarketColumn::chPct), m_group == 1 || m_group == 4};
}

void DeskChangeSummaryModel::recompute()
{
    if (!m_stocks)
        return;
    const StockNotifier::State &state = m_stocks->state();
    m_status = livemarket::statusOf(state);
    const std::optional<QList<StockModel>> data = state.data();
    const LoadPhase phase = m_stocks->phase();
    m_failed = phase == LoadPhase::failed;
    m_loading = phase == LoadPhase::loading;
    const QList<StockModel> all = data.value_or(QList<StockModel>());
    const QList<StockModel> shown = changesummary::stocksOf(m_group, all);
    m_stockCount = int(all.size());
    m_counts.clear();
    // The counts stay empty while loading or after a failure, so that missing data is not shown as
    // groups of 0 stocks.
    if (!m_loading && !m_failed) {
        for (int group = 0; group < changesummary::TabCount; ++group)
            m_counts.append(int(changesummary::stocksOf(group, all).size()));
    }
    // Indexed by m_group, which setGroup() clamps, so the labels must stay in the order of the
    // groups.
    static const char *const labels[] {"Advanced", "Declined", "Unchanged", "Upper circuit", "Lower circuit"};
    m_title = m_loading || m_failed ? QString::fromLatin1(labels[m_group])
                                    : desklists::groupHeadline(m_group, int(shown.size()));
    // Taken from the group's stocks and not from the sorted rows, so a header tap leaves it as it
    // is.
    m_first = desklists::firstOfGroup(m_group, shown);
    // The group alone identifies the view here: switching groups resets the rows, and new prices
    // within one only update them.
    setRows(shown, QString::number(m_group));
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_deskstocklists.cpp"
