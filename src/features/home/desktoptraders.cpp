/*
 * Turns the shared ranking for one list type, period and sector into sorted rows, fitted columns,
 * a status and a caption. Most paths end in recompute(), which checks whether the ranking's value
 * answers the present choice and rebuilds that state before emitting changed(). It does nothing
 * until a ranking is subscribed. Period and sector live in shared notifiers, while list type,
 * width and sort belong to the model. A header tap only re-sorts the kept stocks.
 */
#include "features/home/desktoptraders.h"

#include "kits/desk/deskformat.h"
#include "market/models/rankingentry.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/rankingsproviders.h"
#include "market/notifiers/stockproviders.h"

#include <algorithm>

namespace tessaron {

namespace desktraders {

// The list's own column, ltp and chPct show at any width; other fields join only if at least 150
// stays for Stock. For gainers at width 600, 572 is usable: ch and volume bring `required` to 348,
// turnover would leave 138 and is skipped, but trades leave 152 and still fit.
Columns columns(RankingType type, double width)
{
    using F = DeskMarketColumn;
    const std::optional<std::pair<F, double>> own = type == RankingType::volume
        ? std::make_optional(std::pair {F::volume, 80.0})
        : type == RankingType::turnover     ? std::make_optional(std::pair {F::turnover, 86.0})
        : type == RankingType::transactions ? std::make_optional(std::pair {F::trades, 72.0})
                                            : std::nullopt;
    const double usable = width - 28;
    double required = 34 + 84 + 78 + (own ? own->second : 0);
    QList<std::pair<F, double>> shown {{F::ltp, 84}, {F::chPct, 78}};
    if (own)
        shown.append(*own);
    for (const auto &[field, base] :
        QList<std::pair<F, double>> {{F::ch, 72}, {F::volume, 80}, {F::turnover, 86}, {F::trades, 72}}) {
        if (own && own->first == field)
            continue;
        if (usable - required - base >= 150) {
            shown.append({field, base});
            required += base;
        }
    }
    // Fields were collected by priority; this is their order on the table. A field missing here
    // would get index -1 and sort first.
    static const QList<F> order {F::ltp, F::ch, F::chPct, F::volume, F::turnover, F::trades};
    std::sort(shown.begin(), shown.end(),
        [](const auto &a, const auto &b) { return order.indexOf(a.first) < order.indexOf(b.first); });

    // The 34 belongs to no returned field, so it comes out of both figures and is never scaled.
    const double fixed = required - 34;
    const double room = usable - 34;
    double scale = 1;
    // Columns grow only when Stock would get more than 380, and just enough to hold it there. With
    // all six fields (fixed 472) at width 1150, room is 1088 and the scale 708 / 472 = 1.5. Beyond
    // 1.8 the extra goes to Stock.
    if (fixed > 0 && room - fixed > 380)
        scale = std::min((room - 380) / fixed, 1.8);
    Columns result;
    result.wide = room - fixed * scale >= 170;
    result.fields.append(F::symbol);
    result.widths.append(0);
    for (const auto &[field, base] : shown) {
        result.fields.append(field);
        result.widths.append(base * scale);
    }
    return result;
}

// Serves both as a fresh table's sort and as the order ranks are counted in, so changing a case
// also renumbers the rows.
DeskStockListSource::Sort startSort(RankingType type)
{
    switch (type) {
    case RankingType::gainers: return {int(DeskMarketColumn::chPct), false};
    case RankingType::losers: return {int(DeskMarketColumn::chPct), true};
    case RankingType::turnover: return {int(DeskMarketColumn::turnover), false};
    case RankingType::volume: return {int(DeskMarketColumn::volume), false};
    case RankingType::transactions: return {int(DeskMarketColumn::trades), false};
    }
    return {};
}

QString label(RankingType type)
{
    switch (type) {
    case RankingType::gainers: return QStringLiteral("Top gainers");
    case RankingType::losers: return QStringLiteral("Top losers");
    case RankingType::turnover: return QStringLiteral("Turnover leaders");
    case RankingType::volume: return QStringLiteral("Volume leaders");
    case RankingType::transactions: return QStringLiteral("Top traded");
    }
    return {};
}

StockModel stockOf(const RankingEntry &entry)
{
    StockModel stock;
    stock.symbol = entry.symbol;
    stock.companyName = entry.companyName;
    stock.ltp = entry.ltp;
    stock.change = entry.change;
    stock.changePercent = entry.percentChange;
    stock.totalTradeQuantity = entry.volume;
    stock.totalTradeValue = entry.turnover;
    stock.totalTrades = entry.transactions;
    return stock;
}

} // namespace desktraders

DeskTopTradersModel::DeskTopTradersModel(QObject *parent) : MarketPageSource(parent)
{
    m_sort = desktraders::startSort(m_type);
}

DeskTopTradersModel::~DeskTopTradersModel() = default;

// Out-of-range values clamp to the nearest list. m_type must change before subscribeRanking(),
// which picks the provider by it; without a container the type is just kept for subscribe().
void DeskTopTradersModel::setList(int list)
{
    const auto type = RankingType(std::clamp(list, 0, 4));
    if (type == m_type)
        return;
    m_type = type;
    if (container())
        subscribeRanking();
    recompute();
}

int DeskTopTradersModel::range() const
{
    return m_range ? m_range->stateIndex() : 0;
}

// The choice goes to the shared notifier and is not kept here, so a call before subscribe() has no
// effect.
void DeskTopTradersModel::setRange(int range)
{
    if (m_range)
        m_range->setStateIndex(range);
}

int DeskTopTradersModel::sector() const
{
    return m_sector ? m_sector->stateIndex() : 0;
}

void DeskTopTradersModel::setSector(int sector)
{
    if (m_sector)
        m_sector->setStateIndex(sector);
}

QStringList DeskTopTradersModel::rangeLabels()
{
    QStringList labels;
    for (TopTradersRange range : rankingchoices::ranges())
        labels.append(rankingchoices::value(range));
    return labels;
}

QVariantList DeskTopTradersModel::sectorOptions()
{
    QVariantList options;
    int at = 0;
    for (TopTradersSector sector : rankingchoices::sectors()) {
        options.append(QVariantMap {{QStringLiteral("value"), at++},
            {QStringLiteral("label"),
                sector == TopTradersSector::all ? QStringLiteral("All sectors")
                                                : deskSectorName(rankingchoices::label(sector))}});
    }
    return options;
}

void DeskTopTradersModel::setTableWidth(double width)
{
    if (m_tableWidth == width)
        return;
    m_tableWidth = width;
    recompute();
}

QVariantList DeskTopTradersModel::fields() const
{
    QVariantList list;
    for (DeskMarketColumn field : m_columns.fields)
        list.append(int(field));
    return list;
}

QVariantList DeskTopTradersModel::widths() const
{
    QVariantList list;
    for (double width : m_columns.widths)
        list.append(width);
    return list;
}

// Position 0 is "#", so fields shift by one: with symbol, ltp and chPct shown, chPct is 3. Rows
// stay sorted by a column that no longer fits, though the index is then -1.
int DeskTopTradersModel::sortIndex() const
{
    if (m_sort.key < 0)
        return 0;
    const qsizetype at = m_columns.fields.indexOf(DeskMarketColumn(m_sort.key));
    return at >= 0 ? int(at) + 1 : -1;
}

void DeskTopTradersModel::tapColumn(int index)
{
    int key = -1;
    if (index > 0 && index - 1 < m_columns.fields.size())
        key = int(m_columns.fields.at(index - 1));
    else if (index != 0)
        return;
    if (key == m_sort.key)
        m_sort.ascending = !m_sort.ascending;
    else
        m_sort = {key, key < 0 || key == int(DeskMarketColumn::symbol)};
    // Ranks still follow the start order, so a row keeps its number when another column is sorted.
    m_rows.setRows(DeskStockListSource::sortedRows(m_listed, desktraders::startSort(m_type), m_sort));
    Q_EMIT changed();
}

std::pair<TopTradersRange, TopTradersSector> DeskTopTradersModel::choice() const
{
    return {m_range ? m_range->state() : TopTradersRange::d1, m_sector ? m_sector->state() : TopTradersSector::all};
}

void DeskTopTradersModel::subscribe(ProviderContainer &container)
{
    m_stocks = container.subscribe(stockProvider);
    m_range = container.subscribe(topTradersRangeProvider);
    m_sector = container.subscribe(topTradersSectorProvider);
    follow(m_range.get(), &TopTradersRangeNotifier::stateChanged);
    follow(m_sector.get(), &TopTradersSectorNotifier::stateChanged);
    subscribeRanking();
}

// The provider is keyed by list type alone, so a new period or sector needs no new subscription.
// The old connection is cut first, or a ranking still alive elsewhere would go on triggering
// recompute() for a list no longer chosen.
void DeskTopTradersModel::subscribeRanking()
{
    ProviderContainer *shared = container();
    if (!shared)
        return;
    disconnect(m_rankingFollow);
    m_ranking = shared->subscribe(topRankingsProvider(m_type));
    m_rankingFollow = connect(m_ranking.get(), &StateNotifier::stateChanged, this, [this] { recompute(); });
}

void DeskTopTradersModel::recompute()
{
    if (!m_ranking)
        return;
    const auto [range, sector] = choice();
    const auto key = std::make_tuple(m_type, range, sector);
    // A tapped sort survives reloads and width changes and is dropped only when the choice
    // changes.
    if (m_sortKey != key) {
        m_sortKey = key;
        m_sort = desktraders::startSort(m_type);
    }
    const std::optional<QList<RankingEntry>> &value = m_ranking->value();
    const bool loading = m_ranking->loading();
    // A value is credited to the present choice only once loading has ended. Until then it may
    // answer the former choice, and `fresh` keeps it off the table.
    if (!loading && value)
        m_shownKey = key;
    const bool fresh = m_shownKey == key;
    // Reloading a choice already shown stays "success" while its value is held. If the reload
    // fails, the status turns to "error" and the caption empties, but a kept value still fills the
    // rows.
    if (loading && !fresh)
        m_status = QStringLiteral("loading");
    else if (!loading && !m_ranking->error().isEmpty())
        m_status = QStringLiteral("error");
    else if (value)
        m_status = QStringLiteral("success");
    else
        m_status = QStringLiteral("loading");

    m_listed.clear();
    if (value && fresh) {
        for (const RankingEntry &entry : *value)
            m_listed.append(desktraders::stockOf(entry));
    }
    m_caption = value && m_status == QLatin1String("success")
        ? QString::number(m_listed.size()) + QStringLiteral(" stocks")
        : QString();
    m_columns = desktraders::columns(m_type, m_tableWidth);
    // Another list's, range's or sector's rows are a new list: a diff would
    // keep a view's survivors where they stood, below an emptied top. A reload
    // of the same choice is diffed, so the view stays where it was.
    QList<DeskStockRow> rows = DeskStockListSource::sortedRows(m_listed, desktraders::startSort(m_type), m_sort);
    // Empty while the rows answer no choice, so a switch that has to load resets the table twice:
    // to no rows, then to the new ones.
    decltype(m_rowsFor) shownFor;
    if (value && fresh)
        shownFor = key;
    if (m_rowsFor == shownFor) {
        m_rows.setRows(std::move(rows));
    } else {
        m_rowsFor = shownFor;
        m_rows.resetRows(std::move(rows));
    }
    Q_EMIT changed();
}

void DeskTopTradersModel::refresh()
{
    if (m_stocks)
        m_stocks->refresh();
    ProviderContainer *shared = container();
    if (!shared)
        return;
    // Only rankings that already exist in the container are reloaded; other list types are passed
    // over.
    for (RankingType type : rankingchoices::rankingTypes()) {
        if (shared->exists(topRankingsProvider, type))
            shared->read(topRankingsProvider(type))->refresh();
    }
}

void DeskTopTradersModel::retry()
{
    if (m_ranking)
        m_ranking->refresh();
}

} // namespace tessaron

#include "moc_desktoptraders.cpp"
