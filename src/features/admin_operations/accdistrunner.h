#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "market/models/accdisttimeframe.h"

#include <QHash>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>

#include <qcoroqmltask.h>

namespace tessaron {

class FirebaseFunctions;

// What the calculation answered, with the page's defaults for what it left
// out. Throws std::runtime_error for a reply that is not a map, or whose
// "success", "message" or "entries_count" has another type (a decimal count).
struct AccDistReply {
    bool success = false;
    QString message;
    qint64 entriesCount = 0;

    static AccDistReply read(const QVariant &reply);
};

// The accumulation/distribution trigger: starts the server's calculation of
// one period, or of all seven in order, and keeps each period's outcome
// ("Success: ...", "Failed: ...", "Error: ...") while the page lives. A
// period's own run ignores taps while it runs; the other periods stay free,
// also during the sequence, which is locked while anything runs.
class AccDistRunner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AccDistRunnerWatch")
    // One map per period, in order: key, label, running, result, resultOk.
    Q_PROPERTY(QVariantList timeframes READ timeframes NOTIFY changed)
    Q_PROPERTY(bool anyRunning READ anyRunning NOTIFY changed)
public:
    static constexpr auto FunctionName = "calculate_accumulation_distribution";
    static constexpr std::chrono::seconds Timeout {600};

    explicit AccDistRunner(FirebaseFunctions &functions, QObject *parent = nullptr);

    QVariantList timeframes() const;
    bool anyRunning() const { return m_sequence || !m_running.isEmpty(); }
    bool isRunning(AccDistTimeframe timeframe) const { return m_running.contains(timeframe); }
    QString result(AccDistTimeframe timeframe) const { return m_results.value(timeframe); }

    // By the period's key ("1_week").
    Q_INVOKABLE QCoro::QmlTask run(const QString &key);
    Q_INVOKABLE QCoro::QmlTask runAll();
    QCoro::Task<> runTask(AccDistTimeframe timeframe);
    QCoro::Task<> runAllTask();

Q_SIGNALS:
    void changed();
    // Each outcome, for the page's snack bar.
    void reported(bool success, const QString &message);

private:
    // Runs one period whatever else runs.
    QCoro::Task<> calculate(AccDistTimeframe timeframe);

    FirebaseFunctions &m_functions;
    // Calls under way per period: a card's run and the sequence's may overlap.
    QHash<AccDistTimeframe, int> m_running;
    QHash<AccDistTimeframe, QString> m_results;
    bool m_sequence = false;
};

inline const auto accDistRunnerProvider
    = construct<AccDistRunner>("accDistRunnerProvider", ProviderLifetime::AutoDispose, firebaseFunctionsProvider);

// QML: AccDistRunnerWatch { id: runner } gives runner.value.
class AccDistRunnerWatch : public ProviderWatchOf<AccDistRunner> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AccDistRunner *value READ value NOTIFY valueChanged)
public:
    explicit AccDistRunnerWatch(QObject *parent = nullptr) : ProviderWatchOf(accDistRunnerProvider, parent) { }
};

} // namespace tessaron
