#include "features/macd_signal/macdsignal.h"

#include "core/base/detached.h"
#include "features/macd_signal/macdwords.h"

#include <QPointer>
#include <QTimeZone>

#include <algorithm>

namespace tessaron {

namespace {

// The history covers the last 120 days.
constexpr qint64 kMacdHistorySeconds = 120LL * 24 * 3600;

QVariant macdNumber(const std::optional<double> &value, double fallback)
{
    return value ? *value : fallback;
}

QVariant macdOptionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

// A failure's sentence as stored, without a leading "Exception: ".
template <typename Result> QString macdCleaned(const Result &result)
{
    QString text = result.error();
    if (text.startsWith(u"Exception: "))
        text.remove(0, int(qstrlen("Exception: ")));
    return text;
}

} // namespace

MacdResultRow MacdResultRow::of(const MacdStockResult &result)
{
    return MacdResultRow {result.symbol, result.companyName, result.sector, result.macd, result.signal,
        result.histogram, result.divergence.value_or(QString())};
}

MacdSignalNotifier::MacdSignalNotifier(MacdSignalRepository &repository, Clock &clock, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_clock(clock)
{
    // Not inside construction: the watch that made this notifier hears the first state.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(discoveryTask()); }, Qt::QueuedConnection);
}

MacdSignalNotifier::~MacdSignalNotifier() = default;

QCoro::Task<> MacdSignalNotifier::load()
{
    const QPointer<MacdSignalNotifier> self(this);
    const bool applied = m_state.hasApplied;
    co_await discoveryTask();
    if (self && applied)
        co_await self->scanTask();
}

QCoro::QmlTask MacdSignalNotifier::loadDiscovery()
{
    return discoveryTask();
}

QCoro::QmlTask MacdSignalNotifier::scan()
{
    return scanTask();
}

QCoro::Task<> MacdSignalNotifier::discoveryTask()
{
    m_state.isLoadingDiscovery = true;
    m_state.discoveryError.reset();
    notify();
    auto result = co_await m_discoveryCall.run(this, m_repository.fetchDiscovery());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    m_state.isLoadingDiscovery = false;
    if (result->ok()) {
        m_state.discovery = result->value().mergedWithBuiltIn();
        m_state.query = m_state.query.fittedTo(*m_state.discovery);
    } else {
        // The tool goes on with its own copy; the query stays as it was.
        m_state.discovery = MacdDiscovery::builtIn();
        m_state.discoveryError = macdCleaned(*result);
    }
    notify();
    if (!m_state.hasApplied)
        co_await scanTask();
}

QCoro::Task<> MacdSignalNotifier::scanTask()
{
    m_state.isScanning = true;
    m_state.hasApplied = true;
    m_state.scanError.reset();
    notify();
    auto result = co_await m_scanCall.run(this, m_repository.scan(m_state.query));
    if (!result)
        co_return; // a newer scan runs (its answer is the one to show), or the notifier is gone
    m_state.isScanning = false;
    if (result->ok()) {
        setResponse(std::move(result->value()));
    } else {
        m_state.scanError = macdCleaned(*result);
        setResponse(std::nullopt);
    }
    notify();
}

void MacdSignalNotifier::setResponse(std::optional<MacdScanResponse> response)
{
    m_state.response = std::move(response);
    QList<MacdResultRow> rows;
    if (m_state.response) {
        rows.reserve(m_state.response->results.size());
        for (const MacdStockResult &result : std::as_const(m_state.response->results))
            rows.append(MacdResultRow::of(result));
    }
    m_rows.setRows(std::move(rows));
}

void MacdSignalNotifier::resetFilters()
{
    const MacdDiscovery discovery = m_state.discovery ? *m_state.discovery : MacdDiscovery::builtIn();
    MacdScanQuery query;
    if (!discovery.signalByKey(query.signalKey) && !discovery.options.isEmpty())
        query.signalKey = discovery.options.first().key;
    if (!discovery.timeframes.contains(query.timeframe) && !discovery.timeframes.isEmpty())
        query.timeframe = discovery.timeframes.first();
    // A scan of the old query still running would bring its rows back.
    m_scanCall.cancel();
    m_state.isScanning = false;
    m_state.query = query;
    m_state.hasApplied = false;
    m_state.scanError.reset();
    setResponse(std::nullopt);
    notify();
}

void MacdSignalNotifier::setSignal(const QString &key)
{
    m_state.query.signalKey = key;
    notify();
}

void MacdSignalNotifier::setTimeframe(const QString &timeframe)
{
    m_state.query.timeframe = timeframe;
    notify();
}

void MacdSignalNotifier::setDivergence(const QVariant &key)
{
    const QString text = key.isNull() || !key.isValid() ? QString() : key.toString();
    m_state.query.divergenceKey = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    notify();
}

void MacdSignalNotifier::setSector(const QVariant &sector)
{
    const QString name = sector.isNull() || !sector.isValid() ? QString() : sector.toString();
    m_state.query.sector = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    notify();
}

void MacdSignalNotifier::loadSnapshot(const QString &symbol)
{
    const QString key = symbol.trimmed().toUpper();
    if (key.isEmpty())
        return;
    const auto cached = m_state.snapshotBySymbol.constFind(key);
    if (cached != m_state.snapshotBySymbol.constEnd() && cached->timeframe == m_state.query.timeframe)
        return;
    startDetached(snapshotTask(key));
}

void MacdSignalNotifier::loadSeries(const QString &symbol)
{
    const QString key = symbol.trimmed().toUpper();
    if (key.isEmpty())
        return;
    const auto cached = m_state.seriesBySymbol.constFind(key);
    if (cached != m_state.seriesBySymbol.constEnd() && cached->timeframe == m_state.query.timeframe)
        return;
    startDetached(seriesTask(key));
}

QCoro::Task<> MacdSignalNotifier::snapshotTask(QString key)
{
    m_state.snapshotLoadingSymbol = key;
    m_state.snapshotError.reset();
    notify();
    auto result = co_await m_snapshotCalls[key].run(this, m_repository.fetchSymbol(key, m_state.query.timeframe));
    if (!result)
        co_return; // a newer fetch of this stock runs, or the notifier is gone
    m_state.snapshotLoadingSymbol.reset();
    if (result->ok())
        m_state.snapshotBySymbol.insert(key, result->value());
    else
        m_state.snapshotError = macdCleaned(*result); // cached entries stay
    notify();
}

QCoro::Task<> MacdSignalNotifier::seriesTask(QString key)
{
    m_state.seriesLoadingSymbol = key;
    m_state.seriesError.reset();
    notify();
    const QDateTime from = m_clock.now().addSecs(-kMacdHistorySeconds);
    auto result = co_await m_seriesCalls[key].run(this, m_repository.fetchSeries(key, m_state.query.timeframe, from));
    if (!result)
        co_return;
    m_state.seriesLoadingSymbol.reset();
    if (result->ok())
        m_state.seriesBySymbol.insert(key, result->value());
    else
        m_state.seriesError = macdCleaned(*result);
    notify();
}

QString MacdSignalNotifier::signalName(const QString &key) const
{
    if (m_state.discovery) {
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

QVariantMap MacdSignalNotifier::preview(const QString &symbol) const
{
    const QString key = symbol.trimmed().toUpper();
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
    std::optional<QString> divergence = row.divergence;
    if (hasSnapshot && snapshot->divergence)
        divergence = snapshot->divergence;
    view.insert(QStringLiteral("macd"), hasSnapshot ? macdNumber(snapshot->macd, row.macd) : row.macd);
    view.insert(QStringLiteral("signal"), hasSnapshot ? macdNumber(snapshot->signal, row.signal) : row.signal);
    view.insert(
        QStringLiteral("histogram"), hasSnapshot ? macdNumber(snapshot->histogram, row.histogram) : row.histogram);
    view.insert(QStringLiteral("divergence"), macdOptionalText(divergence));
    view.insert(QStringLiteral("hasSnapshot"), hasSnapshot);
    view.insert(QStringLiteral("snapshotLoading"), !hasSnapshot && m_state.snapshotLoadingSymbol == key);
    view.insert(QStringLiteral("activeSignals"), hasSnapshot ? snapshot->activeSignals() : QStringList());
    view.insert(QStringLiteral("timeframe"), hasSnapshot ? snapshot->timeframe : m_state.query.timeframe);
    const auto series = m_state.seriesBySymbol.constFind(key);
    const bool hasSeries = series != m_state.seriesBySymbol.constEnd();
    QVariantList points;
    if (hasSeries) {
        points.reserve(series->points.size());
        for (const auto &point : series->points)
            points.append(QVariantMap {{QStringLiteral("macd"), point.macd.value_or(0)},
                {QStringLiteral("signal"), point.signal.value_or(0)},
                {QStringLiteral("histogram"), point.histogram.value_or(0)}});
    }
    view.insert(QStringLiteral("hasSeries"), hasSeries);
    view.insert(QStringLiteral("points"), points);
    view.insert(QStringLiteral("seriesLoading"), m_state.seriesLoadingSymbol == key);
    view.insert(QStringLiteral("seriesError"), m_state.seriesError.value_or(QString()));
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

bool MacdSignalNotifier::hasDivergenceRows() const
{
    if (!m_state.response)
        return false;
    return std::any_of(m_state.response->results.cbegin(), m_state.response->results.cend(),
        [](const MacdStockResult &r) { return r.divergence && *r.divergence != u"none"; });
}

} // namespace tessaron

#include "moc_macdsignal.cpp"
