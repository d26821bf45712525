/*
 * Turns the selected index key, the index and sector lists, the market summary and the clock into
 * the texts, tones and chart points of the home index card. The homemarket functions work only
 * from their arguments, which HomeMarketModel gathers from the notifiers and streams set on it.
 * Replacing the chart, a list or the summary rewires the connections, and a later signal from one
 * of them asks for a recompute after the current turn. The share getters build their texts when
 * read, from the stored index and the inputs.
 */
#include "features/home/marketheader.h"

#include "core/base/afterthisturn.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/chart/candlechartnotifier.h"
#include "features/home/chartdatanotifier.h"
#include "features/home/chartutils.h"
#include "features/home/homechart.h"
#include "features/home/homeindexpanel.h"
#include "features/home/indexsharecard.h"
#include "kits/desk/deskformat.h"
#include "kits/interface/brandedshare.h"
#include "market/models/marketasof.h"
#include "market/models/turnovervolumeutils.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"
#include "market/utils/marketindexutils.h"

#include <QQmlEngine>
#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace homemarket {

HomeMarketHeaderView headerView(const QString &selectedKey, const QList<MarketIndexModel> &indices,
    const QList<MarketIndexModel> &sectors, const std::optional<MarketSummary> &summary, const QDateTime &now)
{
    HomeMarketHeaderView view;
    // Indices and sectors are merged before sorting, so the picker's names and the header's pick
    // come from one and the same order.
    const QList<MarketIndexModel> sorted = indexpick::sortedIndices(indices + sectors);
    view.index = indexpick::headerSelectedIn(selectedKey, sorted);
    for (const MarketIndexModel &entry : sorted)
        view.menuNames.append(entry.index);
    const double change = view.index ? view.index->change : 0;
    const double percent = view.index ? view.index->perChange : 0;
    view.name = view.index ? view.index->index : QStringLiteral("NEPSE Index");
    view.valueText = view.index ? DeskFormat::price(view.index->currentValue) : QStringLiteral("--");
    view.changeText = MarketIndexUtils::formatChange(change);
    view.percentText = TurnoverVolumeUtils::formatChangePercent(percent);
    view.changeTone = homechart::toneOf(change);
    view.percentTone = homechart::toneOf(percent);
    // Without the summary's word the clock decides, in Nepal time and on
    // trading days; only the summary itself ever marks the market open.
    view.statusText = summary && !summary->marketStatusMessage.isEmpty() ? summary->marketStatusMessage
                                                                         : MarketIndexUtils::getMarketStatus(now);
    view.marketOpen = summary && summary->isOpen();
    const std::optional<QString> asOf = marketAsOf(view.index ? &*view.index : nullptr, summary);
    view.asOfText = asOf ? QStringLiteral("As of ") + *asOf : QString();
    return view;
}

std::optional<QString> choiceKey(
    const QString &name, const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors)
{
    // Indices go before sectors, so a name present in both lists picks the index, and the fallback
    // is a sector only when there are no indices.
    const QList<MarketIndexModel> all = indices + sectors;
    if (all.isEmpty())
        return std::nullopt;
    for (const MarketIndexModel &entry : all) {
        if (entry.index == name)
            return indexpick::selectionKey(entry);
    }
    return indexpick::selectionKey(all.first());
}

std::optional<double> liveTickPrice(
    bool candleStyle, const std::optional<MarketSummary> &summary, const std::optional<MarketIndexModel> &index)
{
    // Written as !(value > 0) so that a value that is not a number is refused too; value <= 0
    // would let it through.
    if (!candleStyle || !summary || !summary->isOpen() || !index || !(index->currentValue > 0))
        return std::nullopt;
    return index->currentValue;
}

} // namespace homemarket

HomeMarketModel::HomeMarketModel(QObject *parent) : QObject(parent)
{
    recompute();
}

HomeMarketModel::~HomeMarketModel() = default;

// The input getters are defined here because a QPointer needs the full type to hand out its
// pointer, and the header only forward declares these types.
ChartDataNotifier *HomeMarketModel::chart() const
{
    return m_chart;
}

MarketIndexListStream *HomeMarketModel::indices() const
{
    return m_indices;
}

MarketIndexListStream *HomeMarketModel::sectors() const
{
    return m_sectors;
}

MarketSummaryStream *HomeMarketModel::summary() const
{
    return m_summary;
}

CandleChartNotifier *HomeMarketModel::candle() const
{
    return m_candle;
}

void HomeMarketModel::setChart(ChartDataNotifier *chart)
{
    if (m_chart == chart)
        return;
    m_chart = chart;
    rewire();
}

void HomeMarketModel::setIndices(MarketIndexListStream *indices)
{
    if (m_indices == indices)
        return;
    m_indices = indices;
    rewire();
}

