/*
 * Keeps the state of a candlestick scanner and turns repository replies into rows, titles and
 * dates for QML. A load in the first notifier clears its old error, publishes, waits for the
 * repository, then writes the outcome into the shared m_state and publishes again. The day's hits,
 * the pattern catalogue, the scan and the stock history run through separate call objects, so a
 * newer request replaces only one of its own kind. A second, smaller notifier loads the history of
 * one stock and finds the row to mark in it.
 */
#include "features/candlestick_scanner/candlesticknotifier.h"

#include "core/base/detached.h"

#include <QPointer>

namespace tessaron {

// An empty scanHits means the day's hits are shown, whether no scan was made, one is still on its
// way or it found nothing. The bias filter applies to either list.
QList<CandlestickPatternHit> CandlestickPatternState::visibleMarketHits() const
{
    const QList<CandlestickPatternHit> &hits = scanHits.isEmpty() ? todayHits : scanHits;
    if (!selectedBias)
        return hits;
    QList<CandlestickPatternHit> narrowed;
    for (const CandlestickPatternHit &hit : hits) {
        if (hit.bias == *selectedBias)
            narrowed.append(hit);
    }
    return narrowed;
}

// None also when a key is selected but the catalogue does not hold it, for example while it is
// still loading. Titles then build a name from the key itself.
std::optional<CandlestickPatternDefinition> CandlestickPatternState::selectedPattern() const
{
    if (!selectedPatternKey)
        return std::nullopt;
    for (const CandlestickPatternDefinition &definition : patterns) {
        if (definition.key == *selectedPatternKey)
            return definition;
    }
    return std::nullopt;
}

// Chooses between scan and day hits as visibleMarketHits() does, but ignores the bias filter, so
// narrowing the rows does not move the date. Only the first hit is asked; without a date there,
// marketDate stands in.
std::optional<QDateTime> CandlestickPatternState::displayDate() const
{
    if (!scanHits.isEmpty())
        return scanHits.first().date ? scanHits.first().date : marketDate;
    if (!todayHits.isEmpty() && todayHits.first().date)
        return todayHits.first().date;
    return marketDate;
}

// Counts the day's hits even while a scan is shown, so the totals per bias do not change with the
// selected pattern or bias.
int CandlestickPatternState::countForBias(CandlestickBias bias) const
{
    return int(std::count_if(
        todayHits.cbegin(), todayHits.cend(), [bias](const CandlestickPatternHit &hit) { return hit.bias == bias; }));
}

// With this as the context object, Qt drops the queued call if the notifier is destroyed before
// the event loop reaches it.
CandlestickPatternNotifier::CandlestickPatternNotifier(CandlestickPatternRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    // Not inside construction: the watch that made this notifier hears the first state.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(initialTask()); }, Qt::QueuedConnection);
}

CandlestickPatternNotifier::~CandlestickPatternNotifier() = default;

QCoro::Task<> CandlestickPatternNotifier::load()
{
    return initialTask();
}

QCoro::QmlTask CandlestickPatternNotifier::loadInitial()
{
    return initialTask();
}

QCoro::QmlTask CandlestickPatternNotifier::loadToday(bool silent)
{
    return todayTask(silent);
}

QCoro::QmlTask CandlestickPatternNotifier::loadPatterns()
{
    return patternsTask();
}

QCoro::QmlTask CandlestickPatternNotifier::scanSelectedPattern()
{
    return scanTask();
}

QCoro::QmlTask CandlestickPatternNotifier::retryMarket()
{
    if (m_state.selectedPatternKey)
        return scanTask();
    return todayTask(false);
}

QCoro::Task<> CandlestickPatternNotifier::initialTask()
{
    // Both start at once (tasks run until their first wait).
    QCoro::Task<> today = todayTask(false);
    QCoro::Task<> catalogue = patternsTask();
    // The order of the waits does not hold the catalogue back, as it is already running; the task
    // just ends when both are done.
    co_await std::move(today);
    co_await std::move(catalogue);
}

QCoro::Task<> CandlestickPatternNotifier::todayTask(bool silent)
{
    // Remembers which view was asked for. If live is switched during the wait, the reply belongs
    // to the other view and is dropped below, leaving the loading flag to the load that setLive()
    // started.
    const bool view = m_state.isLive;
    m_state.isLoadingToday = !silent;
    m_state.todayError.reset();
    publish();
    auto result = co_await m_todayCall.run(this, m_repository.fetchToday(view));
    if (!result)
        co_return; // a newer day load runs, or the notifier is gone
    if (m_state.isLive != view)
        co_return;
    if (result->ok()) {
        CandlestickTodayResponse &response = result->value();
        // Copied, not moved, because the whole response is kept below with its hits. The move into
        // todayResponse must stay last, after the date has been read.
        m_state.todayHits = response.hits;
        // A reply without a date leaves the earlier market date standing.
        if (response.date)
            m_state.marketDate = response.date;
        m_state.todayResponse = std::move(response);
        // A silent load that fails skips both branches, so the rows on screen stay and no error
        // appears.
        m_state.isLoadingToday = false;
    } else if (!silent) {
        m_state.todayHits.clear();
        m_state.isLoadingToday = false;
        m_state.todayError = result->error();
    }
    publish();
}

void CandlestickPatternNotifier::setLive(bool live)
{
    if (live == m_state.isLive)
        return;
    // Must be set before todayTask() starts, since the task reads it at once to decide what to
    // fetch. Dropping the response keeps the other view's progress and fetch time from showing
    // during the wait.
    m_state.isLive = live;
    m_state.todayResponse.reset();
    startDetached(todayTask(false));
}

QCoro::Task<> CandlestickPatternNotifier::patternsTask()
{
    m_state.isLoadingPatterns = true;
    m_state.patternsError.reset();
    publish();
    auto result = co_await m_patternsCall.run(this, m_repository.fetchPatternList());
    if (!result)
        co_return;
    m_state.isLoadingPatterns = false;
    // A failed reload sets the error but keeps the catalogue loaded earlier.
    if (result->ok())
        m_state.patterns = std::move(result->value());
    else
        m_state.patternsError = result->error();
    publish();
}

QCoro::QmlTask CandlestickPatternNotifier::selectPattern(const QString &key)
{
    m_state.selectedPatternKey = key;
    // Hits of the previous pattern must not appear under the new key. Nothing is published here
    // because scanTask() does so on every path before its first wait.
    m_state.scanHits.clear();
    return scanTask();
}

QCoro::Task<> CandlestickPatternNotifier::scanTask()
{
    // Without a usable key no request is made, but the caller's changes to the state still have to
    // reach the listeners.
    if (!m_state.selectedPatternKey || m_state.selectedPatternKey->isEmpty()) {
        publish();
        co_return;
    }
    m_state.isScanning = true;
    m_state.scanError.reset();
    publish();
    auto result
        = co_await m_scanCall.run(this, m_repository.scanPattern(m_state.selectedBias, *m_state.selectedPatternKey));
    if (!result)
        co_return; // a newer scan runs, the pattern was cleared, or the notifier is gone
    m_state.isScanning = false;
    if (result->ok()) {
        m_state.scanHits = std::move(result->value());
    } else {
        m_state.scanHits.clear();
        m_state.scanError = result->error();
    }
    publish();
}

void CandlestickPatternNotifier::clearPattern()
{
    // A scan still on its way belongs to the pattern left.
    m_scanCall.cancel();
    // Needed here because a cancelled scan returns before it reaches its own reset of this flag.
    m_state.isScanning = false;
    m_state.selectedPatternKey.reset();
    m_state.scanHits.clear();
    publish();
}

QCoro::QmlTask CandlestickPatternNotifier::setBias(const QVariant &bias)
{
    // Null, or a word biasFromName() does not know, removes the filter.
    m_state.selectedBias = bias.isNull() ? std::nullopt : candlestick::biasFromName(bias.toString());
    m_state.scanHits.clear();
    if (m_state.selectedPatternKey)
        return scanTask();
    publish();
    // Gives QML a finished task to wait on when there is nothing to scan. The lambda captures
    // nothing, so the coroutine does not depend on the temporary lambda object.
    return []() -> QCoro::Task<> { co_return; }();
}

QCoro::QmlTask CandlestickPatternNotifier::loadSymbolHistory(const QString &symbol)
{
    return symbolTask(symbol);
}

QCoro::Task<> CandlestickPatternNotifier::symbolTask(QString symbol)
{
    // " abc " becomes "ABC". A blank entry ends the task with the state untouched, so the stock
    // shown before stays.
    const QString key = symbol.trimmed().toUpper();
    if (key.isEmpty())
        co_return;
    m_state.symbolQuery = key;
    m_state.isLoadingSymbol = true;
    m_state.symbolError.reset();
    publish();
    auto result = co_await m_symbolCall.run(this, m_repository.fetchSymbolHistory(key));
    if (!result)
        co_return; // a newer stock was asked for, or the notifier is gone
    m_state.isLoadingSymbol = false;
    if (result->ok()) {
        QList<CandlestickPatternHit> hits = std::move(result->value());
        candlestick::sortNewestFirst(hits);
        m_state.symbolHits = std::move(hits);
    } else {
        m_state.symbolHits.clear();
        m_state.symbolError = result->error();
    }
    publish();
}

// Has to follow a change to m_state, or the row models keep their old content. The rows are set
// before notify() so that listeners woken by it read rows matching the state.
void CandlestickPatternNotifier::publish()
{
    if (m_publishedLive != m_state.isLive) {
        m_publishedLive = m_state.isLive;
        Q_EMIT liveChanged();
    }
    m_rows.setRows(m_state.visibleMarketHits());
    m_symbolRows.setRows(m_state.symbolHits);
    notify();
}

int CandlestickPatternNotifier::countForBias(const QString &bias) const
{
    const auto parsed = candlestick::biasFromName(bias);
    // An empty or unknown word stands for all biases and gives the day's total.
    return parsed ? m_state.countForBias(*parsed) : todayCount();
}

// Without a pattern 3 gives "3 patterns". With the key "three_white_soldiers" missing from the
// catalogue, 2 gives "2 stocks with three white soldiers".
QString CandlestickPatternNotifier::titleForCount(int count) const
{
    const auto pattern = m_state.selectedPattern();
    if (!m_state.selectedPatternKey)
        return count == 1 ? QStringLiteral("1 pattern") : QString::number(count) + QStringLiteral(" patterns");
    const QString name = pattern ? pattern->name : candlestick::formatPatternName(*m_state.selectedPatternKey);
    return (count == 1 ? QStringLiteral("1 stock") : QString::number(count) + QStringLiteral(" stocks"))
        + QStringLiteral(" with ") + name.toLower();
}

QVariantList CandlestickPatternNotifier::patterns() const
{
    QVariantList list;
    list.reserve(m_state.patterns.size());
    for (const CandlestickPatternDefinition &definition : m_state.patterns) {
        list.append(QVariantMap {{QStringLiteral("key"), definition.key}, {QStringLiteral("name"), definition.name},
            {QStringLiteral("bias"), definition.biasName()},
            {QStringLiteral("description"), definition.description.value_or(QString())},
            {QStringLiteral("candles"), definition.candles ? QVariant(*definition.candles) : QVariant()}});
    }
    return list;
}

QVariantMap CandlestickPatternNotifier::selectedPattern() const
{
    const auto pattern = m_state.selectedPattern();
    if (!pattern)
        return {};
    return QVariantMap {{QStringLiteral("key"), pattern->key}, {QStringLiteral("name"), pattern->name},
        {QStringLiteral("bias"), pattern->biasName()},
        {QStringLiteral("description"), pattern->description.value_or(QString())},
        {QStringLiteral("candles"), pattern->candles ? QVariant(*pattern->candles) : QVariant()}};
}

QString CandlestickPatternNotifier::selectedBias() const
{
    return m_state.selectedBias ? candlestick::biasWire(*m_state.selectedBias) : QString();
}

// A scan error comes first. The day's error is held back while a pattern is selected.
QString CandlestickPatternNotifier::marketError() const
{
    if (m_state.scanError)
        return *m_state.scanError;
    if (!m_state.selectedPatternKey && m_state.todayError)
        return *m_state.todayError;
    return {};
}

QVariant CandlestickPatternNotifier::marketDate() const
{
    return m_state.marketDate ? QVariant(*m_state.marketDate) : QVariant();
}

QVariant CandlestickPatternNotifier::displayDate() const
{
    const auto date = m_state.displayDate();
    return date ? QVariant(*date) : QVariant();
}

// Prefers the date of the day's reply itself, even while a scan is shown, and uses the displayed
// hits' date only without one.
QVariant CandlestickPatternNotifier::asOfDate() const
{
    if (m_state.todayResponse && m_state.todayResponse->date)
        return *m_state.todayResponse->date;
    return displayDate();
}

QVariant CandlestickPatternNotifier::fetchedAt() const
{
    if (m_state.todayResponse && m_state.todayResponse->fetchedAt)
        return *m_state.todayResponse->fetchedAt;
    return {};
}

QVariant CandlestickPatternNotifier::sessionProgress() const
{
    if (m_state.todayResponse && m_state.todayResponse->sessionProgress)
        return *m_state.todayResponse->sessionProgress;
    return {};
}

QString CandlestickPatternNotifier::sessionProgressLabel() const
{
    return m_state.todayResponse ? m_state.todayResponse->sessionProgressLabel().value_or(QString()) : QString();
}

bool CandlestickPatternNotifier::showsFormingBanner() const
{
    return m_state.todayResponse && m_state.todayResponse->sessionProgressLabel().has_value();
}

bool CandlestickPatternNotifier::showsFormingNotice() const
{
    const auto &response = m_state.todayResponse;
    // A missing progress counts as 1, a finished session. A live reply at 0.46 shows the notice;
    // at 1 it does so only when marked as forming.
    return response && response->live && (response->forming || response->sessionProgress.value_or(1) < 0.999);
}

bool CandlestickPatternNotifier::deskRowsShown() const
{
    const bool empty = m_state.visibleMarketHits().isEmpty();
    const bool failed = !marketError().isEmpty();
    // Rows give way only when there are none and a load or an error explains it. An empty list
    // with neither still returns true.
    if (empty && (failed || busy()))
        return false;
    return true;
}

QString CandlestickPatternNotifier::tableKey() const
{
    // A settled view with the key "hammer" and bullish gives "candle-settled-hammer-bullish"; with
    // neither chosen, "candle-settled--". Passing all three to one arg() call keeps a percent sign
    // in a key from being taken as a placeholder.
    return QStringLiteral("candle-%1-%2-%3")
        .arg(m_state.isLive ? QStringLiteral("live") : QStringLiteral("settled"), selectedPatternKey(), selectedBias());
}

QString CandlestickPatternNotifier::resultsTitle() const
{
    const auto pattern = m_state.selectedPattern();
    if (!m_state.selectedPatternKey)
        return QStringLiteral("Latest signals");
    return (pattern ? pattern->name : candlestick::formatPatternName(*m_state.selectedPatternKey))
        + QStringLiteral(" scan");
}

CandlestickHistoryNotifier::CandlestickHistoryNotifier(QString symbol, CandlestickPatternRepository &repository)
    : m_symbol(std::move(symbol)), m_repository(repository)
{
    reload();
}

CandlestickHistoryNotifier::~CandlestickHistoryNotifier() = default;

QCoro::Task<> CandlestickHistoryNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.fetchSymbolHistory(m_symbol));
    if (!result)
        co_return;
    // On failure the rows loaded earlier stay; finish() receives the outcome either way.
    if (result->ok()) {
        QList<CandlestickPatternHit> hits = std::move(result->value());
        candlestick::sortNewestFirst(hits);
        m_rows.setRows(std::move(hits));
    }
    finish(*result);
}

// Relies on the newest-first order set in load(): the first row's date is the newest. If rows 0
// and 1 share it and row 1 has the key, shown = 5 gives 1, while shown = 1 gives -1 because that
// row is out of view.
int CandlestickHistoryNotifier::markedRow(const QString &patternKey, int shown) const
{
    const QList<CandlestickPatternHit> &hits = m_rows.rows();
    if (hits.isEmpty() || !hits.first().date)
        return -1;
    const QDateTime newest = *hits.first().date;
    for (int i = 0; i < std::min(shown, int(hits.size())); ++i) {
        if (hits.at(i).date && *hits.at(i).date == newest && hits.at(i).patternKey == patternKey)
            return i;
    }
    return -1;
}

} // namespace tessaron

#include "moc_candlesticknotifier.cpp"
