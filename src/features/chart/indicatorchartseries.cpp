/*
 * Loads one indicator's history and publishes it as readable state plus a changed() signal.
 * ensure() turns its inputs into a key, clears the old result and starts load() detached; load()
 * asks the repository that fits the configured kind and stores the answer. The last key ties them
 * together: an answer is stored only while its own key is still the last one started.
 */
#include "features/chart/indicatorchartseries.h"

#include "core/base/detached.h"
#include "core/state/latestcall.h"
#include "features/chart/pricechartrepository.h"

#include <QPointer>
#include <QStringList>

namespace tessaron {

IndicatorSeriesLoader::IndicatorSeriesLoader(IndicatorChartConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config))
{
}

QString IndicatorSeriesLoader::requestKey(
    const QString &symbol, const QString &timeframe, const QString &range, const IndicatorChartConfig &config)
{
    return symbol + QLatin1Char('|') + timeframe + QLatin1Char('|') + range + QLatin1Char('|') + config.keyPart();
}

QString IndicatorSeriesLoader::seriesTimeframe(const QString &timeframe)
{
    const QString key = timeframe.toUpper();
    if (key == QLatin1String("1W"))
        return QStringLiteral("weekly");
    if (key == QLatin1String("1M"))
        return QStringLiteral("monthly");
    return QStringLiteral("daily");
}

void IndicatorSeriesLoader::ensure(const QString &symbol, const QString &timeframe, const QString &range,
    const QDateTime &now, const IndicatorSeriesSources &sources)
{
    const QString key = requestKey(symbol, timeframe, range, m_config);
    // A failed key also stops here, since load() leaves it in place; retry() is the way to ask
    // again. `now` is not part of the key, so a later clock alone starts nothing.
    if (key == m_lastKey)
        return;
    m_lastKey = key;
    m_loading = true;
    m_error.clear();
    m_rsi.reset();
    m_macd.reset();
    m_ema.reset();
    Q_EMIT changed();
    // Only the page's own ranges have a start; "ALL" and any other text ask
    // for the whole history.
    static const QStringList dated {
        QStringLiteral("1M"), QStringLiteral("3M"), QStringLiteral("6M"), QStringLiteral("1Y")};
    const std::optional<QDateTime> from = dated.contains(range.toUpper()) ? fromForRange(range, now) : std::nullopt;
    startDetached(load(key, symbol, timeframe, from, sources));
}

void IndicatorSeriesLoader::retry(const QString &symbol, const QString &timeframe, const QString &range,
    const QDateTime &now, const IndicatorSeriesSources &sources)
{
    // A built key always holds its separators, so it never equals the cleared value and ensure()
    // cannot return early.
    m_lastKey.clear();
    ensure(symbol, timeframe, range, now, sources);
}

QCoro::Task<> IndicatorSeriesLoader::load(
    QString key, QString symbol, QString timeframe, std::optional<QDateTime> from, IndicatorSeriesSources sources)
{
    // Only locals after a wait: the page may have closed.
    QPointer<IndicatorSeriesLoader> self(this);
    const IndicatorChartConfig config = m_config;
    // False once the loader is gone or ensure() has moved to another key; `self` is tested first
    // so that a destroyed loader is not read.
    const auto current = [&] { return self && self->m_lastKey == key; };
    try {
        switch (config.kind()) {
        case IndicatorChartConfig::Kind::Rsi: {
            RsiSeriesResponse series
                = co_await sources.rsi->fetchSeries(symbol, config.period(), seriesTimeframe(timeframe), from);
            if (!current())
                co_return;
            self->m_rsi = std::move(series);
            break;
        }
        case IndicatorChartConfig::Kind::Macd: {
            MacdSeriesResponse series = co_await sources.macd->fetchSeries(symbol, seriesTimeframe(timeframe), from);
            if (!current())
                co_return;
            self->m_macd = std::move(series);
            break;
        }
        case IndicatorChartConfig::Kind::Ema: {
            // The timeframe goes out as given here, without the seriesTimeframe() mapping of the
            // other two kinds.
            EmaSeriesResponse series = co_await sources.ema->fetchSeries(
                symbol, config.indicator(), config.fast(), config.slow(), timeframe, from);
            if (!current())
                co_return;
            self->m_ema = std::move(series);
            break;
        }
        }
    } catch (...) {
        const QString message = safeErrorMessage(std::current_exception());
        if (!current())
            co_return;
        self->m_error = message;
    }
    // Reached after a stored answer and a stored error alike. Calls for an outdated key have
    // returned by now, so they cannot end the loading state of the newer one.
    self->m_loading = false;
    Q_EMIT self->changed();
}

} // namespace tessaron

#include "moc_indicatorchartseries.cpp"
