/*
 * Holds a stock list, its load state and the typed text, and derives the matching rows and the
 * screen to show from them. The list arrives through setSource and readSource or directly through
 * setStocks, the text through setText, and both paths end in refilter, which refreshes the rows
 * and emits resultsChanged. The content getters compute on demand from the same fields, so those
 * must be set before refilter runs. Search logging hangs off setText alone.
 */
#include "features/home/stocksearchmodel.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/services/analyticsservice.h"
#include "core/services/serviceproviders.h"
#include "core/time/figureformat.h"
#include "features/home/stocksearch.h"
#include "market/notifiers/stocknotifier.h"

#include <QtQml/qqml.h>

#include <chrono>
#include <cmath>

namespace tessaron {

namespace {

constexpr std::chrono::milliseconds searchPause {500};

// Keeps only the kind of state. The list or error carried inside is dropped, as readSource takes
// the stocks from the notifier.
StockSearchModel::ListState stateOf(const StockNotifier::State &state)
{
    using ListState = StockSearchModel::ListState;
    return state.when([] { return ListState::Initial; }, [] { return ListState::Loading; },
        [](const QList<StockModel> &) { return ListState::Success; },
        [](const ApiError &) { return ListState::Error; });
}

} // namespace

StockSearchModel::StockSearchModel(QObject *parent) : QObject(parent) { }

StockSearchModel::StockSearchModel(SearchLog log, std::shared_ptr<Clock> clock, QObject *parent)
    : QObject(parent), m_log(std::move(log)), m_clock(std::move(clock))
{
}

StockSearchModel::~StockSearchModel() = default;

void StockSearchModel::componentComplete()
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    // A clock given to the constructor means the log was given too, so neither is replaced. Until
    // a clock is set, logLater does nothing, so a text assigned during QML creation is not
    // recorded.
    if (!container || m_clock)
        return;
    m_clock = container->read(clockProvider);
    // Without analytics the search simply is not recorded.
    try {
        std::shared_ptr<AnalyticsService> analytics = container->read(analyticsServiceProvider);
        m_log = [analytics](const QString &query) { startDetached(analytics->logStockSearch(query)); };
    } catch (...) {
        m_log = nullptr;
    }
}

StockNotifier *StockSearchModel::source() const
{
    return m_source;
}

void StockSearchModel::setSource(StockNotifier *source)
{
    if (m_source == source)
        return;
    disconnect(m_sourceConnection);
    m_source = source;
    if (source)
        m_sourceConnection = connect(source, &StateNotifier::stateChanged, this, &StockSearchModel::readSource);
    // The signal only reports later changes, so the present state is read at once, and before
    // sourceChanged, so that its handlers find the new rows.
    readSource();
    Q_EMIT sourceChanged();
}

void StockSearchModel::readSource()
{
    if (!m_source) {
        setStocks(ListState::Initial, {});
        return;
    }
    const StockNotifier::State &state = m_source->state();
    setStocks(stateOf(state), m_source->stocks());
}

void StockSearchModel::setStocks(ListState state, const QList<StockModel> &stocks)
{
    m_state = state;
    m_stocks = stocks;
    refilter();
}

void StockSearchModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The text stays as typed for the input field, while filtering and logging use the trimmed
    // form: " nabil " is kept, "nabil" is searched.
    m_query = text.trimmed();
    if (m_logsSearches)
        logLater(m_query);
    refilter(Rows::anew);
    Q_EMIT queryChanged();
}

void StockSearchModel::setLogsSearches(bool logs)
{
    if (logs == m_logsSearches)
        return;
    m_logsSearches = logs;
    // A search still waiting for its pause is dropped with the switch. Switching on records
    // nothing until the text next changes.
    if (!logs)
        m_pending.reset();
    Q_EMIT logsSearchesChanged();
}

// Replaces the waiting timer on every change, so "n", "na", "nab" typed within 500 ms of each
// other leave one record, "nab". A cleared field also replaces it, but its empty query is not
// logged.
void StockSearchModel::logLater(const QString &query)
{
    m_pending.reset();
    if (!m_clock)
        return;
    m_pending = m_clock->singleShot(searchPause, [this, query] {
        m_pending.reset();
        if (!query.isEmpty() && m_log)
            m_log(query);
    });
}

void StockSearchModel::refilter(Rows rows)
{
    // Another query's matches are a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. The same query's new
    // list (live prices) is diffed, so the view stays where it was.
    QList<StockModel> matches = stocksearch::filterStocks(m_stocks, m_query);
    if (rows == Rows::anew)
        m_results.resetRows(std::move(matches));
    else
        m_results.setRows(std::move(matches));
    // Emitted even when the rows come out the same, since content and pickerContent also depend on
    // the load state and notify through this signal.
    Q_EMIT resultsChanged();
}

LoadPhase StockSearchModel::listPhase() const
{
    // Judges the whole list, not the matches: a query that finds nothing must not look like an
    // empty or unloaded list.
    return loadPhase(!m_stocks.isEmpty(), m_state == ListState::Error, m_state == ListState::Success);
}

QString StockSearchModel::countText() const
{
    const int n = count();
    return QString::number(n) + (n == 1 ? QStringLiteral(" stock found") : QStringLiteral(" stocks found"));
}

StockSearchModel::Content StockSearchModel::content() const
{
    switch (listPhase()) {
    case LoadPhase::loading: return Content::Loading;
    case LoadPhase::failed: return Content::Failed;
    case LoadPhase::empty:
    case LoadPhase::filled: break;
    }
    if (count() > 0)
        return Content::Results;
    // With stocks loaded, "zzz" gives a count of 0 and a text, hence NoMatch; with no text, zero
    // rows can only mean that the list itself is empty.
    return m_text.isEmpty() ? Content::NoStocks : Content::NoMatch;
}

StockSearchModel::PickerContent StockSearchModel::pickerContent() const
{
    switch (listPhase()) {
    // Unlike content(), this tells a load not yet begun, which shows nothing, from one under way.
    case LoadPhase::loading: return m_state == ListState::Initial ? PickerContent::Nothing : PickerContent::Loading;
    case LoadPhase::failed: return PickerContent::Failed;
    case LoadPhase::empty:
    case LoadPhase::filled: break;
    }
    if (count() > 0)
        return PickerContent::Results;
    return m_text.isEmpty() ? PickerContent::NoStocks : PickerContent::NoMatch;
}

QString StockSearchText::title(const StockModel &stock)
{
    return stocksearch::stockTitle(stock);
}

QString StockSearchText::priceText(double value)
{
    return FigureFormat::price(value);
}

QString StockSearchText::changeText(double change)
{
    return FigureFormat::plusFromZero(change);
}

QString StockSearchText::percentText(double percent)
{
    // 1.234 gives "+1.23%" and 0 gives "+0.00%". Not-a-number fails the comparison and so gets no
    // plus.
    return (percent >= 0 ? QStringLiteral("+") : QString()) + QString::number(percent, 'f', 2) + QLatin1Char('%');
}

int StockSearchText::tone(double value)
{
    // Not-a-number needs its own test: it is not above 0, so the last line would give it -1.
    if (std::isnan(value) || value == 0)
        return 0;
    return value > 0 ? 1 : -1;
}

} // namespace tessaron

#include "moc_stocksearchmodel.cpp"
