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

// Both calls run together; the plan's failure fails the pair.
QCoro::Task<std::pair<BreadthResponse, AlphaResponse>> fetchPlan(StrategiesRepository &repository)
{
    QCoro::Task<BreadthResponse> breadthCall = repository.fetchBreadth();
    QCoro::Task<AlphaResponse> alphaCall = repository.fetchAlpha();
    std::optional<AlphaResponse> alpha;
    std::exception_ptr failure;
    try {
        alpha = co_await std::move(alphaCall);
    } catch (...) {
        failure = std::current_exception();
    }
    BreadthResponse breadth = co_await std::move(breadthCall);
    if (failure)
        std::rethrow_exception(failure);
    co_return std::pair(std::move(breadth), std::move(*alpha));
}

} // namespace

StrategiesNotifier::StrategiesNotifier(StrategiesRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

StrategiesNotifier::~StrategiesNotifier() = default;

QCoro::Task<> StrategiesNotifier::load()
{
    auto result = co_await m_call.run(this, fetchPlan(m_repository));
    if (!result)
        co_return;
    if (result->ok()) {
        m_breadth = result->value().first;
        m_alpha = result->value().second;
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
    const BreadthResponse breadth = m_breadth.value_or(BreadthResponse::fallback());
    QVariantList series;
    for (double value : breadth.series)
        series.append(value);
    return {{QStringLiteral("asOf"), breadth.asOf}, {QStringLiteral("state"), breadth.state},
        {QStringLiteral("pctAbove"), breadth.pctAbove}, {QStringLiteral("isRiskOn"), breadth.isRiskOn()},
        {QStringLiteral("series"), series}};
}

alphawords::Today StrategiesNotifier::today() const
{
    const AlphaResponse plan = m_alpha.value_or(AlphaResponse::empty());
    const BreadthResponse breadth = m_breadth.value_or(BreadthResponse::fallback());
    return alphawords::today(plan.exitNow.size(), plan.holdings().size(), plan.cashPct, breadth.isRiskOn());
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
    if (key == m_kindKey && m_watching)
        return;
    m_watching = true;
    m_kindKey = key;
    // One member per kind, whatever case or blanks the key came with.
    watch(strategyNotifierProvider, strategyKindInfo(strategyKindFromKey(key)).key);
    Q_EMIT kindKeyChanged();
}

} // namespace tessaron

#include "moc_strategylabnotifiers.cpp"
