/*
 * Declares the state object between the QML page and the chart's drawing code. The page writes a
 * request through the four writable properties, and the read-only ones expose what follows from
 * it. Notifications are split in two: requestChanged covers the request and the values computed
 * from it alone, changed covers load state, errors, candle presence and the reading's texts.
 * Drawing code takes the whole chart inputs by const reference in C++; they are not a QML
 * property.
 */
#pragma once

#include "core/di/providerwatch.h"
#include "features/chart/indicatorchartconfig.h"
#include "features/chart/indicatorchartevents.h"
#include "features/chart/indicatorchartlayout.h"
#include "features/chart/indicatorchartseries.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class Clock;
class PriceChartNotifier;

// The state of the indicator chart page: the candles of (symbol, timeframe,
// range) from the shared price series, the indicator history of the
// configuration, and what the page shows of them (the chart's inputs, the
// plain-language reading, the glossary).
//   IndicatorChartModel { id: model; symbol: page.symbol; config: page.config }
class IndicatorChartModel : public ProviderWatchBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY requestChanged)
    Q_PROPERTY(QVariant config READ configValue WRITE setConfig NOTIFY requestChanged)
    Q_PROPERTY(QString timeframe READ timeframe WRITE setTimeframe NOTIFY requestChanged)
    Q_PROPERTY(QString range READ range WRITE setRange NOTIFY requestChanged)
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY requestChanged)
    Q_PROPERTY(QString label READ label NOTIFY requestChanged)
    Q_PROPERTY(bool subPanel READ subPanel NOTIFY requestChanged)
    Q_PROPERTY(QVariantList glossary READ glossary NOTIFY requestChanged)
    Q_PROPERTY(bool candlesLoading READ candlesLoading NOTIFY changed)
    Q_PROPERTY(QString candlesError READ candlesError NOTIFY changed)
    Q_PROPERTY(bool hasCandles READ hasCandles NOTIFY changed)
    Q_PROPERTY(bool indicatorLoading READ indicatorLoading NOTIFY changed)
    Q_PROPERTY(QString indicatorError READ indicatorError NOTIFY changed)
    Q_PROPERTY(QString tone READ tone NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString whyTitle READ whyTitle NOTIFY changed)
    Q_PROPERTY(QString whyBody READ whyBody NOTIFY changed)
public:
    explicit IndicatorChartModel(QObject *parent = nullptr);
    ~IndicatorChartModel() override;

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    QVariant configValue() const;
    void setConfig(const QVariant &config);
    // Refers to the member itself, so it shows whatever configuration the model holds when it is
    // read. The optional is empty until one is set, so test it before use.
    const std::optional<IndicatorChartConfig> &config() const { return m_config; }
    QString timeframe() const { return m_timeframe; }
    void setTimeframe(const QString &timeframe);
    QString range() const { return m_range; }
    void setRange(const QString &range);

    bool hasConfig() const { return m_config.has_value(); }
    QString label() const { return m_config ? m_config->label() : QString(); }
    // False without a configuration and for Ema, which is drawn over the candles; the other kinds
    // need a panel of their own.
    bool subPanel() const { return m_config && m_config->kind() != IndicatorChartConfig::Kind::Ema; }
    QVariantList glossary() const;

    bool candlesLoading() const;
    QString candlesError() const;
    // Answers from the derived inputs, not from the price series, so it is true only once m_inputs
    // holds points.
    bool hasCandles() const { return !m_inputs.points.isEmpty(); }
    bool indicatorLoading() const;
    QString indicatorError() const;
    QString tone() const { return m_copy.tone; }
    QString summary() const { return m_copy.summary; }
    QString whyTitle() const { return m_copy.whyTitle; }
    QString whyBody() const { return m_copy.whyBody; }
    const BeginnerCopy &copy() const { return m_copy; }

    // What the chart draws.
    const IndicatorChartInputs &chartInputs() const { return m_inputs; }

    // Reloads the failed candle request alone.
    Q_INVOKABLE void retryCandles();
    // Requests the indicator history of the current key again.
    Q_INVOKABLE void retryIndicator();

    // QML calls this after the initial property values are assigned, so the setters can already
    // have run by then.
    void componentComplete() override;

Q_SIGNALS:
    // One emission refreshes the request together with hasConfig, label, subPanel and glossary,
    // which depend on nothing else.
    void requestChanged();
    void changed();

private:
    void watchPrices();
    void followPrices();
    void scheduleEnsure();
    void ensureSeries();
    IndicatorSeriesSources sources() const;
    QDateTime now() const;
    void recompute();

    QString m_symbol;
    std::optional<IndicatorChartConfig> m_config;
    // Timeframe and range start with usable values; the symbol starts empty and the configuration
    // absent, so those two must come from outside.
    QString m_timeframe = QStringLiteral("1D");
    QString m_range = QStringLiteral("3M");
    IndicatorSeriesLoader *m_loader = nullptr;
    // Reads null once the notifier is destroyed, so test it before use.
    QPointer<PriceChartNotifier> m_prices;
    QMetaObject::Connection m_pricesConnection;
    bool m_ensureScheduled = false;
    bool m_complete = false;
    // The getters hand out these two results as they stand. Replace them before emitting changed,
    // or bindings read the old values again.
    IndicatorChartInputs m_inputs;
    BeginnerCopy m_copy;
};

} // namespace tessaron
