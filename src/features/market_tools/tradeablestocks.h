#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class FirebaseAuth;
class Firestore;

// One active entry of "tradeable_stocks".
struct TradeableStock {
    QString id;
    QString symbol;
    QString note;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    QString createdBy;
    bool isActive = true;

    // Strict, as EducationArticle::fromJson.
    static TradeableStock fromJson(const QVariantMap &json);
    static TradeableStock fromFirestore(const QString &id, const QVariantMap &data);
    QVariantMap toJson() const;
    QString toString() const;
    bool operator==(const TradeableStock &) const = default;
};

size_t qHash(const TradeableStock &stock, size_t seed = 0);

// One card: the entry as the page shows it.
struct TradeableStockCard {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString plainNote MEMBER plainNote)
    Q_PROPERTY(QString addedLabel MEMBER addedLabel)
public:
    QString id;
    QString symbol;
    // As stored, for the edit form.
    QString note;
    // As a reader sees it: markup out, the writer's lines kept.
    QString plainNote;
    // "Added Mar 02, 2025" of the first save.
    QString addedLabel;
    static TradeableStockCard of(const TradeableStock &stock);
    bool operator==(const TradeableStockCard &) const = default;
};

class TradeableStocksRepository {
public:
    TradeableStocksRepository(std::shared_ptr<Firestore> firestore, Lazy<FirebaseAuth> auth);
    virtual ~TradeableStocksRepository();

    // Active entries, newest first; a failed load (or one unreadable entry)
    // throws.
    virtual QCoro::Task<QList<TradeableStock>> fetchStocks();
    // A new entry by the signed-in user, its symbol upper-cased (never
    // trimmed); the given id and times are ignored.
    virtual QCoro::Task<> addStock(TradeableStock stock);
    // The symbol and note of the entry's document; its first save stays.
    virtual QCoro::Task<> updateStock(TradeableStock stock);
    // Kept with "isActive" false: it never shows again.
    virtual QCoro::Task<> deleteStock(QString id);

protected:
    TradeableStocksRepository() = default; // a test's fake

private:
    QString signedInUid() const;

    std::shared_ptr<Firestore> m_firestore;
    std::optional<Lazy<FirebaseAuth>> m_auth;
};

class TradeableStocksNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TradeableStocksWatch")
    Q_PROPERTY(tessaron::GadgetListModel *cards READ cardRows CONSTANT)
public:
    explicit TradeableStocksNotifier(TradeableStocksRepository &repository, QObject *parent = nullptr);

    const QList<TradeableStock> &stocks() const { return m_stocks; }
    GadgetList<TradeableStockCard> *cardRows() { return &m_cards; }
    bool isEmpty() const override { return m_stocks.isEmpty(); }

    // Each awaits its write, then the reload; a failure is raised and
    // nothing reloads.
    QCoro::Task<> addStock(TradeableStock stock);
    QCoro::Task<> updateStock(TradeableStock stock);
    QCoro::Task<> deleteStock(QString id);

    // QML forms: they answer an error sentence, empty once written and reloaded.
    Q_INVOKABLE QCoro::QmlTask add(const QString &symbol, const QString &note);
    Q_INVOKABLE QCoro::QmlTask edit(const QString &id, const QString &symbol, const QString &note);
    Q_INVOKABLE QCoro::QmlTask removeEntry(const QString &id);

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> reloaded();

    TradeableStocksRepository &m_repository;
    QList<TradeableStock> m_stocks;
    GadgetList<TradeableStockCard> m_cards {&TradeableStockCard::id};
    LatestCall m_call;
};

// Whether the signed-in user is an administrator: the token's claim
// "admin" is the boolean true. Loading, then yes or no; never an error.
class IsAdminNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from IsAdminWatch")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Loaded and true; loading counts as no.
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
public:
    explicit IsAdminNotifier(Lazy<FirebaseAuth> auth, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    bool isAdmin() const { return !m_loading && m_admin; }
    // Asks anew (with a refreshed token); the answer replaces the last.
    QCoro::Task<> check();
    // A page started watching: the profile page or the account window may
    // keep this notifier alive, so a claim granted or withdrawn since the
    // last answer must not be shown stale; loading until the new answer.
    void recheck();

    // True only for the boolean true.
    static bool isAdminClaim(const QVariantMap &claims);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<bool> checkAdmin();

    Lazy<FirebaseAuth> m_auth;
    bool m_loading = true;
    bool m_admin = false;
    LatestCall m_call;
};

inline const auto tradeableStocksRepositoryProvider = construct<TradeableStocksRepository>(
    "tradeableStocksRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider, lazy(firebaseAuthProvider));
inline const auto tradeableStocksProvider = construct<TradeableStocksNotifier>(
    "tradeableStocksProvider", ProviderLifetime::AutoDispose, tradeableStocksRepositoryProvider);
inline const auto isAdminProvider
    = construct<IsAdminNotifier>("isAdminProvider", ProviderLifetime::AutoDispose, lazy(firebaseAuthProvider));

class TradeableStocksWatch : public ProviderWatchOf<TradeableStocksNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TradeableStocksNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TradeableStocksWatch(QObject *parent = nullptr) : ProviderWatchOf(tradeableStocksProvider, parent) { }
};

// QML: IsAdminWatch { id: admin } and admin.value.isAdmin.
class IsAdminWatch : public ProviderWatchOf<IsAdminNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::IsAdminNotifier *value READ value NOTIFY valueChanged)
public:
    explicit IsAdminWatch(QObject *parent = nullptr) : ProviderWatchOf(isAdminProvider, parent) { }

    void componentComplete() override;
};

} // namespace tessaron
