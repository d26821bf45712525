/*
 * Adapts the shared crossover scanner to MACD: it supplies the filter document handling, the
 * starting query and the values that QML reads. All of it works on the m_state inherited from the
 * scanner, which holds the discovery, the query, the latest response and the snapshots by symbol.
 * Setters change the query and call notify, and the const methods derive names, rows and the
 * preview from whatever has arrived so far, so each of them copes with a missing discovery or
 * response.
 */
#include "features/macd_signal/macdsignal.h"

#include "features/macd_signal/macdwords.h"

#include <QTimeZone>

#include <algorithm>

namespace tessaron {

namespace {

QVariant macdNumber(const std::optional<double> &value, double fallback)
{
    return value ? *value : fallback;
}

// An explicit nullptr value reaches QML as null, whereas an empty QVariant would arrive as
// undefined.
QVariant macdOptionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

} // namespace

MacdResultRow MacdResultRow::of(const MacdStockResult &result)
{
    return MacdResultRow {result.symbol, result.companyName, result.sector, result.macd, result.signal,
        result.histogram, result.divergence.value_or(QString())};
}

MacdSignalNotifier::MacdSignalNotifier(MacdSignalRepository &repository, Clock &clock, QObject *parent)
    : CrossoverScanner(
        repository, clock, {.historyDays = 120, .loadsPerStock = true, .dropsExceptionPrefix = true}, parent)
{
}

MacdSignalNotifier::~MacdSignalNotifier() = default;

void MacdSignalNotifier::adoptDiscovery(MacdDiscovery fetched)
{
    m_state.discovery = fetched.mergedWithBuiltIn();
    // Runs after the merge, because the query has to fit the merged document and not just the
    // fetched part.
    m_state.query = m_state.query.fittedTo(*m_state.discovery);
}

// Keeps the query type's default signal and timeframe if the discovery knows them, else takes its
// first entry; with an empty list the default stays. Before a document has arrived, the built-in
// one decides.
MacdScanQuery MacdSignalNotifier::freshQuery() const
{
    const MacdDiscovery discovery = m_state.discovery ? *m_state.discovery : MacdDiscovery::builtIn();
    MacdScanQuery query;
    if (!discovery.signalByKey(query.signalKey) && !discovery.options.isEmpty())
        query.signalKey = discovery.options.first().key;
    if (!discovery.timeframes.contains(query.timeframe) && !discovery.timeframes.isEmpty())
        query.timeframe = discovery.timeframes.first();
    return query;
}

void MacdSignalNotifier::setSignal(const QString &key)
{
    m_state.query.signalKey = key;
    notify();
}

// Loaded snapshots and series of another timeframe no longer pass isCurrent after this.
void MacdSignalNotifier::setTimeframe(const QString &timeframe)
{
    m_state.query.timeframe = timeframe;
    notify();
}

void MacdSignalNotifier::setDivergence(const QVariant &key)
{
    m_state.query.divergenceKey = scanChoiceOf(key);
    notify();
}

void MacdSignalNotifier::setSector(const QVariant &sector)
{
    m_state.query.sector = scanChoiceOf(sector);
    notify();
}

QString MacdSignalNotifier::signalName(const QString &key) const
{
    if (m_state.discovery) {
        // An option with an empty label counts as unnamed, so the built-in wording is used for it
        // as well.
        if (const auto option = m_state.discovery->signalByKey(key); option && !option->label.isEmpty())
            return option->label;
    }
    return MacdWords::signalLabel(key);
}

QString MacdSignalNotifier::divergenceName(const QString &key) const
{
    if (m_state.discovery) {
        if (const auto entry = m_state.discovery->divergenceByKey(key))
            return entry->label;
    }
    return MacdWords::prettyKey(key);
}

QString MacdSignalNotifier::divergenceReading(const QString &key) const
{
    if (m_state.discovery) {
        if (const auto entry = m_state.discovery->divergenceByKey(key))
            return entry->signal;
    }
    return {};
}

QString MacdSignalNotifier::readingLine(const QString &symbol) const
{
    const QString &key = m_state.query.signalKey;
    const std::optional<MacdSignalOption> option
        = m_state.discovery ? m_state.discovery->signalByKey(key) : std::nullopt;
    const QString name = option ? option->label : MacdWords::signalLabel(key);
    return MacdWords::readingLine(symbol, name, option ? option->description : QString());
}

// Layers two sources: the stock's row in the latest response, if it has one, and above it the
// stock's own snapshot. A symbol found in neither still gives a full map, filled from a default
// row, so QML finds the same keys in each case.
QVariantMap MacdSignalNotifier::preview(const QString &symbol) const
{
    const QString key = stockKey(symbol);
    QVariantMap view {{QStringLiteral("symbol"), key}};
    MacdStockResult row;
    if (m_state.response) {
        const auto &results = m_state.response->results;
        const auto found = std::find_if(
            results.cbegin(), results.cend(), [&key](const MacdStockResult &r) { return r.symbol == key; });
        if (found != results.cend())
            row = *found;
    }
    view.insert(QStringLiteral("companyName"), row.companyName);
    view.insert(QStringLiteral("sector"), row.sector);
    const auto snapshot = m_state.snapshotBySymbol.constFind(key);
    const bool hasSnapshot = snapshot != m_state.snapshotBySymbol.constEnd();
    // The snapshot replaces the row's divergence only when it names one; a snapshot without it
    // does not erase what the scan found.
    std::optional<QString> divergence = row.divergence;
    if (hasSnapshot && snapshot->divergence)
        divergence = snapshot->divergence;
    // Each number falls back by itself: a snapshot with macd 1.2 but no signal shows 1.2 beside
    // the row's signal.
    view.insert(QStringLiteral("macd"), hasSnapshot ? macdNumber(snapshot->macd, row.macd) : row.macd);
    view.insert(QStringLiteral("signal"), hasSnapshot ? macdNumber(snapshot->signal, row.signal) : row.signal);
    view.insert(
        QStringLiteral("histogram"), hasSnapshot ? macdNumber(snapshot->histogram, row.histogram) : row.histogram);
    view.insert(QStringLiteral("divergence"), macdOptionalText(divergence));
    view.insert(QStringLiteral("activeSignals"), hasSnapshot ? snapshot->activeSignals() : QStringList());
    view.insert(QStringLiteral("timeframe"), hasSnapshot ? snapshot->timeframe : m_state.query.timeframe);
    // The points use the keys "macd", "signal" and "histogram", the same ones macdPathPoints looks
    // up; renaming one here would draw that value as 0.
    insertPreviewLoads(view, key, hasSnapshot, [](const MacdSeriesResponse::Point &point) {
        return QVariantMap {{QStringLiteral("macd"), point.macd.value_or(0)},
            {QStringLiteral("signal"), point.signal.value_or(0)},
            {QStringLiteral("histogram"), point.histogram.value_or(0)}};
    });
    return view;
}

QString MacdSignalNotifier::responseDay() const
{
    return m_state.response && m_state.response->date ? m_state.response->date->toString(Qt::ISODate) : QString();
}

QDateTime MacdSignalNotifier::responseAsOf() const
{
    if (!m_state.response || !m_state.response->date)
        return {};
    // The market closes at 3 PM Nepal time (UTC+5:45).
    return QDateTime(*m_state.response->date, QTime(15, 0), QTimeZone(5 * 3600 + 45 * 60));
}

QVariant MacdSignalNotifier::divergenceKey() const
{
    return macdOptionalText(m_state.query.divergenceKey);
}

QVariant MacdSignalNotifier::sector() const
{
    return macdOptionalText(m_state.query.sector);
}

QVariantList MacdSignalNotifier::signalOptions() const
{
    QVariantList list;
    if (!m_state.discovery)
        return list;
    for (const MacdSignalOption &option : m_state.discovery->options)
        list.append(QVariantMap {{QStringLiteral("key"), option.key}, {QStringLiteral("label"), option.label},
            {QStringLiteral("description"), option.description}});
    return list;
}

// A row counts only if its divergence is present and is not the word "none", so a reply that
// spells out "none" for its stocks gives false.
bool MacdSignalNotifier::hasDivergenceRows() const
{
    if (!m_state.response)
        return false;
    return std::any_of(m_state.response->results.cbegin(), m_state.response->results.cend(),
        [](const MacdStockResult &r) { return r.divergence && *r.divergence != u"none"; });
}

} // namespace tessaron

#include "moc_macdsignal.cpp"
