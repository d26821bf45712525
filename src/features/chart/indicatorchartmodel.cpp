/*
 * Combines watched candle prices with a separately loaded indicator history into the inputs the
 * chart draws and the text that explains them. Changes of symbol, timeframe or range re-watch the
 * prices, and these as well as a config change schedule a request to the indicator loader. Results
 * from both sources arrive independently and lead to the same recompute, which rebuilds everything
 * from what is there at that moment and then emits changed. Requests for the indicator wait until
 * the component is complete.
 */
#include "features/chart/indicatorchartmodel.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "features/chart/ohlcseries.h"
#include "features/chart/pricechartproviders.h"

#include <QQmlEngine>
#include <QTimer>

namespace tessaron {

IndicatorChartModel::IndicatorChartModel(QObject *parent) : ProviderWatchBase(parent)
{
    connect(this, &ProviderWatchBase::valueChanged, this, &IndicatorChartModel::followPrices);
}

IndicatorChartModel::~IndicatorChartModel() = default;

void IndicatorChartModel::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    watchPrices();
    Q_EMIT requestChanged();
    scheduleEnsure();
}

QVariant IndicatorChartModel::configValue() const
{
    return m_config ? QVariant::fromValue(*m_config) : QVariant();
}

void IndicatorChartModel::setConfig(const QVariant &config)
{
    std::optional<IndicatorChartConfig> value;
    // A value of another type, such as undefined from QML, counts as no config and removes the
    // indicator.
    if (config.metaType() == QMetaType::fromType<IndicatorChartConfig>())
        value = config.value<IndicatorChartConfig>();
    // An equal config keeps the loader and whatever it has loaded.
    if (value == m_config)
        return;
    m_config = value;
    // The loader is built for one config, so it is replaced rather than updated; deleting it also
    // drops its connection.
    delete m_loader;
    m_loader = nullptr;
    if (m_config) {
        m_loader = new IndicatorSeriesLoader(*m_config, this);
        connect(m_loader, &IndicatorSeriesLoader::changed, this, &IndicatorChartModel::recompute);
    }
    // Clears the previous indicator at once instead of leaving it up until the new history
    // arrives.
    recompute();
    Q_EMIT requestChanged();
    scheduleEnsure();
}

void IndicatorChartModel::setTimeframe(const QString &timeframe)
{
    if (timeframe == m_timeframe)
        return;
    m_timeframe = timeframe;
    watchPrices();
    Q_EMIT requestChanged();
    scheduleEnsure();
}

void IndicatorChartModel::setRange(const QString &range)
{
    if (range == m_range)
        return;
    m_range = range;
    watchPrices();
    Q_EMIT requestChanged();
    scheduleEnsure();
}

QVariantList IndicatorChartModel::glossary() const
{
    QVariantList entries;
    if (!m_config)
        return entries;
    for (const GlossaryEntry &entry : glossaryEntriesFor(*m_config)) {
        entries << QVariantMap {{QStringLiteral("title"), entry.title}, {QStringLiteral("body"), entry.body},
            {QStringLiteral("color"), entry.color}, {QStringLiteral("icon"), entry.icon}};
    }
    return entries;
}

bool IndicatorChartModel::candlesLoading() const
{
    // A refresh over existing candles does not count as loading, so the chart can stay up
    // meanwhile.
    return !m_prices || (m_prices->loading() && !m_prices->value());
}

QString IndicatorChartModel::candlesError() const
{
    // Likewise, an error is reported just when there are no candles to show in its place.
    return m_prices && !m_prices->value() ? m_prices->error() : QString();
}

bool IndicatorChartModel::indicatorLoading() const
{
    return m_loader && m_loader->loading();
}

QString IndicatorChartModel::indicatorError() const
{
    return m_loader ? m_loader->error() : QString();
}

void IndicatorChartModel::retryCandles()
{
    if (m_prices)
        m_prices->refresh();
}

void IndicatorChartModel::retryIndicator()
{
    if (m_loader && m_complete)
        m_loader->retry(m_symbol, m_timeframe, m_range, now(), sources());
}

