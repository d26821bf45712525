#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <memory>
#include <optional>
#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class FirebaseFunctions;

// What "apply_ipo" needs of one saved login, exactly as stored.
struct ApplyLogin {
    QString label;
    QString dpId;
    QString username;
    QString password;
    QString transactionPin;
    QString crn;
    QString boid;
    std::optional<int> bankId;
    bool operator==(const ApplyLogin &) const = default;
};

struct ApplyRequestItem {
    QString credId;
    int units = 0;
    ApplyLogin credential;

    QVariantMap toCallableJson() const;
};

struct ApplyResultItem {
    QString credId;
    bool ok = false;
    std::optional<QString> error;

    // Throws std::runtime_error when "credId" or "ok" is missing or mistyped.
    static ApplyResultItem fromCallableJson(const QVariantMap &map);
    bool operator==(const ApplyResultItem &) const = default;
};

struct ApplyBatchResult {
    QList<ApplyResultItem> results;

    int successCount() const;
    bool allSucceeded() const { return !results.isEmpty() && successCount() == results.size(); }
    bool allFailed() const { return !results.isEmpty() && successCount() == 0; }
};

namespace ipoapply {
// The user's sentence for a failed call: the callable code first, then the
// failure's text. The batch's passwords, PINs and CRNs are masked out of it.
QString friendlyError(const std::exception_ptr &failure, const QStringList &secrets = {});
// 16 digits beginning "130" once every blank is removed (BoidCredential::normalize).
bool isValidBoid(const QString &text);
// "", "Invalid", "Min 10" or "Max 100" for a quantity field's text.
QString validateUnits(const QString &text, int minUnits, int maxUnits);
// The field's integer, 0 when it is not one.
int unitsOf(const QString &text);
} // namespace ipoapply

class ApplyRepository {
public:
    static constexpr std::chrono::seconds Timeout {130};

    explicit ApplyRepository(std::shared_ptr<FirebaseFunctions> functions);
    virtual ~ApplyRepository();

    // Virtual so that tests hold the replies.
    virtual QCoro::Task<ApplyBatchResult> apply(QList<ApplyRequestItem> items, QString symbol);

    // Reads the call's result; throws std::logic_error for a reply that is
    // not a map and std::runtime_error for malformed entries.
    static ApplyBatchResult readReply(const QVariant &data);

protected:
    ApplyRepository() = default; // a test's fake

private:
    std::shared_ptr<FirebaseFunctions> m_functions;
};

// One issue's apply flow: idle, submitting, results or failed.
class ApplyNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ApplyWatch")
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY stateChanged)
    // [{credId, ok, error}] in the reply's order.
    Q_PROPERTY(QVariantList results READ resultRows NOTIFY stateChanged)
    Q_PROPERTY(int successCount READ successCount NOTIFY stateChanged)
    Q_PROPERTY(bool allSucceeded READ allSucceeded NOTIFY stateChanged)
    Q_PROPERTY(bool allFailed READ allFailed NOTIFY stateChanged)
public:
    enum class State { Idle, Submitting, Results, Failed };

    ApplyNotifier(const QString &symbol, ApplyRepository &repository, QObject *parent = nullptr);

    const QString &symbol() const { return m_symbol; }
    State state() const { return m_state; }
    QString stateName() const;
    bool submitting() const { return m_state == State::Submitting; }
    const QString &failure() const { return m_failure; }
    const ApplyBatchResult &batch() const { return m_batch; }
    QVariantList resultRows() const;
    int successCount() const { return m_batch.successCount(); }
    bool allSucceeded() const { return m_batch.allSucceeded(); }
    bool allFailed() const { return m_batch.allFailed(); }

    // Ignored while a batch is in flight.
    QCoro::Task<> submit(QList<ApplyRequestItem> items);
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void stateChanged();
    // A batch was answered: the page records it in this device's history.
    void answered(const QList<tessaron::ApplyRequestItem> &items, const tessaron::ApplyBatchResult &batch);

private:
    QString m_symbol;
    ApplyRepository &m_repository;
    State m_state = State::Idle;
    ApplyBatchResult m_batch;
    QString m_failure;
};

inline const auto applyRepositoryProvider
    = construct<ApplyRepository>("applyRepositoryProvider", ProviderLifetime::AutoDispose, firebaseFunctionsProvider);
inline const auto applyProvider
    = constructFamily<ApplyNotifier, QString>("applyProvider", ProviderLifetime::AutoDispose, applyRepositoryProvider);

class ApplyWatch : public SymbolWatchOf<ApplyNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ApplyNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ApplyWatch(QObject *parent = nullptr) : SymbolWatchOf(applyProvider, parent) { }
};

} // namespace tessaron
