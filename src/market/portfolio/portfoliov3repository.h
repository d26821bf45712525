#pragma once

#include "market/models/portfoliorecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class CollectionReference;
class FirebaseAuth;
class Firestore;
class ListenerRegistration;
class QuerySnapshot;

// The new portfolio screens' access to the one portfolio store:
// users/<uid>/portfolios and the flat users/<uid>/transactions, each
// transaction naming its portfolio. Never touches the classic holding
// documents: everything shown is derived from the transactions. Signed out,
// reads give empty lists and writes fail with PortfolioException "Not signed
// in"; store failures reach the caller as they are. Calls are virtual so that
// tests hand out their own.
class PortfolioV3Repository {
public:
    static constexpr int MaxRealPortfolios = 10;
    static constexpr int BatchSize = 400;

    using PortfoliosCallback = std::function<void(const QList<Portfolio> &)>;
    using TransactionsCallback = std::function<void(const QList<StockTransaction> &)>;
    // The failure's text form; the listener stays registered.
    using WatchErrorCallback = std::function<void(const QString &)>;

    PortfolioV3Repository(Firestore &firestore, FirebaseAuth &auth, Clock &clock);
    virtual ~PortfolioV3Repository();

    // Every snapshot of the real portfolios: the default first, then the
    // newest first. Signed out, one empty list from the event loop.
    virtual ListenerRegistration watchPortfolios(PortfoliosCallback onList, WatchErrorCallback onError = {});
    // Every snapshot of one portfolio's transactions, oldest first.
    virtual ListenerRegistration watchTransactions(
        QString portfolioId, TransactionsCallback onList, WatchErrorCallback onError = {});
    virtual QCoro::Task<QList<StockTransaction>> fetchTransactionsOnce(QString portfolioId);

    virtual QCoro::Task<> addTransaction(StockTransaction transaction);
    // Batches of BatchSize, one after another; the count written. A
    // transaction whose symbol is not one plain id segment is passed over.
    virtual QCoro::Task<int> addTransactions(QList<StockTransaction> transactions);
    // Every field overwritten, nulls included; a missing document fails.
    virtual QCoro::Task<> updateTransaction(StockTransaction transaction);
    virtual QCoro::Task<> deleteTransaction(QString transactionId);
    // One write for up to BatchSize ids, so that a failure deletes none of
    // them; longer lists go in batches one after another, and repeating the
    // call after a failure deletes what is left.
    virtual QCoro::Task<> deleteTransactions(QStringList transactionIds);

    // At most MaxRealPortfolios real ones; the first real one is the default.
    virtual QCoro::Task<Portfolio> createPortfolio(QString name, quint32 colorValue);
    virtual QCoro::Task<> renamePortfolio(QString portfolioId, QString name);
    virtual QCoro::Task<> setPortfolioColor(QString portfolioId, quint32 colorValue);
    // Marks that one default and every other document (paper ones too) not.
    virtual QCoro::Task<> setDefaultPortfolio(QString portfolioId);
    // Its transactions in batches, then the portfolio; not rolled back.
    virtual QCoro::Task<> deletePortfolio(QString portfolioId);

    // The import key after "#ms:" in a reason, trimmed; none without the marker.
    static std::optional<QString> extractFingerprint(const QString &reason);
    // A symbol that can name a document or a path segment: not empty, no
    // "/", not "." or "..".
    static bool isPlainSymbol(const QString &symbol);
    // The symbol as one percent-encoded path segment of a request.
    static QString symbolPathSegment(const QString &symbol);

    // Decoding of snapshots, public for the benches.
    static QList<Portfolio> portfoliosOf(const QuerySnapshot &snapshot, const QDateTime &now);
    static QList<StockTransaction> transactionsOf(const QuerySnapshot &snapshot, const QDateTime &now);

protected:
    PortfolioV3Repository() = default; // a test's fake

private:
    QString uid() const;
    QString requireUid() const;
    CollectionReference portfolios(const QString &uid) const;
    CollectionReference transactions(const QString &uid) const;

    Firestore *m_firestore = nullptr;
    FirebaseAuth *m_auth = nullptr;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
