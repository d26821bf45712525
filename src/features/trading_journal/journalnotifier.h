#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/state/statenotifier.h"
#include "features/trading_journal/journalalerts.h"
#include "features/trading_journal/journalrepository.h"

#include <QList>
#include <QSet>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <functional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

Q_DECLARE_METATYPE(tessaron::TradingJournalModel)

namespace tessaron {

class Clock;

// The signed-in user's journals, newest first, and the only way to change
// one: each change is written to the store, then the journal's server alerts
// are brought in step (at most 6 s per request) and the outcome is kept in
// its alertsPending flag. A journal left pending is retried at most once in
// this notifier's life. Store failures reach the caller; alert failures
// only answer false.
class TradingJournalNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TradingJournalWatch")
    // One display map per journal (the list card's texts), in list order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    // The store said nobody is signed in.
    Q_PROPERTY(bool signedOut READ signedOut NOTIFY stateChanged)
public:
    static constexpr std::chrono::seconds AlertLimit {6};
    // The last traded price of a symbol, 0 when none is known.
    using LivePrice = std::function<Decimal(const QString &symbol)>;

    TradingJournalNotifier(TradingJournalRepository &store, JournalAlertRepository &alerts, Clock &clock,
        LivePrice livePrice, QObject *parent = nullptr);
    ~TradingJournalNotifier() override { *m_alive = false; }

    const QList<TradingJournalModel> &journals() const { return m_journals; }
    bool isEmpty() const override { return m_journals.isEmpty(); }
    QVariantList rows() const;
    bool signedOut() const;

    // Each answers true when the server alerts are in step.
    QCoro::Task<bool> addJournal(TradingJournalModel journal);
    QCoro::Task<bool> updateJournal(TradingJournalModel journal);
    QCoro::Task<> updateJournalStatus(QString id, JournalStatus status);
    QCoro::Task<> deleteJournal(QString id);
    QCoro::Task<> retryPendingAlerts(QList<TradingJournalModel> journals);
    // "" once stored, else the failure's sentence; never throw.
    QCoro::Task<QString> statusChangeOutcome(QString id, int statusIndex);
    QCoro::Task<QString> deletionOutcome(QString id);

    // QML: the journal (for the editor's route) and its detail sheet's texts.
    Q_INVOKABLE QVariant journalValue(const QString &id) const;
    Q_INVOKABLE QVariantMap detail(const QString &id) const;
    // Started, not waited for: the list follows the store.
    Q_INVOKABLE void setStatus(const QString &id, int statusIndex);
    Q_INVOKABLE void remove(const QString &id);
    Q_INVOKABLE void retryPending();
    // Waited for: each settles with "" once the change is stored, else with
    // the failure's sentence.
    Q_INVOKABLE QCoro::QmlTask changeStatus(const QString &id, int statusIndex);
    Q_INVOKABLE QCoro::QmlTask deletePlan(const QString &id);

protected:
    QCoro::Task<> load() override;

private:
    std::optional<TradingJournalModel> cached(const QString &id) const;
    TradingJournalModel stabilised(const TradingJournalModel &journal) const;
    QCoro::Task<bool> syncAlerts(TradingJournalModel journal, std::optional<TradingJournalModel> previous);
    QCoro::Task<bool> syncWithinLimit(TradingJournalModel journal);

    TradingJournalRepository &m_store;
    JournalAlertRepository &m_alerts;
    Clock &m_clock;
    LivePrice m_livePrice;
    QList<TradingJournalModel> m_journals;
    QSet<QString> m_retried;
    LatestCall m_load;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The list card's texts and flags of one journal.
QVariantMap journalRow(const TradingJournalModel &journal);
// The detail sheet's texts of one journal.
QVariantMap journalDetail(const TradingJournalModel &journal);

inline const auto tradingJournalRepositoryProvider
    = construct<TradingJournalRepository>("tradingJournalRepositoryProvider", ProviderLifetime::AutoDispose,
        firestoreProvider, firebaseAuthProvider, clockProvider);
inline const auto journalAlertRepositoryProvider = construct<JournalAlertRepository>(
    "journalAlertRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

std::shared_ptr<TradingJournalNotifier> makeTradingJournalNotifier(Ref &ref);
inline const Provider<TradingJournalNotifier> tradingJournalProvider {
    "tradingJournalProvider", makeTradingJournalNotifier, ProviderLifetime::AutoDispose};

// QML: TradingJournalWatch { id: journals } gives journals.value, the notifier.
class TradingJournalWatch : public ProviderWatchOf<TradingJournalNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TradingJournalNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TradingJournalWatch(QObject *parent = nullptr) : ProviderWatchOf(tradingJournalProvider, parent) { }
};

} // namespace tessaron
