/*
 * Prepares what a stock's chart card draws and keeps its line chart and candle chart on one
 * period. The setters store the inputs, and recompute() rebuilds spots, axis, tone and bottom
 * labels from the line chart's data, then emits changed(). A period selected here is passed on to
 * both charts. Stock updates take a second path through onStocks(), which sends the current price
 * to the candle chart while the market is open.
 */
#include "features/stock_detail/stockchartcard.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/chart/candlechartnotifier.h"
#include "features/stock_detail/stockchart.h"
#include "kits/desk/deskformat.h"
#include "market/models/marketsummary.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/marketsummarystream.h"

#include <QQmlEngine>

#include <cmath>

namespace tessaron {

namespace stockchartcard {

// The candle chart has its own period type, so each period is mapped to its counterpart and the
// label read from there, not spelled again here. A value outside the named ones falls back to one
// day.
QString candleTimeframeLabel(StockChartTimeframe timeframe)
{
    switch (timeframe) {
    case StockChartTimeframe::d1: return info(CandleTimeframe::oneDay).label;
    case StockChartTimeframe::w1: return info(CandleTimeframe::oneWeek).label;
    case StockChartTimeframe::m1: return info(CandleTimeframe::oneMonth).label;
    case StockChartTimeframe::m6: return info(CandleTimeframe::sixMonths).label;
    case StockChartTimeframe::y1: return info(CandleTimeframe::oneYear).label;
    }
    return info(CandleTimeframe::oneDay).label;
}

std::optional<double> liveTickPrice(bool candleStyle, const std::optional<MarketSummary> &summary,
    const QList<StockModel> &stocks, const QString &symbol)
{
    // Without a summary the market is not known to be open, so that counts as closed.
    if (!candleStyle || !summary || !summary->isOpen())
        return std::nullopt;
    for (const StockModel &stock : stocks) {
        if (stock.symbol != symbol)
            continue;
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // prices. The first stock with the symbol decides; the search does not go on.
        if (!(stock.ltp > 0))
            return std::nullopt;
        return stock.ltp;
    }
    return std::nullopt;
}

QString tooltipText(const QStringList &labels, int index, double price)
{
    const QString amount = DeskFormat::amount(price);
    // An index without a label, such as 5 with five labels, shows the price alone.
    if (index < 0 || index >= labels.size())
        return amount;
    return labels[index] + QLatin1Char('\n') + amount;
}

} // namespace stockchartcard

StockChartCardModel::StockChartCardModel(QObject *parent) : QObject(parent) { }

StockChartCardModel::~StockChartCardModel() = default;

void StockChartCardModel::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    recompute();
    Q_EMIT inputsChanged();
}

StockChartNotifier *StockChartCardModel::chart() const
{
    return m_chart;
}

void StockChartCardModel::setChart(StockChartNotifier *chart)
{
    if (chart == m_chart)
        return;
    // Cuts the old chart off, or its later replies would still rebuild this card.
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_chart = chart;
    if (m_chart) {
        // Connected before the period is selected, so a state change caused by that selection is
        // not missed.
        connect(m_chart, &StateNotifier::stateChanged, this, &StockChartCardModel::recompute);
        // A line kept at another period (another card left it there) follows this card's.
        m_chart->selectTimeframe(m_timeframe);
    }
    // Needed even if the period already matched, as selectTimeframe() then does nothing and no
    // signal follows. With a null chart it clears the old line.
    recompute();
    Q_EMIT inputsChanged();
}

CandleChartNotifier *StockChartCardModel::candle() const
{
    return m_candle;
}

void StockChartCardModel::setCandle(CandleChartNotifier *candle)
{
    if (candle == m_candle)
        return;
    m_candle = candle;
    // A candle chart kept at another period follows the card's.
    const QString wanted = candleTimeframe();
    if (m_candle && !m_candle->loading() && m_candle->timeframeLabel() != wanted)
        m_candle->selectTimeframeLabel(wanted);
    Q_EMIT inputsChanged();
}

StockNotifier *StockChartCardModel::stocks() const
{
    return m_stocks;
}

void StockChartCardModel::setStocks(StockNotifier *stocks)
{
    if (stocks == m_stocks)
        return;
    if (m_stocks)
        disconnect(m_stocks, nullptr, this, nullptr);
    m_stocks = stocks;
    if (m_stocks)
        connect(m_stocks, &StateNotifier::stateChanged, this, &StockChartCardModel::onStocks);
    // This redraws the card but sends no tick; the candle chart gets a price at the list's next
    // state change.
    recompute();
    Q_EMIT inputsChanged();
}

MarketSummaryStream *StockChartCardModel::summary() const
{
    return m_summary;
}

void StockChartCardModel::setSummary(MarketSummaryStream *summary)
{
    if (summary == m_summary)
        return;
    m_summary = summary;
    // No recompute: the summary is read only in onStocks(), at the next stock update.
    Q_EMIT inputsChanged();
}

void StockChartCardModel::setCandleStyle(bool candle)
{
    if (candle == m_candleStyle)
        return;
    // The style decides whether onStocks() sends ticks and has no part in the line's figures, so
    // nothing is recomputed.
    m_candleStyle = candle;
    Q_EMIT inputsChanged();
}

void StockChartCardModel::setFestive(bool festive)
{
    if (festive == m_festive)
        return;
    m_festive = festive;
    recompute();
    Q_EMIT inputsChanged();
}

