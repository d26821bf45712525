#pragma once

#include "market/models/portfoliorecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class CollectionReference;
class DocumentReference;
class FirebaseAuth;
class Firestore;

// The classic access to the one portfolio store: users/<uid>/portfolios,
// users/<uid>/transactions and users/<uid>/holdings. Transactions are the
// ledger; a holding document "<portfolioId>_<symbol>" holds the running
// totals of one symbol in one portfolio, kept in step on every write here and
// rebuilt from the transactions on demand. Writes that fail throw
// PortfolioException ("Failed to ..." and the cause); signed out, the
// portfolio writes refuse with "User not logged in" and the others log a
// warning and do nothing. Calls are virtual so that tests hand out their own.
class PortfolioRepository {
public:
    static constexpr int MaxPortfolios = 10;
    // Reads of the holding before a classic add gives up on a busy holding.
    static constexpr int MaxAddAttempts = 5;

    PortfolioRepository(Firestore &firestore, FirebaseAuth &auth, Clock &clock);
    virtual ~PortfolioRepository();

    // Reads. Signed out they give the sample portfolios, their holdings and
    // transactions (nothing for getAllTransactions); signed in, a failed read
    // throws PortfolioException ("Failed to load ..."), never the samples.
    virtual QCoro::Task<QList<Portfolio>> getPortfolios(); // oldest first
    virtual QCoro::Task<QList<PortfolioItem>> getPortfolioItems(QString portfolioId);
    virtual QCoro::Task<QList<StockTransaction>> getTransactions(QString portfolioId, QString symbol); // newest first
    virtual QCoro::Task<QList<StockTransaction>> getAllTransactions(QString portfolioId); // newest first

    // Portfolio writes.
    virtual QCoro::Task<Portfolio> createPortfolio(QString name, quint32 colorValue);
    virtual QCoro::Task<> updatePortfolio(QString portfolioId, QString name);
    virtual QCoro::Task<> updatePortfolioColor(QString portfolioId, quint32 colorValue);
    // Holdings, transactions, then the portfolio; not atomic.
    virtual QCoro::Task<> deletePortfolio(QString portfolioId);

    // Transaction and holding writes.
    // The transaction ("id" as it carries it) and its holding moved by the
    // incremental rule, in one commit conditioned on the holding as read;
    // retried when another write changed the holding in between.
    virtual QCoro::Task<> addTransaction(StockTransaction transaction);
    virtual QCoro::Task<> updateTransaction(StockTransaction transaction);
    virtual QCoro::Task<> deleteTransaction(QString transactionId, QString portfolioId, QString symbol);
    // One batch: every transaction (its document id in "id") and each
    // symbol's holding, moved by the incremental rule.
    virtual QCoro::Task<> addTransactions(QList<StockTransaction> transactions);
    // A file import: every transaction as addTransactions writes it, and for
    // each symbol in `replaced` its earlier transactions and holding go in
    // the same commit as its new ones, so a failure loses none of them. A
    // symbol's writes are never split; commits hold whole symbols.
    virtual QCoro::Task<> importTransactions(
        QString portfolioId, QStringList replaced, QList<StockTransaction> transactions);
    virtual QCoro::Task<> addPortfolioItem(PortfolioItem item);
    virtual QCoro::Task<> updatePortfolioItem(PortfolioItem item);
    virtual QCoro::Task<> deletePortfolioItem(QString portfolioId, QString symbol);
    // Rebuilds the symbols that have a holding document, one by one.
    virtual QCoro::Task<> recalculateAllHoldings(QString portfolioId);
    // Rebuilds every holding of the portfolio from its transactions in one
    // batch, writing only those that changed and deleting orphans; the
    // number of documents changed. Failures reach the caller as they are.
    virtual QCoro::Task<int> syncHoldingsFromTransactions(QString portfolioId);

    // The holding document's id; throws PortfolioException for a portfolio id
    // or symbol that is not one plain id segment.
    static QString holdingId(const QString &portfolioId, const QString &symbol);

protected:
    PortfolioRepository() = default; // a test's fake

private:
    QString userId() const;
    CollectionReference collection(const QString &uid, const char *name) const;
    DocumentReference holdingDocument(const QString &uid, const QString &portfolioId, const QString &symbol) const;
    QCoro::Task<QList<StockTransaction>> readTransactions(
        QString uid, QString portfolioId, std::optional<QString> symbol);
    QCoro::Task<> recalculateHolding(QString uid, QString portfolioId, QString symbol);

    Firestore *m_firestore = nullptr;
    FirebaseAuth *m_auth = nullptr;
    Clock *m_clock = nullptr;
    // Expires with the repository: a call left waiting on the database when
    // the application closes goes no further.
    std::shared_ptr<const bool> m_lifetime = std::make_shared<const bool>(true);
};

} // namespace tessaron
