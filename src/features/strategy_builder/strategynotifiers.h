#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/strategy_builder/strategymatching.h"
#include "features/strategy_builder/strategystore.h"

#include <QVariantList>
#include <QVariantMap>

#include <chrono>

namespace tessaron {

// A rule as QML shows it: its keys, value, texts and the kind's position.
QVariantMap ruleView(const StrategyRule &rule);
// A rule QML hands back ({kind, option, value}); none when unreadable.
std::optional<StrategyRule> ruleFromView(const QVariant &view);
QList<StrategyRule> rulesFromViews(const QVariantList &views);
// A strategy as QML shows it: id, name, color, rules (views) and ruleCount.
QVariantMap strategyView(const Strategy &strategy);

// The user's saved strategies, newest first, kept for the application's
// life. Loaded once (sign-in changes do not reload it); a save or delete
// goes to the store and then reloads without showing a loading state.
class StrategyListNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StrategyListWatch")
    Q_PROPERTY(QVariantList strategies READ strategyViews NOTIFY stateChanged)
    // A list has arrived (possibly empty); false while the first load runs or after a refresh failed.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY stateChanged)
public:
    explicit StrategyListNotifier(StrategyStore &store, QObject *parent = nullptr);
    ~StrategyListNotifier() override { *m_alive = false; }

    const QList<Strategy> &strategies() const { return m_strategies; }
    bool hasValue() const { return m_hasValue; }
    bool isEmpty() const override { return m_strategies.isEmpty(); }
    QVariantList strategyViews() const;
    std::optional<Strategy> find(const QString &id) const;

    // A store failure reaches the caller and leaves the list as it was.
    QCoro::Task<> save(Strategy strategy);
    QCoro::Task<> remove(QString id);

    // QML: the strategy's view, empty when the list has none of that id.
    Q_INVOKABLE QVariantMap strategy(const QString &id) const;
    // Resolves true once deleted and reloaded; false when the store failed.
    Q_INVOKABLE QCoro::QmlTask deleteStrategy(const QString &id);

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> reloadQuietly();
    QCoro::Task<bool> removeReporting(QString id);

    StrategyStore &m_store;
    QList<Strategy> m_strategies;
    bool m_hasValue = false;
    LatestCall m_call;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The matches of one rule list. An empty list matches nothing at once,
// without a request; otherwise the evaluation starts when the entry is made
// and refresh() runs it again, the earlier rows shown meanwhile.
class StrategyMatchesNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StrategyMatchesWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(QStringList symbols READ symbols NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    // An answer has arrived; with loading, a re-evaluation behind shown rows.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // The scan's own words for the failure ("invalid_sector").
    Q_PROPERTY(QString failure READ failure NOTIFY stateChanged)
    Q_PROPERTY(int ruleCount READ ruleCount CONSTANT)
public:
    StrategyMatchesNotifier(RuleSet rules, std::shared_ptr<StrategyRepository> repository, QObject *parent = nullptr);

    GadgetList<StrategyMatch> *rows() { return &m_rows; }
    const QList<StrategyMatch> &matches() const { return m_rows.rows(); }
    QStringList symbols() const;
    int count() const { return int(m_rows.rows().size()); }
    bool hasValue() const { return m_hasValue; }
    bool failed() const { return !m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }
    int ruleCount() const { return int(m_rules.size()); }
    bool isEmpty() const override { return m_rows.rows().isEmpty(); }

protected:
    QCoro::Task<> load() override;

private:
    RuleSet m_rules;
    std::shared_ptr<StrategyRepository> m_repository;
    GadgetList<StrategyMatch> m_rows {&StrategyMatch::symbol};
    bool m_hasValue = false;
    QString m_failure;
    LatestCall m_call;
};

inline constexpr std::chrono::seconds strategyMatchesKeepFor {120};

inline const auto strategyStoreProvider = construct<StrategyStore>(
    "strategyStoreProvider", ProviderLifetime::KeepAlive, firestoreProvider, firebaseAuthProvider, clockProvider);
inline const auto strategyRepositoryProvider = construct<StrategyRepository>(
    "strategyRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider, clockProvider);
inline const auto strategyListProvider
    = construct<StrategyListNotifier>("strategyListProvider", ProviderLifetime::KeepAlive, strategyStoreProvider);

// Each entry is kept strategyMatchesKeepFor after it is made, watched or
// not, and goes once nobody watches it after that.
std::shared_ptr<StrategyMatchesNotifier> makeStrategyMatches(Ref &ref, const RuleSet &rules);
inline const ProviderFamily<StrategyMatchesNotifier, RuleSet> strategyMatchesProvider {
    "strategyMatchesProvider", makeStrategyMatches, ProviderLifetime::AutoDispose};

// QML: StrategyListWatch { id: list } gives list.value.
class StrategyListWatch : public ProviderWatchOf<StrategyListNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StrategyListNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StrategyListWatch(QObject *parent = nullptr) : ProviderWatchOf(strategyListProvider, parent) { }
};

// QML: StrategyMatchesWatch { rules: strategy.rules } gives the matches of
// those rules; equal rule lists share one entry.
class StrategyMatchesWatch : public ProviderWatchOf<StrategyMatchesNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StrategyMatchesNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QVariantList rules READ rules WRITE setRules NOTIFY rulesChanged)
public:
    explicit StrategyMatchesWatch(QObject *parent = nullptr);
    const QVariantList &rules() const { return m_rules; }
    void setRules(const QVariantList &rules);

Q_SIGNALS:
    void rulesChanged();

private:
    QVariantList m_rules;
    std::optional<RuleSet> m_set;
};

} // namespace tessaron