void HomeMarketModel::setSectors(MarketIndexListStream *sectors)
{
    if (m_sectors == sectors)
        return;
    m_sectors = sectors;
    rewire();
}

void HomeMarketModel::setSummary(MarketSummaryStream *summary)
{
    if (m_summary == summary)
        return;
    m_summary = summary;
    rewire();
}

// No rewire here: the candles are only written to, never followed, so a new notifier changes none
// of the computed figures.
void HomeMarketModel::setCandle(CandleChartNotifier *candle)
{
    if (m_candle == candle)
        return;
    m_candle = candle;
    Q_EMIT candleChanged();
}

void HomeMarketModel::setCandleStyle(bool candle)
{
    if (m_candleStyle == candle)
        return;
    m_candleStyle = candle;
    Q_EMIT candleStyleChanged();
}

// Drops the connections and makes them anew from the current inputs, so a replaced notifier or
// stream can no longer trigger a recompute. Keeping the old ones would also double the signals:
// setting indices and then summary would leave two feedLiveCandle connections on one list.
void HomeMarketModel::rewire()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_chart)
        m_connections.append(
            connect(m_chart, &StateNotifier::stateChanged, this, &HomeMarketModel::recomputeAfterTheTick));
    for (MarketIndexListStream *stream : {m_indices.data(), m_sectors.data()}) {
        if (!stream)
            continue;
        // A list's state signal comes with each list too: one follow is enough.
        m_connections.append(
            connect(stream, &MarketIndexListStream::published, this, &HomeMarketModel::recomputeAfterTheTick));
        stream->listen();
    }
    if (m_indices)
        m_connections.append(
            connect(m_indices, &MarketIndexListStream::published, this, &HomeMarketModel::feedLiveCandle));
    if (m_summary)
        m_connections.append(
            connect(m_summary, &MarketSummaryStream::summaryChanged, this, &HomeMarketModel::recomputeAfterTheTick));
    Q_EMIT inputsChanged();
    // Run at once rather than queued, so the figures already fit the new input when the setter
    // returns.
    recompute();
}

QList<MarketIndexModel> HomeMarketModel::indexList() const
{
    return m_indices && m_indices->latest() ? *m_indices->latest() : QList<MarketIndexModel>();
}

QList<MarketIndexModel> HomeMarketModel::sectorList() const
{
    return m_sectors && m_sectors->latest() ? *m_sectors->latest() : QList<MarketIndexModel>();
}

std::optional<MarketSummary> HomeMarketModel::latestSummary() const
{
    return m_summary ? m_summary->latest() : std::nullopt;
}

void HomeMarketModel::recomputeAfterTheTick()
{
    // Signals of one tick share m_recomputeQueued, so that a run already waiting can serve them
    // all.
    runAfterThisTurn(this, m_recomputeQueued, [this] { recompute(); });
}

void HomeMarketModel::recompute()
{
    const QString key = m_chart ? m_chart->selectedIndexKey() : QStringLiteral("NEPSE");
    const QList<MarketIndexModel> indices = indexList(), sectors = sectorList();
    const std::optional<MarketSummary> summary = latestSummary();
    QDateTime now;
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        now = container->read(clockProvider)->now();
    else
        now = QDateTime::currentDateTimeUtc();
    HomeMarketHeaderView header = homemarket::headerView(key, indices, sectors, summary, now);
    // The header picks from the sorted list and the chart from the lists as they arrive, so the
    // two may be different entries for one key.
    std::optional<MarketIndexModel> chartIndex = indexpick::selectedMarketIndex(key, indices, sectors);
    const QList<QPointF> points = m_chart ? m_chart->series().spots : QList<QPointF>();
    QString chartTone
        = homechart::trendTone(points, chartIndex ? std::optional<double>(chartIndex->change) : std::nullopt);
    const QList<qint64> times = m_chart ? m_chart->series().timestamps : QList<qint64>();
    const QString code = m_chart ? m_chart->selectedTimeframeCode() : QStringLiteral("1D");
    // Uses the header's index, not chartIndex, because the value pill the line has to meet shows
    // that entry.
    QVariantList spots = m_chart
        ? homeindexpanel::liveSpots(m_chart->spotList(), code, m_chart->loading(), header.index, summary)
        : QVariantList();
    // The labels depend only on the times and the range code, so a tick that moves just the last
    // value keeps them. On the first run m_computed is false, and the labels are made even for an
    // empty series.
    const bool sameTimes = m_computed && times == m_labelTimes && code == m_labelCode;
    QStringList timeLabels = sameTimes ? m_timeLabels : homechart::timeLabels(times, code);
    QStringList bottomLabels = sameTimes ? m_bottomLabels : homechart::bottomLabels(times, code);
    // Kept before the early return below: it is taken only when the labels equal the stored ones,
    // so the stored labels still belong to these times.
    m_labelTimes = times;
    m_labelCode = code;
    QString asOf = marketAsOf(chartIndex ? &*chartIndex : nullptr, summary).value_or(QString());
    // One live tick signals from several inputs (each list, the chart, the
    // summary): the bindings hear only what changed what is shown.
    const bool same = m_computed && header == m_header && chartIndex == m_chartIndex && chartTone == m_chartTone
        && spots == m_spots && timeLabels == m_timeLabels && bottomLabels == m_bottomLabels && asOf == m_asOf
        && summary == m_shownSummary && key == m_shownKey && code == m_shownCode;
    // The first run never counts as the same, so it stores its values and emits even when they
    // equal the members' defaults.
    m_computed = true;
    if (same)
        return;
    m_header = std::move(header);
    m_chartIndex = std::move(chartIndex);
    m_chartTone = std::move(chartTone);
    m_spots = std::move(spots);
    m_timeLabels = std::move(timeLabels);
    m_bottomLabels = std::move(bottomLabels);
    m_asOf = std::move(asOf);
    // The summary, key and code are compared too because getters such as shareStatusText,
    // shareSignature and candleTimeframe read them from the inputs, and changed is the signal that
    // tells their bindings.
    m_shownSummary = summary;
    m_shownKey = key;
    m_shownCode = code;
    Q_EMIT changed();
}

