/*
 * Builds the rows, figures and counts of an index board and a sector heatmap from two streams, one
 * of market indices and one of sectors. The functions in deskindices hold the rules for percent,
 * headline, order and card size and keep no state. DeskIndexRow::of() turns an index into a
 * display row with finite figures. DeskIndexSource subscribes to both streams and refreshes them
 * together; its two models each rebuild everything from the latest lists in recompute() and signal
 * once at the end. Rows, bars, counts and sorting all take their percent from percentOf(), so they
 * agree.
 */
#include "features/market_info/deskindexboard.h"

#include "kits/desk/deskformat.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketindexliststream.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Only the index's own type is lower-cased, so `type` must be passed in lower case to match.
bool isType(const MarketIndexModel &index, QLatin1String type)
{
    return index.type.toLower() == type;
}

// Used for sort keys: a NaN compares false with everything, which would break the ordering
// std::stable_sort requires.
double sane(double value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

// `sectorName` changes only the displayed name; `index` keeps the raw one.
DeskIndexRow DeskIndexRow::of(const MarketIndexModel &index, bool sectorName)
{
    DeskIndexRow row;
    // Id and name together, so entries that share an id but not a name still differ.
    row.symbol = QString::number(index.id) + QLatin1Char(':') + index.index;
    row.id = index.id;
    row.index = index.index;
    row.name = sectorName ? deskSectorName(index.index) : index.index;
    // Non-finite figures become 0, which every cell shows as "-".
    row.currentValue = std::isfinite(index.currentValue) ? index.currentValue : 0;
    row.change = std::isfinite(index.change) ? index.change : 0;
    row.percent = deskindices::percentOf(index);
    row.turnover = std::isfinite(index.turnover) ? index.turnover : 0;
    row.volume = std::isfinite(index.volume) ? index.volume : 0;
    row.transactions = std::isfinite(index.transactions) ? index.transactions : 0;
    // `opens` also needs a positive id, so a row can be a sector and still not open.
    row.opens = deskindices::opensSector(index);
    row.sector = isType(index, QLatin1String("sector"));
    return row;
}

namespace deskindices {

// Prefers the percent that was sent; a zero or non-finite one is worked out from the value and the
// change. A value of 2100 with a change of 100 has a base of 2000, which gives 5. The result is
// always finite.
double percentOf(const MarketIndexModel &index)
{
    if (std::isfinite(index.perChange) && index.perChange != 0)
        return index.perChange;
    const double base = index.currentValue - index.change;
    if (index.currentValue != 0 && base != 0) {
        const double derived = index.change / base * 100;
        // NaN and infinity pass the tests against zero above, so the quotient is checked as well.
        return std::isfinite(derived) ? derived : 0;
    }
    return 0;
}

bool opensSector(const MarketIndexModel &index)
{
    return isType(index, QLatin1String("sector")) && index.id > 0;
}

QList<MarketIndexModel> indexRowsOf(const QList<MarketIndexModel> &all)
{
    QList<MarketIndexModel> rows;
    for (const MarketIndexModel &index : all) {
        if (isType(index, QLatin1String("index")))
            rows.append(index);
    }
    return rows;
}

// Takes the first entry named like "nepse" among those of type "index", or among all entries when
// none has that type. Without such a name it is the first of the whole list, whatever its type;
// only an empty list gives nothing.
std::optional<MarketIndexModel> headlineOf(const QList<MarketIndexModel> &all)
{
    const QList<MarketIndexModel> rows = indexRowsOf(all);
    for (const MarketIndexModel &index : rows.isEmpty() ? all : rows) {
        if (index.index.toLower().contains(QLatin1String("nepse")))
            return index;
    }
    if (all.isEmpty())
        return std::nullopt;
    return all.first();
}

// Sorted from the largest rise to the largest fall, with each share relative to the largest move
// of either sign. Percents of 2, -1 and 0.5 give shares of 1, 0.5 and 0.25.
QList<Move> movesOf(const QList<MarketIndexModel> &sectors)
{
    QList<Move> moves;
    // The least scale keeps the division below from dividing by zero when nothing moved, and keeps
    // small moves short: if 0.1 is the largest, its share is 0.2 and not 1.
    double scale = 0.5;
    for (const MarketIndexModel &index : sectors) {
        const double percent = percentOf(index);
        // The share is filled in by the last loop, as the scale is known only after every sector
        // has been seen.
        moves.append({index, percent, 0});
        scale = std::max(scale, std::abs(percent));
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move &a, const Move &b) { return a.percent > b.percent; });
    for (Move &move : moves)
        move.share = std::abs(move.percent) / scale;
    return moves;
}

// Leaves out three indices by their exact name in any case, then sorts the rest. The input list is
// not changed.
QList<MarketIndexModel> heatmapSorted(const QList<MarketIndexModel> &list, SectorSortOption option)
{
    QList<MarketIndexModel> kept;
    for (const MarketIndexModel &index : list) {
        const QString name = index.index.toLower();
        if (name != QLatin1String("float index") && name != QLatin1String("sensitive float index")
            && name != QLatin1String("sensitive index"))
            kept.append(index);
    }
    const auto key = [option](const MarketIndexModel &index) {
        switch (option) {
        case SectorSortOption::changeHighest:
        // The percent the cards show, so that the order never disagrees with them.
        case SectorSortOption::changeLowest: return percentOf(index);
        case SectorSortOption::turnoverHighest:
        case SectorSortOption::turnoverLowest: return sane(index.turnover);
        case SectorSortOption::volumeHighest:
        case SectorSortOption::volumeLowest: return sane(index.volume);
        }
        // Reached only by a value outside the enum; all keys are then equal and the list keeps its
        // order.
        return 0.0;
    };
    const bool largestFirst = option == SectorSortOption::changeHighest || option == SectorSortOption::turnoverHighest
        || option == SectorSortOption::volumeHighest;
    // Each direction has its own strict comparison instead of a reversed result, so entries with
    // equal keys keep the list's order both ways. Lowest change first puts -3 before -1.
    std::stable_sort(kept.begin(), kept.end(), [&](const MarketIndexModel &a, const MarketIndexModel &b) {
        return largestFirst ? key(a) > key(b) : key(a) < key(b);
    });
    return kept;
}

QString heatmapSortLabel(SectorSortOption option)
{
    switch (option) {
    case SectorSortOption::changeHighest: return QStringLiteral("Biggest rise");
    case SectorSortOption::changeLowest: return QStringLiteral("Biggest fall");
    case SectorSortOption::turnoverHighest: return QStringLiteral("Most turnover");
    case SectorSortOption::turnoverLowest: return QStringLiteral("Least turnover");
    case SectorSortOption::volumeHighest: return QStringLiteral("Most volume");
    case SectorSortOption::volumeLowest: return QStringLiteral("Least volume");
    }
    return {};
}

// Each column takes 250 and a gap of 12, and the last has no gap after it, hence the 12 added to
// the width. 512 holds two columns and 511 one; 800 holds three. There is always at least one,
// even when it is narrower than 250.
int gridColumns(double width)
{
    if (!std::isfinite(width) || width <= 0)
        return 1;
    return std::max(1, int(std::floor((width + 12) / 262)));
}

// Shares out what the gaps leave: 800 in three columns is (800 - 24) / 3 - 0.01, about 258.66. The
// gap of 12 must match the one in gridColumns().
double cardWidth(double width, int columns)
{
    if (!std::isfinite(width) || width <= 0 || columns < 1)
        return 0;
    // The 0.01 keeps cards and gaps together just under the width, where rounding could otherwise
    // push them over it.
    return std::max(0.0, (width - (columns - 1) * 12.0) / columns - 0.01);
}

// Grows evenly up to 3 percent and stays at 1 beyond: 1.5 and -1.5 both give 0.5. The sign is
// dropped, so the caller must pick the colour by it.
double tintStrength(double percent)
{
    return std::isfinite(percent) ? std::min(std::abs(percent) / 3, 1.0) : 0;
}

} // namespace deskindices