void IndicatorChartModel::componentComplete()
{
    // Must be set before scheduleEnsure, which ignores calls until then; this call makes up for
    // those the property setters made during creation.
    m_complete = true;
    ProviderWatchBase::componentComplete();
    scheduleEnsure();
}

void IndicatorChartModel::watchPrices()
{
    if (m_symbol.isEmpty())
        unwatch(QStringLiteral("no symbol"));
    else
        watch(priceChartProvider, PriceChartRequest {m_symbol, m_timeframe, m_range});
}

void IndicatorChartModel::followPrices()
{
    // The watched notifier can change with the request, so the old one is disconnected first, or
    // its later states would still trigger a recompute.
    disconnect(m_pricesConnection);
    m_prices = qobject_cast<PriceChartNotifier *>(object());
    if (m_prices)
        m_pricesConnection = connect(m_prices, &StateNotifier::stateChanged, this, &IndicatorChartModel::recompute);
    recompute();
}

void IndicatorChartModel::scheduleEnsure()
{
    // After the frame, so that a timeframe and a range set together make one request.
    if (m_ensureScheduled || !m_complete)
        return;
    m_ensureScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the request, so that a property changed in the course of it can schedule
        // another. The request reads the properties when the timer fires, so the last values set
        // are the ones used.
        m_ensureScheduled = false;
        ensureSeries();
    });
}

void IndicatorChartModel::ensureSeries()
{
    if (m_loader && !m_symbol.isEmpty())
        m_loader->ensure(m_symbol, m_timeframe, m_range, now(), sources());
}

IndicatorSeriesSources IndicatorChartModel::sources() const
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container)
        return {};
    return {container->read(rsiFilterRepositoryProvider), container->read(macdSignalRepositoryProvider),
        container->read(emaScannerRepositoryProvider)};
}

QDateTime IndicatorChartModel::now() const
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    // Time comes from the container's clock where there is one, so replacing that provider also
    // changes the time the loader is given.
    return container ? container->read(clockProvider)->now() : QDateTime::currentDateTime();
}

void IndicatorChartModel::recompute()
{
    // Built in a local and moved into place at the end, so listeners to changed read candles,
    // indicator and copy that belong together.
    IndicatorChartInputs inputs;
    if (m_prices && m_prices->value())
        inputs.points = m_prices->value()->points; // in day order already
    m_copy = {};
    // Without candles there is nothing to align to, so the indicator lists stay unset and no
    // sub-panel is laid out.
    if (m_config && m_loader && !inputs.points.isEmpty()) {
        const QList<OhlcPoint> &candles = inputs.points;
        switch (m_config->kind()) {
        case IndicatorChartConfig::Kind::Rsi:
            // A null history still yields one empty record per candle. The list is therefore set
            // while the loader is working, and the sub-panel already has its space when the values
            // come in.
            inputs.rsiPoints = alignRsiToCandles(candles, m_loader->rsi() ? &*m_loader->rsi() : nullptr);
            inputs.rsiDivergences = detectRsiDivergences(*inputs.rsiPoints);
            m_copy = rsiCopyFor(*m_config, *inputs.rsiPoints);
            break;
        case IndicatorChartConfig::Kind::Macd:
            inputs.macdPoints = alignMacdToCandles(candles, m_loader->macd() ? &*m_loader->macd() : nullptr);
            inputs.macdCrosses = detectMacdCrosses(*inputs.macdPoints);
            inputs.macdSignal = m_config->signal();
            m_copy = macdCopyFor(inputs.macdCrosses, *inputs.macdPoints);
            break;
        case IndicatorChartConfig::Kind::Ema:
            inputs.emaPoints = alignEmaToCandles(candles, m_loader->ema() ? &*m_loader->ema() : nullptr);
            // The crosses are found before the copy is written, because emaCopyFor takes them as
            // input.
            inputs.emaCrosses = detectEmaCrosses(*inputs.emaPoints);
            inputs.emaSignal = m_config->direction();
            m_copy = emaCopyFor(*m_config, inputs.emaCrosses, lastPrice(candles), *inputs.emaPoints);
            break;
        }
    }
    m_inputs = std::move(inputs);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_indicatorchartmodel.cpp"
