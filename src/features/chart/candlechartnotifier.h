#pragma once

#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "features/chart/udfchartrepository.h"

#include <QDateTime>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class Clock;

// One symbol's (or index's) candle series, kept loaded and live. It starts
// loading the one-day timeframe; a newer load always wins over an older one,
// whatever order they finish in; a failed load keeps the series shown and
// sets the error. Live ticks are folded in at most once every 900 ms.
class CandleChartNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from CandleChartWatch")
    Q_PROPERTY(QString symbol READ key CONSTANT)
    // The selected timeframe's label ("1D"); setting one loads it.
    Q_PROPERTY(QString timeframe READ timeframeLabel WRITE selectTimeframeLabel NOTIFY stateChanged)
    Q_PROPERTY(QStringList timeframes READ timeframeLabels CONSTANT)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
public:
    static constexpr qint64 TickIntervalMs = 900;

    CandleChartNotifier(QString key, UdfChartRepository &repository, Clock &clock);
    ~CandleChartNotifier() override;

    const QString &key() const { return m_key; }
    const CandleSeries &series() const { return m_series; }
    CandleTimeframe timeframe() const { return m_timeframe; }
    bool hasData() const { return m_series.isNotEmpty(); }
    bool isEmpty() const override { return m_series.isEmpty(); }

    // Loads the timeframe; nothing when it is the current one and loaded.
    void selectTimeframe(CandleTimeframe timeframe);
    QString timeframeLabel() const { return info(m_timeframe).label; }
    // A label that names no timeframe changes nothing.
    void selectTimeframeLabel(const QString &label);
    static QStringList timeframeLabels();
    // Folds a live price into the forming bar: not while loading, not into an
    // empty series, and dropped within 900 ms of the last applied tick.
    void onLiveTick(const LiveTick &tick);

protected:
    QCoro::Task<> load() override;

private:
    QString m_key;
    UdfChartRepository &m_repository;
    Clock &m_clock;
    CandleSeries m_series;
    CandleTimeframe m_timeframe = CandleTimeframe::oneDay;
    std::optional<QDateTime> m_lastTick;
    LatestCall m_call;
};

inline const auto candleChartProvider = constructFamily<CandleChartNotifier, QString>(
    "candleChartProvider", ProviderLifetime::AutoDispose, udfChartRepositoryProvider, clockProvider);

} // namespace tessaron
