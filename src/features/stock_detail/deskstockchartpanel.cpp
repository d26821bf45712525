/*
 * Puts a line chart and a candle chart behind one timeframe and reports which view to show, the
 * percent change and the line's tone. Most setters swap a source and its connections, then emit
 * inputsChanged(), which the constructor forwards to changed(). State changes of the two charts
 * emit changed() directly, while stock updates go to onStocks(), which may hand a live price to
 * the candle notifier. Derived values are not cached but worked out from the sources' current
 * state on each read.
 */
#include "features/stock_detail/deskstockchartpanel.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/chart/candlechartnotifier.h"
#include "features/stock_detail/stockchart.h"
#include "features/stock_detail/stockchartcard.h"
#include "market/models/marketsummary.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/marketsummarystream.h"

#include <QQmlEngine>

#include <cmath>

namespace tessaron {

namespace deskchartpanel {

// One day takes the supplied percent and ignores the prices. Other timeframes compare the last
// price with the first: 400 to 430 gives 7.5. An empty list, or a first price that is zero,
// negative or NaN, gives 0.
double lineChange(StockChartTimeframe timeframe, const QList<double> &prices, std::optional<double> dayChangePercent)
{
    if (timeframe == StockChartTimeframe::d1)
        return dayChangePercent.value_or(0);
    if (prices.isEmpty() || !(prices.first() > 0))
        return 0;
    return (prices.last() - prices.first()) / prices.first() * 100;
}

// On one day the sign of the day change decides: 0 is blue, above 0 is gain, and the rest, a
// missing value included, is loss. Other timeframes compare the end prices, and an empty list is
// blue.
QString lineTone(StockChartTimeframe timeframe, const QList<double> &prices, std::optional<double> dayChange)
{
    if (timeframe == StockChartTimeframe::d1) {
        if (dayChange && *dayChange == 0)
            return QStringLiteral("blue");
        return dayChange && *dayChange > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
    }
    if (prices.isEmpty() || prices.last() == prices.first())
        return QStringLiteral("blue");
    return prices.last() > prices.first() ? QStringLiteral("gain") : QStringLiteral("loss");
}

// Measures from the first candle's open, so that candle's own move counts too: an open of 200 and
// a last close of 190 give -5.
double candleChange(
    StockChartTimeframe timeframe, double firstOpen, double lastClose, std::optional<double> dayChangePercent)
{
    if (timeframe == StockChartTimeframe::d1)
        return dayChangePercent.value_or(0);
    return firstOpen > 0 ? (lastClose - firstOpen) / firstOpen * 100 : 0;
}

} // namespace deskchartpanel

namespace {

// Keeps "no value" apart from 0: an unset or null variant, or text that is not a number, gives
// nullopt.
std::optional<double> panelNumber(const QVariant &value)
{
    bool ok = false;
    const double n = value.toDouble(&ok);
    if (!value.isValid() || value.isNull() || !ok)
        return std::nullopt;
    return n; // not-a-number stays, so a tone reads it as a fall
}

} // namespace

DeskStockChartPanelModel::DeskStockChartPanelModel(QObject *parent) : QObject(parent)
{
    // Lets the setters emit inputsChanged() alone and still refresh whatever listens to changed().
    connect(this, &DeskStockChartPanelModel::inputsChanged, this, &DeskStockChartPanelModel::changed);
}

DeskStockChartPanelModel::~DeskStockChartPanelModel() = default;

StockChartNotifier *DeskStockChartPanelModel::chart() const
{
    return m_chart;
}

void DeskStockChartPanelModel::setChart(StockChartNotifier *chart)
{
    if (chart == m_chart)
        return;
    // Drops the old chart's connections to this object before the pointer moves on; otherwise its
    // state changes would still emit changed() here.
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_chart = chart;
    if (m_chart)
        connect(m_chart, &StateNotifier::stateChanged, this, &DeskStockChartPanelModel::changed);
    Q_EMIT inputsChanged();
}

CandleChartNotifier *DeskStockChartPanelModel::candle() const
{
    return m_candle;
}

void DeskStockChartPanelModel::setCandle(CandleChartNotifier *candle)
{
    if (candle == m_candle)
        return;
    if (m_candle)
        disconnect(m_candle, nullptr, this, nullptr);
    m_candle = candle;
    if (m_candle)
        connect(m_candle, &StateNotifier::stateChanged, this, &DeskStockChartPanelModel::changed);
    Q_EMIT inputsChanged();
}

StockNotifier *DeskStockChartPanelModel::stocks() const
{
    return m_stocks;
}

void DeskStockChartPanelModel::setStocks(StockNotifier *stocks)
{
    if (stocks == m_stocks)
        return;
    if (m_stocks)
        disconnect(m_stocks, nullptr, this, nullptr);
    m_stocks = stocks;
    if (m_stocks)
        connect(m_stocks, &StateNotifier::stateChanged, this, &DeskStockChartPanelModel::onStocks);
    Q_EMIT inputsChanged();
}

MarketSummaryStream *DeskStockChartPanelModel::summary() const
{
    return m_summary;
}

void DeskStockChartPanelModel::setSummary(MarketSummaryStream *summary)
{
    if (summary == m_summary)
        return;
    // No signal of the stream is connected; onStocks() reads its latest value when a stock update
    // arrives.
    m_summary = summary;
    Q_EMIT inputsChanged();
}

StockChartTimeframe DeskStockChartPanelModel::selected() const
{
    // Text that names no timeframe falls back to one day.
    return stockChartTimeframeOfText(m_timeframe).value_or(StockChartTimeframe::d1);
}

QString DeskStockChartPanelModel::candleTimeframe() const
{
    return stockchartcard::candleTimeframeLabel(selected());
}

QList<double> DeskStockChartPanelModel::prices() const
{
    QList<double> prices;
    if (!m_chart)
        return prices;
    for (const QPointF &point : m_chart->data().points)
        prices.append(point.y());
    return prices;
}

QString DeskStockChartPanelModel::lineView() const
{
    // Loading is tested before the phase, so it wins whatever phase the chart reports.
    if (!m_chart || m_chart->loading())
        return QStringLiteral("loading");
    switch (m_chart->phase()) {
    case LoadPhase::filled: return QStringLiteral("data");
    case LoadPhase::failed: return QStringLiteral("error");
    case LoadPhase::empty: return QStringLiteral("empty");
    case LoadPhase::loading: break;
    }
    return QStringLiteral("loading");
}

QString DeskStockChartPanelModel::candleView() const
{
    // Candles already there win over loading and error, so they stay on view during a reload;
    // lineView() puts loading first instead.
    const bool candles = m_candle && m_candle->hasData();
    if (candles)
        return QStringLiteral("data");
    if (!m_candle || m_candle->loading())
        return QStringLiteral("loading");
    return m_candle->error().isEmpty() ? QStringLiteral("empty") : QStringLiteral("error");
}

QVariant DeskStockChartPanelModel::change() const
{
    if (m_candleStyle) {
        // Must come before first() and last(), which need a non-empty list. The empty variant
        // keeps "no change known" apart from a change of 0.
        if (candleView() != u"data")
            return {};
        const QList<Candle> &candles = m_candle->series().candles();
        return deskchartpanel::candleChange(
            selected(), candles.first().open, candles.last().close, panelNumber(m_dayChangePercent));
    }
    if (lineView() != u"data")
        return {};
    return deskchartpanel::lineChange(selected(), prices(), panelNumber(m_dayChangePercent));
}

QString DeskStockChartPanelModel::lineTone() const
{
    return deskchartpanel::lineTone(selected(), prices(), panelNumber(m_dayChange));
}

void DeskStockChartPanelModel::select(const QString &timeframe)
{
    // Unknown text is ignored here, with no fallback to one day. Both charts are told whichever
    // style is shown, so they move to the same timeframe; m_timeframe itself is not written.
    const std::optional<StockChartTimeframe> chosen = stockChartTimeframeOfText(timeframe);
    if (!chosen)
        return;
    if (m_chart)
        m_chart->selectTimeframe(*chosen);
    if (m_candle)
        m_candle->selectTimeframeLabel(stockchartcard::candleTimeframeLabel(*chosen));
}

// Brings a chart whose timeframe differs from m_timeframe back to it. One that is loading is left
// alone until a later call, and the comparison keeps repeated calls from selecting the same
// timeframe again.
void DeskStockChartPanelModel::follow()
{
    if (m_chart && !m_chart->loading() && m_chart->timeframe() != selected())
        m_chart->selectTimeframe(selected());
    if (m_candle && !m_candle->loading() && m_candle->timeframeLabel() != candleTimeframe())
        m_candle->selectTimeframeLabel(candleTimeframe());
}

void DeskStockChartPanelModel::onStocks()
{
    if (!m_candle || !m_stocks || !m_stocks->state().isSuccess())
        return;
    const std::optional<double> price = stockchartcard::liveTickPrice(
        m_candleStyle, m_summary ? m_summary->latest() : std::nullopt, m_stocks->stocks(), m_symbol);
    if (!price)
        return;
    // The container's clock, when there is one, replaces the system time, so ticks follow the same
    // time source as other users of clockProvider.
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        now = container->read(clockProvider)->now();
    m_candle->onLiveTick(LiveTick {*price, now});
}

} // namespace tessaron

#include "moc_deskstockchartpanel.cpp"
