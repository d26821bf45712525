#pragma once

#include "features/chart/indicatorchartconfig.h"
#include "features/chart/indicatorchartrepositories.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// Where the indicator histories come from; read when a request starts.
struct IndicatorSeriesSources {
    std::shared_ptr<RsiFilterRepository> rsi;
    std::shared_ptr<MacdSignalRepository> macd;
    std::shared_ptr<EmaScannerRepository> ema;
};

// The indicator history of the chart page for its configuration: one request
// per request key (symbol, timeframe, range and configuration). Only answers
// for the current key land; an older key's answer or failure is dropped.
class IndicatorSeriesLoader : public QObject {
    Q_OBJECT
public:
    explicit IndicatorSeriesLoader(IndicatorChartConfig config, QObject *parent = nullptr);

    static QString requestKey(
        const QString &symbol, const QString &timeframe, const QString &range, const IndicatorChartConfig &config);
    // "weekly" for "1W", "monthly" for "1M" (any case), else "daily".
    static QString seriesTimeframe(const QString &timeframe);

    const IndicatorChartConfig &config() const { return m_config; }
    bool loading() const { return m_loading; }
    const QString &error() const { return m_error; }
    const QString &lastKey() const { return m_lastKey; }
    const std::optional<RsiSeriesResponse> &rsi() const { return m_rsi; }
    const std::optional<MacdSeriesResponse> &macd() const { return m_macd; }
    const std::optional<EmaSeriesResponse> &ema() const { return m_ema; }

    // Starts the request for the key of these values unless it was the last
    // one started; clears the previous history and error first.
    void ensure(const QString &symbol, const QString &timeframe, const QString &range, const QDateTime &now,
        const IndicatorSeriesSources &sources);
    // Requests the current key again (after a failure), nothing else.
    void retry(const QString &symbol, const QString &timeframe, const QString &range, const QDateTime &now,
        const IndicatorSeriesSources &sources);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> load(
        QString key, QString symbol, QString timeframe, std::optional<QDateTime> from, IndicatorSeriesSources sources);

    IndicatorChartConfig m_config;
    bool m_loading = false;
    QString m_error;
    QString m_lastKey;
    std::optional<RsiSeriesResponse> m_rsi;
    std::optional<MacdSeriesResponse> m_macd;
    std::optional<EmaSeriesResponse> m_ema;
};

} // namespace tessaron
