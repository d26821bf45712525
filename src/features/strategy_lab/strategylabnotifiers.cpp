/*
 * Turns the repository's coroutine results into state that QML reads through properties. Each
 * notifier starts a reload in its constructor. Its load() awaits the fetch through m_call, stores
 * what arrived and closes with finishWith, passing an empty text on success or the failure's
 * sentence. A failed call leaves the stored result alone, so an error can stand beside older data.
 * The map getters build their maps afresh from that stored state on each read, and the watch picks
 * the notifier that belongs to a kind's key.
 */
#include "features/strategy_lab/strategylabnotifiers.h"

#include "features/strategy_lab/strategyrowdetail.h"
#include "features/strategy_lab/strategyrowspec.h"

namespace tessaron {

namespace {

QVariantList slotMaps(const QList<AlphaSlot> &list)
{
    QVariantList maps;
    for (const AlphaSlot &slot : list)
        maps.append(slot.toVariantMap());
    return maps;
}

// The two extra keys go in after the row's own map is built, so "spec" and "sheet" would replace
// entries of the same name from toVariantMap().
QVariantList rowMaps(StrategyKind kind, const QList<StrategyRow> &rows)
{
    QVariantList maps;
    for (const StrategyRow &row : rows) {
        QVariantMap map = row.toVariantMap();
        map.insert(QStringLiteral("spec"), StrategyRowSpec::of(kind, row).toVariantMap());
        map.insert(QStringLiteral("sheet"), strategyRowSheetMap(kind, row));
        maps.append(map);
    }
    return maps;
}

// When fetchPlan returns, either breadth is set or breadthError was written, not both.
struct PlanRead {
    AlphaResponse alpha;
    std::optional<BreadthResponse> breadth;
    QString breadthError; // the breadth's failure, when it failed
};

// Both calls run together; the plan's failure fails the pair, the breadth's
// only the breadth.
QCoro::Task<PlanRead> fetchPlan(StrategiesRepository &repository)
{
    // QCoro tasks start when called, so both requests are under way before the first co_await.
    // Awaiting each call as it is made would run them one after the other.
    QCoro::Task<BreadthResponse> breadthCall = repository.fetchBreadth();
    QCoro::Task<AlphaResponse> alphaCall = repository.fetchAlpha();
    PlanRead read;
    // co_await is not allowed inside a catch block, so the plan's failure is parked here and
    // rethrown once the breadth has been awaited too. Neither call is then still running when the
    // pair fails.
    std::exception_ptr failure;
    try {
        read.alpha = co_await std::move(alphaCall);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        read.breadth = co_await std::move(breadthCall);
    } catch (...) {
        read.breadthError = scanErrorText(std::current_exception());
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return read;
}

} // namespace

StrategiesNotifier::StrategiesNotifier(StrategiesRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    // Stays in this constructor: a virtual load() reached from the base constructor would not
    // resolve to the override below.
    reload();
}

StrategiesNotifier::~StrategiesNotifier() = default;

QCoro::Task<> StrategiesNotifier::load()
{
    auto result = co_await m_call.run(this, fetchPlan(m_repository));
    // An empty result carries neither a value nor a failure, so this run leaves the state
    // untouched and does not call finishWith.
    if (!result)
        co_return;
    if (result->ok()) {
        PlanRead &read = result->value();
        m_alpha = read.alpha;
        // A failed breadth keeps the last reading, if any, and says so.
        if (read.breadth)
            m_breadth = read.breadth;
        // Written on each successful plan, so a good breadth clears the earlier text. After a good
        // breadth and then a failed one, breadthMap() gives known = true together with an error.
        m_breadthError = read.breadthError;
        finishWith({});
    } else {
        finishWith(scanErrorText(result->failure()));
    }
}

QVariantMap StrategiesNotifier::planMap() const
{
    const AlphaResponse plan = m_alpha.value_or(AlphaResponse::empty());
    return {{QStringLiteral("event"), slotMaps(plan.event)}, {QStringLiteral("core"), slotMaps(plan.core)},
        {QStringLiteral("exitNow"), slotMaps(plan.exitNow)}, {QStringLiteral("cashPct"), plan.cashPct},
        {QStringLiteral("isAllCash"), plan.isAllCash()}};
}

QVariantMap StrategiesNotifier::breadthMap() const
{
    QVariantMap map {{QStringLiteral("known"), m_breadth.has_value()}, {QStringLiteral("error"), m_breadthError}};
    // Without a reading the map has just known and error; check known before using the other keys.
    if (!m_breadth)
        return map;
    QVariantList series;
    for (double value : m_breadth->series)
        series.append(value);
    map.insert({{QStringLiteral("asOf"), m_breadth->asOf}, {QStringLiteral("state"), m_breadth->state},
        {QStringLiteral("pctAbove"), m_breadth->pctAbove}, {QStringLiteral("isRiskOn"), m_breadth->isRiskOn()},
        {QStringLiteral("series"), series}});
    return map;
}

alphawords::Today StrategiesNotifier::today() const
{
    const AlphaResponse plan = m_alpha.value_or(AlphaResponse::empty());
    // Keeps three cases apart: risk on, risk off and no reading. A missing breadth goes on as
    // nullopt and not as false.
    const std::optional<bool> riskOn = m_breadth ? std::optional(m_breadth->isRiskOn()) : std::nullopt;
    return alphawords::today(plan.exitNow.size(), plan.holdings().size(), plan.cashPct, riskOn);
}

QVariantMap StrategiesNotifier::todayMap() const
{
    const alphawords::Today words = today();
    return {{QStringLiteral("headline"), words.headline}, {QStringLiteral("sentence"), words.sentence}};
}

StrategyNotifier::StrategyNotifier(QString kindKey, StrategiesRepository &repository, QObject *parent)
    : StateNotifier(parent), m_kind(strategyKindFromKey(kindKey)), m_repository(repository)
{
    reload();
}

StrategyNotifier::~StrategyNotifier() = default;

StrategyState StrategyNotifier::state() const
{
    StrategyState state;
    state.result = m_result;
    state.isLoading = isLoading();
    state.isRefreshing = isRefreshing();
    // An empty error() means no failure, and state.error then keeps its default.
    if (!error().isEmpty())
        state.error = error();
    return state;
}

QCoro::Task<> StrategyNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.fetchStrategy(m_kind));
    if (!result)
        co_return;
    if (result->ok()) {
        m_result = result->value();
        finishWith({});
    } else {
        finishWith(scanErrorText(result->failure()));
    }
}