DeskIndexSource::DeskIndexSource(QObject *parent) : MarketPageSource(parent) { }

DeskIndexSource::~DeskIndexSource() = default;

void DeskIndexSource::subscribe(ProviderContainer &container)
{
    m_indices = container.subscribe(marketIndicesProvider);
    m_sectors = container.subscribe(sectorsProvider);
    // Both signals of both streams are followed, so an update can come while the other list is
    // still absent; the models have to handle one list without the other.
    for (const MarketIndexListStream *stream : {m_indices.get(), m_sectors.get()}) {
        follow(stream, &MarketIndexListStream::published);
        follow(stream, &MarketIndexListStream::stateChanged);
    }
}

QCoro::QmlTask DeskIndexSource::refresh()
{
    return refreshing([](ProviderContainer &container) {
        container.invalidate(marketIndicesProvider);
        container.invalidate(sectorsProvider);
    });
}

DeskMarketIndicesModel::DeskMarketIndicesModel(QObject *parent) : DeskIndexSource(parent) { }

DeskMarketIndicesModel::~DeskMarketIndicesModel() = default;

// The status follows the indices alone, while the sectors have their own phase, so one part can be
// ready while the other loads.
void DeskMarketIndicesModel::recompute()
{
    if (!m_indices || !m_sectors)
        return;
    const std::optional<QList<MarketIndexModel>> &all = m_indices->latest();
    // A list wins over an error: if a reload fails while a list is held, the status stays "ready".
    // An empty list is "ready" too, and m_empty marks it.
    m_status = all                      ? QStringLiteral("ready")
        : !m_indices->error().isEmpty() ? QStringLiteral("error")
                                        : QStringLiteral("loading");
    // A missing list is treated as empty from here on, which also clears the rows and moves of an
    // earlier one.
    const QList<MarketIndexModel> indices = all.value_or(QList<MarketIndexModel>());
    const QList<MarketIndexModel> sectors = m_sectors->latest().value_or(QList<MarketIndexModel>());
    m_empty = all && all->isEmpty();
    m_subPhase = loadPhaseName(m_sectors->phase());

    // Cleared first, so the map stays empty when there is no headline.
    m_headline.clear();
    if (const std::optional<MarketIndexModel> headline = deskindices::headlineOf(indices)) {
        const DeskIndexRow row = DeskIndexRow::of(*headline, false);
        const auto finite = [](double value) { return std::isfinite(value) ? value : 0.0; };
        // A range needs high above low and low above zero. A NaN fails these comparisons, and a
        // low under a finite high is finite itself, so only the high needs the extra check.
        // Without a range both ends are sent as 0.
        const bool range = headline->fiftyTwoWeekHigh > headline->fiftyTwoWeekLow && headline->fiftyTwoWeekLow > 0
            && std::isfinite(headline->fiftyTwoWeekHigh);
        m_headline = {{QStringLiteral("currentValue"), row.currentValue}, {QStringLiteral("change"), row.change},
            {QStringLiteral("percent"), row.percent},
            {QStringLiteral("previousClose"), finite(headline->previousClose)},
            {QStringLiteral("open"), finite(headline->open)}, {QStringLiteral("high"), finite(headline->high)},
            {QStringLiteral("low"), finite(headline->low)}, {QStringLiteral("turnover"), row.turnover},
            {QStringLiteral("volume"), row.volume}, {QStringLiteral("range"), range},
            {QStringLiteral("yearLow"), range ? headline->fiftyTwoWeekLow : 0.0},
            {QStringLiteral("yearHigh"), range ? headline->fiftyTwoWeekHigh : 0.0}};
    }

    const auto rowsOf = [](const QList<MarketIndexModel> &list, bool sectorNames) {
        QList<DeskIndexRow> rows;
        rows.reserve(list.size());
        for (const MarketIndexModel &index : list)
            rows.append(DeskIndexRow::of(index, sectorNames));
        return rows;
    };
    const QList<DeskIndexRow> indexRows = rowsOf(deskindices::indexRowsOf(indices), false);
    const QList<DeskIndexRow> subRows = rowsOf(sectors, true);
    const auto anyPositive = [](const QList<DeskIndexRow> &rows, double DeskIndexRow::*field) {
        return std::any_of(rows.begin(), rows.end(), [field](const DeskIndexRow &row) { return row.*field > 0; });
    };
    // The order is fixed: turnover then volume of the indices, then turnover and volume of the
    // sectors. One row above zero is enough to set a flag.
    m_has[0] = anyPositive(indexRows, &DeskIndexRow::turnover);
    m_has[1] = anyPositive(indexRows, &DeskIndexRow::volume);
    m_has[2] = anyPositive(subRows, &DeskIndexRow::turnover);
    m_has[3] = anyPositive(subRows, &DeskIndexRow::volume);
    m_subOpens = std::any_of(subRows.begin(), subRows.end(), [](const DeskIndexRow &row) { return row.opens; });
    m_indexRows.setRows(indexRows);
    m_subRows.setRows(subRows);

    m_moves.clear();
    m_up = 0;
    m_down = 0;
    for (const deskindices::Move &move : deskindices::movesOf(sectors)) {
        // By the sign itself: a change too small to show still counts.
        m_up += move.percent > 0 ? 1 : 0;
        // A sector at exactly 0 counts in neither number, so the two need not add up to the list's
        // size.
        m_down += move.percent < 0 ? 1 : 0;
        m_moves.append(QVariantMap {{QStringLiteral("id"), move.index.id}, {QStringLiteral("index"), move.index.index},
            {QStringLiteral("name"), deskSectorName(move.index.index)}, {QStringLiteral("percent"), move.percent},
            {QStringLiteral("share"), move.share}, {QStringLiteral("opens"), deskindices::opensSector(move.index)}});
    }
    Q_EMIT changed();
}

