/*
 * Merges a stock's price series and its signal document into what one card shows: a body state, an
 * error text, a series and an overlay. The watches name the providers for a symbol, and the card
 * state receives the notifiers as its two sources. A change of source, source state, kind or
 * colour leads to resolve(), which works everything out afresh and signals just what differs. The
 * first chart to appear also starts the reveal animation.
 */
#include "features/chart/featurechartcard.h"

#include "features/chart/featurechartgeometry.h"
#include "features/chart/pricechartproviders.h"
#include "market/repositories/stocksignalsproviders.h"

#include <QTimer>

namespace tessaron {

namespace {

const QString featureTimeframe = QStringLiteral("1D");
const QString featureRange = QStringLiteral("3M");

} // namespace

StateNotifier *FeatureChartSourceWatch::value() const
{
    // The cast is unchecked, so a watch derived from this class must watch a provider whose object
    // is a StateNotifier.
    return static_cast<StateNotifier *>(object());
}

void FeatureChartSeriesWatch::watchSymbol(const QString &symbol)
{
    watch(priceChartProvider, PriceChartRequest {symbol, featureTimeframe, featureRange});
}

QString FeatureChartSeriesWatch::familyName() const
{
    return priceChartProvider.name();
}

void FeatureChartSignalsWatch::watchSymbol(const QString &symbol)
{
    watch(stockSignalsProvider, symbol);
}

QString FeatureChartSignalsWatch::familyName() const
{
    return stockSignalsProvider.name();
}

FeatureChartCardState::FeatureChartCardState(QObject *parent) : QObject(parent)
{
    m_reveal.setStartValue(0.0);
    m_reveal.setEndValue(1.0);
    m_reveal.setDuration(revealMs);
    connect(&m_reveal, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double progress = featureRevealProgress(value.toDouble());
        // Animation steps that map to the same progress are dropped, which spares the bindings a
        // needless update.
        if (progress == m_progress)
            return;
        m_progress = progress;
        Q_EMIT progressChanged();
    });
}

FeatureChartCardState::~FeatureChartCardState() = default;

QObject *FeatureChartCardState::seriesSource() const
{
    return m_seriesSource;
}

void FeatureChartCardState::setSeriesSource(QObject *source)
{
    watchSource(m_seriesSource, source, m_seriesConnection);
}

QObject *FeatureChartCardState::signalsSource() const
{
    return m_signalsSource;
}

void FeatureChartCardState::setSignalsSource(QObject *source)
{
    watchSource(m_signalsSource, source, m_signalsConnection);
}

void FeatureChartCardState::watchSource(
    QPointer<StateNotifier> &held, QObject *source, QMetaObject::Connection &connection)
{
    // Null and objects of another type both become null here, which clears the source.
    auto *notifier = qobject_cast<StateNotifier *>(source);
    if (held == notifier)
        return;
    // The old notifier must be cut off before the handle is overwritten, or its changes would go
    // on calling resolve(). On a handle that was never connected this does nothing.
    disconnect(connection);
    held = notifier;
    if (notifier)
        connection = connect(notifier, &StateNotifier::stateChanged, this, &FeatureChartCardState::resolve);
    Q_EMIT sourcesChanged();
    resolve();
}

void FeatureChartCardState::setKind(FeatureChartKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT kindChanged();
    resolve();
}

void FeatureChartCardState::setColor(QColor &member, const QColor &color)
{
    if (color == member)
        return;
    member = color;
    Q_EMIT colorsChanged();
    // Overlays carry their colours inside them, so a new colour means building the overlay again.
    resolve();
}

void FeatureChartCardState::retry()
{
    // Body::failed arises only from a series error, so the series alone is refreshed.
    if (m_seriesSource)
        m_seriesSource->refresh();
}

void FeatureChartCardState::resolve()
{
    // This stays the answer when a source is absent or of the wrong type, or when the series has
    // loaded without an error but has no complete candle.
    Body body = Body::unavailable;
    QString errorText;
    OhlcSeries series;
    FeatureChartOverlay overlay;
    auto *prices = qobject_cast<PriceChartNotifier *>(m_seriesSource.data());
    auto *document = qobject_cast<StockSignalsNotifier *>(m_signalsSource.data());
    if (prices && document) {
        // Loading is tested first, so a reload of either source replaces a chart already on show.
        if (prices->loading() || document->loading()) {
            body = Body::loading;
        } else if (prices->value() && !completeCandles(*prices->value()).isEmpty()) {
            // A failed reload keeps showing the series it had.
            body = Body::chart;
            series = *prices->value();
            // Without a signal document the candles are still shown, under an empty overlay.
            if (document->value())
                overlay = buildFeatureOverlay(
                    m_kind, *document->value(), series, FeatureChartColors {m_gain, m_loss, m_secondaryText});
        } else if (!prices->error().isEmpty()) {
            body = Body::failed;
            errorText = prices->error();
        }
    }
    // The chart data is stored and announced before the body, so a listener that sees Body::chart
    // finds the matching series in place.
    if (series != m_series || overlay != m_overlay) {
        m_series = std::move(series);
        m_overlay = std::move(overlay);
        Q_EMIT chartChanged();
    }
    if (body != m_body || errorText != m_errorText) {
        m_body = body;
        m_errorText = errorText;
        Q_EMIT bodyChanged();
    }
    if (m_body == Body::chart)
        startOnce();
}

void FeatureChartCardState::startOnce()
{
    // The reveal plays once per card state; a later symbol or kind swaps the chart without
    // replaying it.
    if (m_started)
        return;
    m_started = true;
    Q_EMIT progressChanged();
    // After the frame that first shows the chart; never once the card is gone.
    QTimer::singleShot(0, this, [this] { m_reveal.start(); });
}

} // namespace tessaron

#include "moc_featurechartcard.cpp"