void StockChartCardModel::setStockChange(const QVariant &change)
{
    bool ok = false;
    const double value = change.toDouble(&ok);
    const std::optional<double> next = change.isValid() && ok ? std::optional<double>(value) : std::nullopt;
    // NaN is unequal to itself, so without the second test a repeated NaN would count as a change
    // each time.
    if (next == m_stockChange || (next && m_stockChange && std::isnan(*next) && std::isnan(*m_stockChange)))
        return;
    m_stockChange = next;
    recompute();
    Q_EMIT inputsChanged();
}

QStringList StockChartCardModel::timeframeTexts()
{
    return StockChartNotifier::timeframeTexts();
}

void StockChartCardModel::selectTimeframe(const QString &text)
{
    const std::optional<StockChartTimeframe> timeframe = stockChartTimeframeOfText(text);
    if (!timeframe || *timeframe == m_timeframe)
        return;
    // Stored before the charts are told, because a state change from the line chart can run
    // recompute(), which reads it.
    m_timeframe = *timeframe;
    if (m_chart)
        m_chart->selectTimeframe(*timeframe);
    if (m_candle)
        m_candle->selectTimeframeLabel(candleTimeframe());
    // Run here as well because the tone and the kite depend on the selected period, even with no
    // chart or before its reply arrives.
    recompute();
}

QString StockChartCardModel::tooltip(int index, double price) const
{
    return stockchartcard::tooltipText(m_chart ? m_chart->labels() : QStringList(), index, price);
}

QList<double> StockChartCardModel::tickValues() const
{
    QList<double> values;
    for (const DeskAxisTick &tick : m_axis.ticks)
        values.append(tick.value);
    return values;
}

QString StockChartCardModel::bottomTitle(double x) const
{
    // Round clock ticks, when there are any, are matched by exact position, so x must be one of
    // those values; other positions get no text. Without them x is cut to a point index, 3.7 to 3,
    // and an index past the end gives an empty text.
    if (const qsizetype at = m_bottomValues.indexOf(x); at >= 0)
        return m_bottomValueTexts.at(at);
    return m_bottomValues.isEmpty() ? m_bottomTexts.value(qsizetype(std::trunc(x))) : QString();
}

QString StockChartCardModel::tickLabel(double value) const
{
    for (const DeskAxisTick &tick : m_axis.ticks) {
        if (tick.value == value)
            return tick.label;
    }
    // A value that is not one of the ticks is formatted with the axis step, in keeping with its
    // neighbours.
    return deskAxisLabel(value, m_axis.step);
}

std::optional<double> StockChartCardModel::dayChange() const
{
    // The stock's change is the day's, so for longer periods it is withheld and trendTone() has
    // only the points to go by.
    return m_timeframe == StockChartTimeframe::d1 ? m_stockChange : std::nullopt;
}

void StockChartCardModel::recompute()
{
    const StockChartDataResponse line = m_chart ? m_chart->data() : StockChartDataResponse();
    // The line shows the period it was loaded for until the next one lands.
    const StockChartTimeframe shown = m_chart ? m_chart->loadedTimeframe() : m_timeframe;
    m_spots.clear();
    for (const QPointF &point : line.points)
        m_spots.append(point);
    m_bounds = stockchart::valueBounds(line.points);
    m_axis = line.points.isEmpty() ? DeskAxis() : deskAxis(m_bounds.lower, m_bounds.upper);
    // A quarter of the points, rounded up: 8 give 2 and 9 give 3. An empty line would give 0,
    // hence the minimum of 1.
    m_bottomInterval = std::max(1, int((line.points.size() + 3) / 4));
    const std::optional<double> change = dayChange();
    // A NaN change is passed as 0, because NaN fails every ordering test.
    m_tone = stockchart::trendTone(line.points, change && std::isnan(*change) ? std::optional<double>(0) : change);
    const QMap<int, QString> texts = stockchart::bottomLabels(line.labels, shown);
    // One slot per label, empty where no text is due. The map's keys index straight into this
    // list, so they must stay below the label count.
    m_bottomTexts = QStringList(line.labels.size(), QString());
    for (auto it = texts.begin(); it != texts.end(); ++it)
        m_bottomTexts[it.key()] = it.value();
    m_bottomValues.clear();
    m_bottomValueTexts.clear();
    // Goes by the loaded period, not the selected one: while 1W is loading, the 1D line still on
    // show keeps its clock times.
    if (shown == StockChartTimeframe::d1) {
        // As many as the period's own labels, at round clock times.
        for (const stockchart::RoundTimeTick &tick : stockchart::roundTimeTicks(line.labels, 6)) {
            m_bottomValues.append(tick.position);
            m_bottomValueTexts.append(stockchart::shortLabel(stockchart::minuteLabel(tick.minute), shown));
        }
    }
    // Uses the selected period, so the kite goes as soon as another is chosen. A NaN change is not
    // above 0 and shows none.
    m_showKite = m_festive && m_timeframe == StockChartTimeframe::d1 && change && *change > 0;
    Q_EMIT changed();
}

void StockChartCardModel::onStocks()
{
    // A list that is loading or has failed sends no tick, so the candle chart is not fed from it.
    if (!m_candle || !m_stocks || !m_stocks->state().isSuccess())
        return;
    const std::optional<double> price = stockchartcard::liveTickPrice(
        m_candleStyle, m_summary ? m_summary->latest() : std::nullopt, m_stocks->stocks(), m_symbol);
    if (!price)
        return;
    // System time is the fallback; with a container at hand its clock is used, so a clock replaced
    // there also sets the tick's time.
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        now = container->read(clockProvider)->now();
    m_candle->onLiveTick(LiveTick {*price, now});
}

} // namespace tessaron

#include "moc_stockchartcard.cpp"