DeskSectorHeatmapModel::DeskSectorHeatmapModel(QObject *parent) : DeskIndexSource(parent) { }

DeskSectorHeatmapModel::~DeskSectorHeatmapModel() = default;

// The option is checked as a position in the list and then cast to the enum, so the enum's values
// must run from 0 without gaps. An option out of range or already chosen changes nothing.
void DeskSectorHeatmapModel::setSortOption(int option)
{
    const QList<SectorSortOption> &options = sectorSortOptions();
    if (option < 0 || option >= options.size() || SectorSortOption(option) == m_option)
        return;
    m_option = SectorSortOption(option);
    recompute();
}

QVariantList DeskSectorHeatmapModel::sortOptions() const
{
    QVariantList options;
    for (const SectorSortOption option : sectorSortOptions())
        options.append(QVariantMap {
            {QStringLiteral("value"), int(option)}, {QStringLiteral("label"), deskindices::heatmapSortLabel(option)}});
    return options;
}

// Shows both sections or neither: until both lists have arrived, the two row lists are empty.
void DeskSectorHeatmapModel::recompute()
{
    if (!m_indices || !m_sectors)
        return;
    const std::optional<QList<MarketIndexModel>> &indices = m_indices->latest();
    const std::optional<QList<MarketIndexModel>> &sectors = m_sectors->latest();
    // Independent of m_ready, so an error in either stream is reported even while both lists are
    // still held and shown.
    m_failed = !m_indices->error().isEmpty() || !m_sectors->error().isEmpty();
    m_ready = indices && sectors;
    // Reads m_ready before it dereferences the list, so m_ready must be set before the first call.
    const auto rowsOf = [this](const std::optional<QList<MarketIndexModel>> &list, bool sectorNames) {
        QList<DeskIndexRow> rows;
        if (!m_ready)
            return rows;
        for (const MarketIndexModel &index : deskindices::heatmapSorted(*list, m_option))
            rows.append(DeskIndexRow::of(index, sectorNames));
        return rows;
    };
    const QList<DeskIndexRow> subRows = rowsOf(sectors, true);
    // By the change percent's sign itself, however small.
    const auto up
        = std::count_if(subRows.cbegin(), subRows.cend(), [](const DeskIndexRow &row) { return row.percent > 0; });
    const auto down
        = std::count_if(subRows.cbegin(), subRows.cend(), [](const DeskIndexRow &row) { return row.percent < 0; });
    // Up, unchanged, down. The middle is what remains: 13 sectors with 8 up and 4 down leave 1.
    m_breadth = {int(up), int(subRows.size() - up - down), int(down)};
    m_mainRows.setRows(rowsOf(indices, false));
    m_subRows.setRows(subRows);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_deskindexboard.cpp"
