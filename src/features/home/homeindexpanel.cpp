/*
 * Turns the chart's state, the two index lists and the market summary into the picker entries,
 * figures, line tone and points that one panel binds to. The free functions derive each part from
 * plain values and hold no state; the model reads its inputs, calls them in recompute() and
 * signals the parts that differ from the last result. Setting an input recomputes at once, while a
 * signal from an input goes through recomputeAfterTheTick().
 */
#include "features/home/homeindexpanel.h"

#include "core/base/afterthisturn.h"
#include "features/home/chartdatanotifier.h"
#include "features/home/chartutils.h"
#include "kits/desk/deskformat.h"
#include "market/models/marketsummary.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include <QPointF>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaron {

namespace homeindexpanel {

namespace {

// The key or either spelling of the name will do, in any case of letters. stats() relies on this
// to lend the whole market's turnover to this one index.
bool isNepse(const MarketIndexModel &index)
{
    const QString name = index.index.toUpper();
    return index.key.toUpper() == u"NEPSE" || name == u"NEPSE" || name == u"NEPSE INDEX";
}

// The same indices, by what the options show of them and sort them by.
bool sameNames(const QList<MarketIndexModel> &a, const QList<MarketIndexModel> &b)
{
    // The four-iterator form also compares lengths, so an added or removed index counts as a
    // change. Order counts too: the same names in another order are a difference.
    return std::equal(
        a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const MarketIndexModel &x, const MarketIndexModel &y) {
            return x.key == y.key && x.index == y.index && x.type == y.type;
        });
}

// Zero, a negative value and NaN all fail the comparison and read as the placeholder.
QString priceOrDash(double value)
{
    return value > 0 ? DeskFormat::price(value) : DeskFormat::placeholder;
}

} // namespace

QVariantList options(const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors)
{
    QVariantList list;
    for (const MarketIndexModel &index : indexpick::sortedIndices(indices + sectors)) {
        // The type is compared in lower case, so "Sector" and "SECTOR" get the desk name as well.
        const bool sector = index.type.toLower() == u"sector";
        list.append(QVariantMap {{QStringLiteral("value"), indexpick::selectionKey(index)},
            {QStringLiteral("label"), sector ? deskSectorName(index.index) : index.index}});
    }
    return list;
}

QList<Stat> stats(const std::optional<MarketIndexModel> &index, const std::optional<MarketSummary> &summary)
{
    QList<Stat> cells;
    // An index without a positive open loses the cell altogether and its figures start at High;
    // with no index the cell stays and shows the placeholder.
    if (!index || index->open > 0)
        cells.append({QStringLiteral("Open"), priceOrDash(index ? index->open : 0)});
    cells.append({QStringLiteral("High"), priceOrDash(index ? index->high : 0)});
    cells.append({QStringLiteral("Low"), priceOrDash(index ? index->low : 0)});
    cells.append({QStringLiteral("Prev close"), priceOrDash(index ? index->previousClose : 0)});
    std::optional<double> turnover;
    // With an index but neither turnover, the optional stays empty and the Turnover cell is left
    // out below.
    if (index && index->turnover > 0)
        turnover = index->turnover;
    else if (index && isNepse(*index) && summary && summary->totalTurnover > 0)
        turnover = summary->totalTurnover;
    if (turnover || !index)
        cells.append({QStringLiteral("Turnover"), turnover ? DeskFormat::rupees(*turnover) : DeskFormat::placeholder});
    // Both bounds must be positive and apart: 1900 to 2700 makes a bar, 0 to 2700 or 2700 to 2700
    // does not. A cell with a bar has an empty value and its flag set.
    const bool range = index && index->fiftyTwoWeekLow > 0 && index->fiftyTwoWeekHigh > 0
        && index->fiftyTwoWeekHigh > index->fiftyTwoWeekLow;
    cells.append({QStringLiteral("52W range"), range ? QString() : DeskFormat::placeholder, range});
    return cells;
}

QString lineTone(const std::optional<MarketIndexModel> &index, const QVariantList &spots)
{
    // NaN fails both comparisons and so comes out as flat.
    const auto tone = [](double value) {
        return value > 0 ? QStringLiteral("gain") : value < 0 ? QStringLiteral("loss") : QStringLiteral("flat");
    };
    // An index decides alone, even when its change is 0 and the points rise.
    if (index)
        return tone(index->change);
    if (spots.size() < 2)
        return QStringLiteral("flat");
    return tone(spots.last().toPointF().y() - spots.first().toPointF().y());
}

QVariantList liveSpots(const QVariantList &spots, const QString &range, bool loading,
    const std::optional<MarketIndexModel> &index, const std::optional<MarketSummary> &summary)
{
    if (spots.isEmpty() || range != u"1D" || loading || !summary || !summary->isOpen() || !index
        || !std::isfinite(index->currentValue) || !(index->currentValue > 0))
        return spots;
    // The write below detaches this copy, so the caller's list keeps its own last point. The
    // point's x stays, and just its height moves.
    QVariantList live = spots;
    live.last() = QPointF(live.last().toPointF().x(), index->currentValue);
    return live;
}

} // namespace homeindexpanel

