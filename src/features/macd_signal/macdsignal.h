#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/macdscanmodels.h"
#include "features/scanner_kit/crossoverscan.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// One result row as QML reads it.
struct MacdResultRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(double macd MEMBER macd)
    Q_PROPERTY(double signal MEMBER signal)
    Q_PROPERTY(double histogram MEMBER histogram)
    Q_PROPERTY(QString divergence MEMBER divergence)
public:
    QString symbol;
    QString companyName;
    QString sector;
    double macd = 0;
    double signal = 0;
    double histogram = 0;
    QString divergence; // empty for none

    static MacdResultRow of(const MacdStockResult &result);
    bool operator==(const MacdResultRow &) const = default;
};

// The crossover scanner's types over the MACD tool's models.
struct MacdCrossover {
    using Discovery = MacdDiscovery;
    using Query = MacdScanQuery;
    using Response = MacdScanResponse;
    using Result = MacdStockResult;
    using Snapshot = MacdSymbolSnapshot;
    using Series = MacdSeriesResponse;
    using Row = MacdResultRow;
    using Repository = MacdSignalRepository;
    using State = CrossoverScanState<MacdCrossover>;
};

using MacdSignalState = MacdCrossover::State;

// The MACD configuration of the crossover scanner: the filter document merged
// over the built-in one, the query fitted to it, a scan after the document
// until one was applied, failures stored without a leading "Exception: ", and
// one snapshot and 120-day history per stock for the preview, loads of
// different stocks side by side. Setters change the query only; the pages
// decide when to scan. Kept for the container's life.
class MacdSignalNotifier : public CrossoverScanner<MacdCrossover> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MacdSignalWatch")
    // The scanned trading day, "yyyy-MM-dd" ("" when the reply named none).
    Q_PROPERTY(QString responseDay READ responseDay NOTIFY stateChanged)
    // That day's close in Nepal, for the freshness pill; invalid without a day.
    Q_PROPERTY(QDateTime responseAsOf READ responseAsOf NOTIFY stateChanged)
    Q_PROPERTY(QString signalKey READ signalKey NOTIFY stateChanged)
    Q_PROPERTY(QString timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(QVariant divergenceKey READ divergenceKey NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(QString configLabel READ configLabel NOTIFY stateChanged)
    Q_PROPERTY(QVariantList signalOptions READ signalOptions NOTIFY stateChanged)
    Q_PROPERTY(bool hasDivergenceRows READ hasDivergenceRows NOTIFY stateChanged)
public:
    MacdSignalNotifier(MacdSignalRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~MacdSignalNotifier() override;

    Q_INVOKABLE void setSignal(const QString &key);
    Q_INVOKABLE void setTimeframe(const QString &timeframe);
    // Null or empty for any divergence.
    Q_INVOKABLE void setDivergence(const QVariant &key);
    // Null or empty for every sector.
    Q_INVOKABLE void setSector(const QVariant &sector);

    // The discovery's name of a signal, else the built-in wording of its key.
    Q_INVOKABLE QString signalName(const QString &key) const;
    // The discovery's label and short reading of a divergence ("" for none).
    Q_INVOKABLE QString divergenceName(const QString &key) const;
    Q_INVOKABLE QString divergenceReading(const QString &key) const;
    // Why a stock matched, worded from the query's signal.
    Q_INVOKABLE QString readingLine(const QString &symbol) const;
    // One stock as the preview and the inspector show it: the snapshot's
    // values over the row's, active signals, history points and load flags.
    Q_INVOKABLE QVariantMap preview(const QString &symbol) const;

    QString responseDay() const;
    QDateTime responseAsOf() const;
    QString signalKey() const { return m_state.query.signalKey; }
    QString timeframe() const { return m_state.query.timeframe; }
    QVariant divergenceKey() const;
    QVariant sector() const;
    QString configLabel() const { return m_state.discovery ? m_state.discovery->config.label() : QString(); }
    QVariantList signalOptions() const;
    bool hasDivergenceRows() const;

protected:
    MacdDiscovery builtInDiscovery() const override { return MacdDiscovery::builtIn(); }
    void adoptDiscovery(MacdDiscovery fetched) override;
    bool scansAfterDiscovery(bool) const override { return !m_state.hasApplied; }
    bool scansAfterReload(bool appliedBefore) const override { return appliedBefore; }
    MacdResultRow rowOf(const MacdStockResult &result, const QDateTime &) const override
    {
        return MacdResultRow::of(result);
    }
    MacdScanQuery freshQuery() const override;
    bool isCurrent(const MacdSymbolSnapshot &snapshot) const override
    {
        return snapshot.timeframe == m_state.query.timeframe;
    }
    bool isCurrent(const MacdSeriesResponse &series) const override
    {
        return series.timeframe == m_state.query.timeframe;
    }
    QCoro::Task<MacdSymbolSnapshot> fetchSnapshot(const QString &key, const MacdScanQuery &query) override
    {
        return m_repository.fetchSymbol(key, query.timeframe);
    }
    QCoro::Task<MacdSeriesResponse> fetchSeries(
        const QString &key, const MacdScanQuery &query, const QDateTime &from) override
    {
        return m_repository.fetchSeries(key, query.timeframe, from);
    }
};

inline const auto macdSignalProvider = construct<MacdSignalNotifier>(
    "macdSignalProvider", ProviderLifetime::KeepAlive, macdSignalRepositoryProvider, clockProvider);

// QML: MacdSignalWatch { id: macd } gives macd.value.
class MacdSignalWatch : public ProviderWatchOf<MacdSignalNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MacdSignalNotifier *value READ value NOTIFY valueChanged)
public:
    explicit MacdSignalWatch(QObject *parent = nullptr) : ProviderWatchOf(macdSignalProvider, parent) { }
};

} // namespace tessaron