QVariantMap StrategyNotifier::resultMap() const
{
    if (!m_result)
        return {};
    return {{QStringLiteral("rows"), rowMaps(m_kind, m_result->rows)},
        {QStringLiteral("candidates"), rowMaps(m_kind, m_result->candidates)},
        {QStringLiteral("warning"), m_result->warning}, {QStringLiteral("signal"), m_result->signal},
        {QStringLiteral("isCash"), m_result->isCash()}, {QStringLiteral("resting"), m_result->resting}};
}

StrategyWatch::StrategyWatch(QObject *parent) : ProviderWatchOf(parent) { }

void StrategyWatch::setKindKey(const QString &key)
{
    // m_watching lets the first call through even when the key equals the initial empty m_kindKey;
    // without it, setting an empty key would never start a watch.
    if (key == m_kindKey && m_watching)
        return;
    m_watching = true;
    // The text is kept as it was given while the watch uses the kind's own key, so two spellings
    // of one kind share a notifier yet still count as a change of kindKey.
    m_kindKey = key;
    // One member per kind, whatever case or blanks the key came with.
    watch(strategyNotifierProvider, strategyKindInfo(strategyKindFromKey(key)).key);
    Q_EMIT kindKeyChanged();
}

} // namespace tessaron

#include "moc_strategylabnotifiers.cpp"
