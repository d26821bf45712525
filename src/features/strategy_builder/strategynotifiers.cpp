/*
 * Holds the state behind the saved strategies and behind the matches of a rule list, and converts
 * rules and strategies to and from the maps QML uses. Each notifier's load() awaits its source
 * through m_call, stops if that yields no result, and otherwise updates its fields before calling
 * finish(). Saves and deletes go to the store first and then reload the list quietly.
 * makeStrategyMatches() builds the entry for one rule set and keeps it for a while, and
 * StrategyMatchesWatch moves to another entry when its rules really change.
 */
#include "features/strategy_builder/strategynotifiers.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"

namespace tessaron {

QVariantMap ruleView(const StrategyRule &rule)
{
    QVariantMap view {{QStringLiteral("kind"), ruleKindKey(rule.kind)}, {QStringLiteral("kindIndex"), int(rule.kind)},
        {QStringLiteral("option"), rule.option}, {QStringLiteral("label"), rule.label()},
        {QStringLiteral("shortLabel"), rule.shortLabel()}, {QStringLiteral("kindLabel"), ruleKindLabel(rule.kind)}};
    // Without a value the key is left out altogether, so QML reads it as undefined and not as
    // zero.
    if (rule.value)
        view.insert(QStringLiteral("value"), *rule.value);
    return view;
}

std::optional<StrategyRule> ruleFromView(const QVariant &view)
{
    return StrategyRule::fromJson(view.toMap());
}

QList<StrategyRule> rulesFromViews(const QVariantList &views)
{
    QList<StrategyRule> rules;
    for (const QVariant &view : views) {
        // Unreadable views are skipped, so the list can be shorter than the input: three views
        // with one unreadable give two rules.
        if (std::optional<StrategyRule> rule = ruleFromView(view))
            rules.append(*rule);
    }
    return rules;
}

QVariantMap strategyView(const Strategy &strategy)
{
    QVariantList rules;
    for (const StrategyRule &rule : strategy.rules)
        rules.append(ruleView(rule));
    return {{QStringLiteral("id"), strategy.id}, {QStringLiteral("name"), strategy.name},
        {QStringLiteral("color"), strategy.color()}, {QStringLiteral("rules"), rules},
        {QStringLiteral("ruleCount"), int(strategy.rules.size())}};
}

StrategyListNotifier::StrategyListNotifier(StrategyStore &store, QObject *parent)
    : StateNotifier(parent), m_store(store)
{
    // Started in the constructor body, when the store reference and the member defaults are
    // already in place.
    reload();
}

QVariantList StrategyListNotifier::strategyViews() const
{
    QVariantList views;
    for (const Strategy &strategy : m_strategies)
        views.append(strategyView(strategy));
    return views;
}

// Returns a copy, which stays valid when a reload replaces the list.
std::optional<Strategy> StrategyListNotifier::find(const QString &id) const
{
    for (const Strategy &strategy : m_strategies) {
        if (strategy.id == id)
            return strategy;
    }
    return std::nullopt;
}

QVariantMap StrategyListNotifier::strategy(const QString &id) const
{
    const std::optional<Strategy> found = find(id);
    return found ? strategyView(*found) : QVariantMap();
}

QCoro::Task<> StrategyListNotifier::load()
{
    auto result = co_await m_call.run(this, m_store.load());
    // No result is different from a failure, which arrives as a result whose ok() is false. Here
    // neither the fields nor finish() are touched.
    if (!result)
        co_return;
    if (result->ok()) {
        m_strategies = result->value();
        m_hasValue = true;
    } else {
        // The earlier strategies stay in m_strategies, so hasValue() is what tells that they no
        // longer count as loaded. reloadQuietly() leaves the flag alone instead.
        m_hasValue = false;
        AppLogger::e(QStringLiteral("strategyList: load failed"), errorText(result->failure()));
    }
    finish(*result);
}

// The outcome replaces the state as it is, with no loading state between.
QCoro::Task<> StrategyListNotifier::reloadQuietly()
{
    auto result = co_await m_call.run(this, m_store.load());
    if (!result)
        co_return;
    // A failed reload keeps the list shown, with the error beside it.
    if (result->ok()) {
        m_strategies = result->value();
        m_hasValue = true;
    }
    finish(*result);
}

QCoro::Task<> StrategyListNotifier::save(Strategy strategy)
{
    // The notifier may be destroyed during the wait, and its destructor then sets the flag to
    // false. The local copy keeps the flag itself alive, so it can be read without touching any
    // member.
    const std::shared_ptr<bool> alive = m_alive;
    co_await m_store.save(std::move(strategy));
    if (!*alive)
        co_return;
    co_await reloadQuietly();
}

QCoro::Task<> StrategyListNotifier::remove(QString id)
{
    const std::shared_ptr<bool> alive = m_alive;
    // If the store throws, the reload is skipped and the exception goes on to the caller. As in
    // save(), the flag must be checked before any member is used again.
    co_await m_store.remove(std::move(id));
    if (!*alive)
        co_return;
    co_await reloadQuietly();
}

QCoro::Task<bool> StrategyListNotifier::removeReporting(QString id)
{
    // Turns a store exception into false for QML. A reload that fails after the delete is recorded
    // through finish() and not thrown, so the answer is still true.
    try {
        co_await remove(std::move(id));
    } catch (...) {
        AppLogger::e(QStringLiteral("strategyList: delete failed"), errorText(std::current_exception()));
        co_return false;
    }
    co_return true;
}

QCoro::QmlTask StrategyListNotifier::deleteStrategy(const QString &id)
{
    return removeReporting(id);
}

StrategyMatchesNotifier::StrategyMatchesNotifier(
    RuleSet rules, std::shared_ptr<StrategyRepository> repository, QObject *parent)
    : StateNotifier(parent), m_rules(std::move(rules)), m_repository(std::move(repository))
{
    if (m_rules.isEmpty())
        m_hasValue = true; // nothing to ask: no match, at once
    else
        reload();
}

QStringList StrategyMatchesNotifier::symbols() const
{
    QStringList out;
    // Same order as the rows, which evaluate() returns sorted by symbol.
    for (const StrategyMatch &match : m_rows.rows())
        out.append(match.symbol);
    return out;
}

QCoro::Task<> StrategyMatchesNotifier::load()
{
    // Covers a refresh of an empty rule set: it finishes at once and never reaches the repository.
    if (m_rules.isEmpty()) {
        finishWith({});
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository->evaluate(m_rules.rules()));
    if (!result)
        co_return;
    if (result->ok()) {
        m_rows.setRows(result->value());
        m_hasValue = true;
        // failed() only tests whether this text is empty, so a success after a failure has to
        // clear it.
        m_failure.clear();
    } else {
        AppLogger::e(QStringLiteral("strategyMatches: evaluate failed"), errorText(result->failure()));
        m_hasValue = false;
        // Unlike a quiet reload of the strategy list, a failed evaluation drops the earlier rows.
        m_rows.clear();
        m_failure = errorText(result->failure());
    }
    finish(*result);
}

std::shared_ptr<StrategyMatchesNotifier> makeStrategyMatches(Ref &ref, const RuleSet &rules)
{
    auto repository = ref.watch(strategyRepositoryProvider);
    auto matches = std::make_shared<StrategyMatchesNotifier>(rules, repository);
    // An entry without rules costs no request to make again, so it needs no timer to keep it.
    if (rules.isEmpty())
        return matches;
    auto clock = ref.watch(clockProvider);
    // Kept for a while even unwatched, so list, detail and builder share one evaluation.
    auto timer = std::make_shared<std::unique_ptr<ClockTimer>>(
        clock->singleShot(strategyMatchesKeepFor, ref.keepAliveUntilReleased()));
    // The callback owns the timer until the entry is disposed, then destroys it, which matters
    // when that happens before the time is up. Holding the unique_ptr through a shared_ptr keeps
    // the lambda copyable, and the captured clock stays alive as long as the timer.
    ref.onDispose([timer, clock] { timer->reset(); });
    return matches;
}

StrategyMatchesWatch::StrategyMatchesWatch(QObject *parent) : ProviderWatchOf(parent) { }

void StrategyMatchesWatch::setRules(const QVariantList &rules)
{
    RuleSet set(rulesFromViews(rules));
    m_rules = rules;
    Q_EMIT rulesChanged();
    // rulesChanged is emitted for every assignment, but the watched entry changes only when the
    // parsed rules differ. m_set starts out unset, so the first assignment is watched even if it
    // is an empty list.
    if (m_set && *m_set == set)
        return;
    // Copied before the next line moves the set away.
    m_set = set;
    watch(strategyMatchesProvider, std::move(set));
}

} // namespace tessaron

#include "moc_strategynotifiers.cpp"