void HomeMarketModel::feedLiveCandle()
{
    if (!m_candle)
        return;
    const std::optional<double> price = homemarket::liveTickPrice(m_candleStyle, latestSummary(), m_chartIndex);
    if (!price)
        return;
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        now = container->read(clockProvider)->now();
    m_candle->onLiveTick(LiveTick {*price, now});
}

// Maps by position: the selected range's place in chartTimeframes() picks the label at the same
// place in the candle labels, so the third range takes the third label. Both lists must keep the
// same order. A range without a label takes the first one, or an empty text if there are no
// labels.
QString HomeMarketModel::candleTimeframe() const
{
    const QList<ChartTimeframe> ranges = chartTimeframes();
    const QStringList labels = CandleChartNotifier::timeframeLabels();
    const qsizetype position = ranges.indexOf(m_chart ? m_chart->selectedTimeframe() : ChartTimeframe::oneDay);
    return position >= 0 && position < labels.size() ? labels[position] : labels.value(0);
}

QString HomeMarketModel::shareName() const
{
    return m_chartIndex ? m_chartIndex->index : QStringLiteral("NEPSE");
}

bool HomeMarketModel::shareSector() const
{
    return indexshare::isSector(m_chartIndex);
}

QString HomeMarketModel::shareValueText() const
{
    return indexshare::valueText(m_chartIndex);
}

QString HomeMarketModel::shareChangeText() const
{
    const double change = m_chartIndex ? m_chartIndex->change : 0;
    const double percent = m_chartIndex ? m_chartIndex->perChange : 0;
    return MarketIndexUtils::formatChange(change) + QStringLiteral("  (")
        + TurnoverVolumeUtils::formatChangePercent(percent) + QLatin1Char(')');
}

// No index and a change of exactly 0 count as rising; a change that is not a number compares false
// and counts as falling, as in shareChartTone.
bool HomeMarketModel::shareRising() const
{
    return !m_chartIndex || m_chartIndex->change >= 0;
}

QString HomeMarketModel::shareStatusText() const
{
    return indexshare::statusText(latestSummary());
}

QString HomeMarketModel::shareChartTone() const
{
    // A change that is not a number draws in the loss colour here.
    if (m_chartIndex && std::isnan(m_chartIndex->change))
        return QStringLiteral("falling");
    return m_chartTone;
}

QVariantList HomeMarketModel::shareStats() const
{
    QVariantList list;
    for (const auto &[label, value] : indexshare::stats(m_chartIndex))
        list.append(QVariantMap {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}});
    return list;
}

QString HomeMarketModel::shareSignature() const
{
    return indexshare::signature(m_chart ? m_chart->selectedIndexKey() : QStringLiteral("NEPSE"),
        m_chart ? m_chart->selectedTimeframeCode() : QStringLiteral("1D"), m_chartIndex);
}

QString HomeMarketModel::shareText() const
{
    return indexshare::summaryText(m_chartIndex, latestSummary(), m_asOf, BrandedShare::defaultLink());
}

// The model keeps no selection of its own: the key goes to the chart, and the next recompute reads
// it back from there. A name in neither list selects the first entry, and with both lists empty
// nothing happens.
void HomeMarketModel::chooseName(const QString &name)
{
    if (!m_chart)
        return;
    if (const std::optional<QString> key = homemarket::choiceKey(name, indexList(), sectorList()))
        startDetached(m_chart->selectIndex(*key));
}

} // namespace tessaron

#include "moc_marketheader.cpp"