HomeIndexPanelModel::HomeIndexPanelModel(QObject *parent) : QObject(parent) { }

template <typename T> void HomeIndexPanelModel::follow(QPointer<T> &slot, T *value)
{
    if (slot == value)
        return;
    slot = value;
    // The connection list does not tell which input a connection belongs to, so a change of one
    // input drops them all and connects again those that are set.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_chart)
        m_connections.append(
            connect(m_chart, &StateNotifier::stateChanged, this, &HomeIndexPanelModel::recomputeAfterTheTick));
    for (MarketIndexListStream *list : {m_indices.data(), m_sectors.data()})
        if (list)
            m_connections.append(
                connect(list, &MarketIndexListStream::published, this, &HomeIndexPanelModel::recomputeAfterTheTick));
    if (m_summary)
        m_connections.append(connect(
            m_summary, &MarketSummaryStream::summaryChanged, this, &HomeIndexPanelModel::recomputeAfterTheTick));
    Q_EMIT inputsChanged();
    // Not queued, so the parts already fit the new input when the setter returns.
    recompute();
}

void HomeIndexPanelModel::setChart(ChartDataNotifier *chart)
{
    follow(m_chart, chart);
}

void HomeIndexPanelModel::setIndices(MarketIndexListStream *indices)
{
    follow(m_indices, indices);
}

void HomeIndexPanelModel::setSectors(MarketIndexListStream *sectors)
{
    follow(m_sectors, sectors);
}

void HomeIndexPanelModel::setSummary(MarketSummaryStream *summary)
{
    follow(m_summary, summary);
}

QString HomeIndexPanelModel::selectedKey() const
{
    return m_index ? indexpick::selectionKey(*m_index) : QString();
}

void HomeIndexPanelModel::recomputeAfterTheTick()
{
    // The inputs share this one flag and closure. The closure reads them when it runs, so it sees
    // their state at that moment and not at the signal.
    runAfterThisTurn(this, m_recomputeQueued, [this] { recompute(); });
}

void HomeIndexPanelModel::recompute()
{
    // An input that is not set, or has published nothing yet, counts as an empty list.
    const QList<MarketIndexModel> indices
        = m_indices ? m_indices->latest().value_or(QList<MarketIndexModel>()) : QList<MarketIndexModel>();
    const QList<MarketIndexModel> sectors
        = m_sectors ? m_sectors->latest().value_or(QList<MarketIndexModel>()) : QList<MarketIndexModel>();
    const std::optional<MarketSummary> summary = m_summary ? m_summary->latest() : std::nullopt;
    QList<MarketIndexModel> optionsFrom = indices + sectors;
    // Sorting and naming are skipped while the names stand still, as on a tick that moves prices.
    QVariantList options = m_computed && homeindexpanel::sameNames(optionsFrom, m_optionsFrom)
        ? m_options
        : homeindexpanel::options(indices, sectors);
    std::optional<MarketIndexModel> index
        = m_chart ? indexpick::selectedMarketIndex(m_chart->selectedIndexKey(), indices, sectors) : std::nullopt;
    QVariantList stats;
    for (const homeindexpanel::Stat &stat : homeindexpanel::stats(index, summary))
        stats.append(QVariantMap {{QStringLiteral("label"), stat.label}, {QStringLiteral("value"), stat.value},
            {QStringLiteral("range"), stat.range}});
    const QVariantList points = m_chart ? m_chart->spotList() : QVariantList();
    QString tone = homeindexpanel::lineTone(index, points);
    QVariantList spots = m_chart
        ? homeindexpanel::liveSpots(points, m_chart->selectedTimeframeCode(), m_chart->loading(), index, summary)
        : QVariantList();
    // One live tick signals from several inputs (each list, the chart, the
    // summary), each in its own turn: the bindings hear only of the parts
    // that changed what is shown, once all parts are in place.
    const bool first = !m_computed;
    // The flags are taken before the members are overwritten below; selectedKey() still reads the
    // old m_index here. A price going from 2700 to 2705 under the same key raises indexMoved but
    // not selectionMoved.
    const bool optionsMoved = first || options != m_options;
    const bool selectionMoved = first || index.has_value() != m_index.has_value()
        || (index && indexpick::selectionKey(*index) != selectedKey());
    const bool indexMoved = first || index != m_index;
    const bool statsMoved = first || stats != m_stats;
    const bool toneMoved = first || tone != m_tone;
    const bool spotsMoved = first || spots != m_spots;
    m_computed = true;
    m_optionsFrom = std::move(optionsFrom);
    m_options = std::move(options);
    m_index = std::move(index);
    m_stats = std::move(stats);
    m_tone = std::move(tone);
    m_spots = std::move(spots);
    if (optionsMoved)
        Q_EMIT optionsChanged();
    if (selectionMoved)
        Q_EMIT selectionChanged();
    if (indexMoved)
        Q_EMIT indexChanged();
    if (statsMoved)
        Q_EMIT statsChanged();
    if (toneMoved)
        Q_EMIT lineToneChanged();
    if (spotsMoved)
        Q_EMIT spotsChanged();
}

} // namespace tessaron

#include "moc_homeindexpanel.cpp"
