/*
 * Builds the keys, loads and watches behind one stock's swing analysis and daily candles. A
 * watch's setters change its key and rewatch() asks the provider for that key's entry, which comes
 * from a keeper that reuses a held notifier or makes a new one. A new notifier starts loading in
 * its constructor, and its fetch() passes the key on to the repository.
 */
#include "features/swing/swinganalysis.h"

#include "core/base/clock.h"
#include "features/swing/swingscan.h"

#include <QLocale>

#include <utility>

namespace tessaron {

SwingAnalysisKey swingSymbolKey(const QString &symbol, int maxBarsSince, double thresholdPct)
{
    return {maxBarsSince, symbol.trimmed().toUpper(), thresholdPct};
}

SwingAnalysisKey swingSymbolKey(const QString &symbol, const SwingQuery &query)
{
    return swingSymbolKey(symbol, query.maxBarsSince, query.thresholdPct);
}

// The shortest form that reads back as the same double keeps different thresholds apart: "NABIL",
// 10 and 8.0 give "NABIL|10|8".
QString providerKey(const SwingAnalysisKey &key)
{
    // A symbol is one path segment, so "|" cannot be part of it unescaped.
    return key.symbol + u'|' + QString::number(key.maxBarsSince) + u'|'
        + QString::number(key.thresholdPct, 'g', QLocale::FloatingPointShortest);
}

SwingAnalysisNotifier::SwingAnalysisNotifier(SwingAnalysisKey key, std::shared_ptr<SwingRepository> repository)
    : m_key(std::move(key)), m_repository(std::move(repository))
{
    // fetch() reads both members, so loading starts in the body, once the initialiser list has set
    // them.
    reload();
}

SwingAnalysisNotifier::~SwingAnalysisNotifier() = default;

QCoro::Task<SwingAnalysis> SwingAnalysisNotifier::fetch()
{
    // Not a coroutine of its own: the call holds the repository, not this.
    return m_repository->fetchSymbol(m_key.symbol, m_key.maxBarsSince, m_key.thresholdPct);
}

QVariant SwingAnalysisNotifier::qmlAnalysis() const
{
    return value() ? QVariant::fromValue(*value()) : swingQmlNull();
}

SwingCandlesNotifier::SwingCandlesNotifier(QString symbol, std::shared_ptr<UdfChartRepository> repository)
    : m_symbol(std::move(symbol)), m_repository(std::move(repository))
{
    reload();
}

SwingCandlesNotifier::~SwingCandlesNotifier() = default;

QCoro::Task<CandleSeries> SwingCandlesNotifier::fetch()
{
    return m_repository->fetchCandles(m_symbol, CandleTimeframe::threeMonths, countback);
}

std::shared_ptr<SwingAnalysisNotifier> SwingAnalysisKeeper::obtain(const SwingAnalysisKey &key)
{
    // The class name is needed because this obtain() hides the base's. The lambda runs only when
    // no live entry is held under the key, and before the call returns, so capturing by reference
    // is enough.
    return SwingKeeper::obtain(
        providerKey(key), [&] { return std::make_shared<SwingAnalysisNotifier>(key, m_repository); });
}

std::shared_ptr<SwingCandlesNotifier> SwingCandlesKeeper::obtain(const QString &symbol)
{
    return SwingKeeper::obtain(symbol, [&] { return std::make_shared<SwingCandlesNotifier>(symbol, m_repository); });
}

SwingAnalysisWatch::SwingAnalysisWatch(QObject *parent) : ProviderWatchOf(parent) { }

void SwingAnalysisWatch::setSymbol(const QString &symbol)
{
    // Normalised before comparing, so " nabil " after "NABIL" changes nothing and starts no new
    // watch.
    const QString upper = symbol.trimmed().toUpper();
    if (upper == m_key.symbol)
        return;
    m_key.symbol = upper;
    rewatch();
}

void SwingAnalysisWatch::setThresholdPct(double value)
{
    if (value == m_key.thresholdPct)
        return;
    m_key.thresholdPct = value;
    rewatch();
}

void SwingAnalysisWatch::setMaxBarsSince(int value)
{
    if (value == m_key.maxBarsSince)
        return;
    m_key.maxBarsSince = value;
    rewatch();
}

void SwingAnalysisWatch::rewatch()
{
    // Settings bound before the symbol name nothing yet, and say nothing.
    if (!m_key.symbol.isEmpty())
        watch(swingAnalysisProvider, m_key);
    else if (std::exchange(m_watching, false))
        unwatch(QStringLiteral("swingAnalysisProvider: no symbol (an empty symbol names no member)"));
    // Set after the branches, since the exchange above needs the old value: unwatch() then runs
    // once when the symbol is cleared, not again for later setting changes.
    m_watching = !m_key.symbol.isEmpty();
    Q_EMIT keyChanged();
}

} // namespace tessaron

#include "moc_swinganalysis.cpp"
