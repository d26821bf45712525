#pragma once

#include "core/di/providerwatch.h"
#include "core/state/statenotifier.h"
#include "features/strategy_lab/strategyalphawords.h"
#include "features/strategy_lab/strategylabrepository.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// The alpha plan with the market breadth beside it. Loads when first read,
// keeps the last good data while a reload runs and after one fails.
class StrategiesNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StrategiesWatch")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY stateChanged)
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap plan READ planMap NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap breadth READ breadthMap NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap today READ todayMap NOTIFY stateChanged)
public:
    explicit StrategiesNotifier(StrategiesRepository &repository, QObject *parent = nullptr);
    ~StrategiesNotifier() override;

    const std::optional<AlphaResponse> &alpha() const { return m_alpha; }
    const std::optional<BreadthResponse> &breadth() const { return m_breadth; }
    bool isLoading() const { return loading() && !m_alpha; }
    bool isRefreshing() const { return loading() && m_alpha.has_value(); }
    bool hasPlan() const { return m_alpha.has_value(); }

    // The plan shown: the loaded one, else nothing held and all in cash.
    QVariantMap planMap() const;
    // The breadth shown: known (a reading is held), error (the latest read
    // failed), and the reading's asOf, state, pctAbove, isRiskOn and series.
    QVariantMap breadthMap() const;
    const QString &breadthError() const { return m_breadthError; }
    // The plan's verdict, headline and sentence, on the plan and breadth shown:
    // every page that shows the plan says what this says.
    alphawords::Today today() const;
    QVariantMap todayMap() const;

protected:
    QCoro::Task<> load() override;

private:
    StrategiesRepository &m_repository;
    std::optional<AlphaResponse> m_alpha;
    std::optional<BreadthResponse> m_breadth;
    QString m_breadthError;
    LatestCall m_call;
};

// The result of one of the other strategies; one per kind.
class StrategyNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StrategyWatch")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap kind READ kindMap CONSTANT)
    Q_PROPERTY(QVariantMap result READ resultMap NOTIFY stateChanged)
public:
    StrategyNotifier(QString kindKey, StrategiesRepository &repository, QObject *parent = nullptr);
    ~StrategyNotifier() override;

    StrategyKind kind() const { return m_kind; }
    StrategyState state() const;
    bool isLoading() const { return loading() && !m_result; }
    bool isRefreshing() const { return loading() && m_result.has_value(); }
    bool hasResult() const { return m_result.has_value(); }
    QVariantMap kindMap() const { return strategyKindMap(m_kind); }
    // rows and candidates (each row with its presentation), warning, signal,
    // isCash, resting; empty while nothing has loaded.
    QVariantMap resultMap() const;

protected:
    QCoro::Task<> load() override;

private:
    StrategyKind m_kind;
    StrategiesRepository &m_repository;
    std::optional<StrategyResult> m_result;
    LatestCall m_call;
};

// Both kept for the container's life: switching tabs or pages never reloads.
inline const auto strategiesNotifierProvider = construct<StrategiesNotifier>(
    "strategiesNotifierProvider", ProviderLifetime::KeepAlive, strategiesRepositoryProvider);
// Keyed by the kind's key.
inline const auto strategyNotifierProvider = constructFamily<StrategyNotifier, QString>(
    "strategyNotifierProvider", ProviderLifetime::KeepAlive, strategiesRepositoryProvider);

// QML: StrategiesWatch { id: plan } gives plan.value.
class StrategiesWatch : public ProviderWatchOf<StrategiesNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StrategiesNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StrategiesWatch(QObject *parent = nullptr) : ProviderWatchOf(strategiesNotifierProvider, parent) { }
};

// QML: StrategyWatch { kindKey: "low-vol" }; any text names a kind (alpha when none matches).
class StrategyWatch : public ProviderWatchOf<StrategyNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kindKey READ kindKey WRITE setKindKey NOTIFY kindKeyChanged)
    Q_PROPERTY(tessaron::StrategyNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StrategyWatch(QObject *parent = nullptr);
    QString kindKey() const { return m_kindKey; }
    void setKindKey(const QString &key);

Q_SIGNALS:
    void kindKeyChanged();

private:
    QString m_kindKey;
    bool m_watching = false;
};

} // namespace tessaron
