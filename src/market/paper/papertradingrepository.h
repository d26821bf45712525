#pragma once

#include "core/firebase/documentsnapshot.h"
#include "market/models/commissionutils.h"
#include "market/paper/paperrecords.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class CollectionReference;
class DocumentReference;
class FirebaseAuth;
class Firestore;
class WriteBatch;

// A refused paper write or order; what() is the sentence the screens show
// after their own prefix ("Insufficient balance. Required: Rs 5,043.75
// (including fees)").
class PaperTradingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The signed-out reader's stand-ins and their id.
namespace PaperDemo {
inline constexpr auto PortfolioId = "mock_paper_portfolio";
Portfolio portfolio(const QDateTime &now);
QList<PortfolioItem> holdings(const QString &portfolioId);
} // namespace PaperDemo

using LeaderboardPage = PagedRows<LeaderboardEntry, DocumentSnapshot>;
using TransactionPage = PagedRows<StockTransaction, DocumentSnapshot>;

// The one way paper trading reads and writes its documents (users/<uid>/
// portfolios, holdings, transactions, paper_settlements, paper_watchlist and
// the top-level paper_leaderboard).
//
// Signed out, reads give the demonstration portfolio and holdings (or empty
// lists) and writes fail "User not logged in". Signed in, every failed read
// throws, never an empty list, a 0 or no rank: nothing is ever written from
// demonstration data, and no screen shows a failure as nothing there. Every order is one commit whose records are named
// by an id made on the device; the wallet is changed on the portfolio's update time as read, so a conflicting write
// re-reads, re-checks and retries (at most three times), and a resent commit that finds its records already there
// returns the order as stored. A matured settlement is one commit as well.
// Calls are virtual so that tests hand out their own.
class PaperTradingRepository {
public:
    static constexpr int LeaderboardPageSize = 10;
    static constexpr int TransactionPageSize = 15;
    static constexpr int MaxRetries = 3;
    static Decimal maxCapital(); // 10,00,000
    static const QString anonymousName; // "Anonymous Trader"

    PaperTradingRepository(Firestore &firestore, FirebaseAuth &auth, Clock &clock);
    virtual ~PaperTradingRepository();

    bool isSignedIn() const;

    // Portfolio (none before a capital is set).
    virtual QCoro::Task<std::optional<Portfolio>> getPaperPortfolio();
    virtual QCoro::Task<Portfolio> createPaperPortfolio(Decimal capital);
    // A new run: capital and balance C, the run's records deleted, the
    // leaderboard row reset; commits of at most 500 writes, the portfolio and
    // the pending settlement records first.
    virtual QCoro::Task<> updateVirtualCapital(QString portfolioId, Decimal capital);
    virtual QCoro::Task<QList<PortfolioItem>> getPaperHoldings(QString portfolioId);
    // Newest first.
    virtual QCoro::Task<QList<StockTransaction>> getPaperTransactions(QString portfolioId);
    virtual QCoro::Task<TransactionPage> getPaperTransactionsPaginated(
        QString portfolioId, std::optional<DocumentSnapshot> startAfter = std::nullopt);
    // Newest first.
    virtual QCoro::Task<QList<PaperWatchlistItem>> getPaperWatchlist();

    // Orders and settlement.
    virtual QCoro::Task<PendingSettlement> createBuySettlement(
        QString portfolioId, QString stockName, QString symbol, Decimal price, Decimal units);
    virtual QCoro::Task<PendingSettlement> createSellSettlement(
        QString portfolioId, QString stockName, QString symbol, Decimal price, Decimal units, Decimal wacc);
    virtual QCoro::Task<Decimal> getSellableUnits(QString portfolioId, QString symbol);
    // Earliest settlement first.
    virtual QCoro::Task<QList<PendingSettlement>> getPendingSettlements(QString portfolioId);
    // Settles what has matured by today (Nepal); the number settled.
    virtual QCoro::Task<int> processMaturedSettlements(QString portfolioId);

    // Leaderboard.
    virtual QCoro::Task<LeaderboardPage> getLeaderboard(std::optional<DocumentSnapshot> startAfter = std::nullopt);
    virtual QCoro::Task<std::optional<int>> getCurrentUserRank();
    virtual QCoro::Task<bool> getLeaderboardVisibility();
    virtual QCoro::Task<> updateLeaderboardVisibility(bool showName);
    // Recomputes the user's row from the run (settled holdings at cost).
    virtual QCoro::Task<> recalculateLeaderboard(QString portfolioId);

    // The fee breakdowns of an order, public for the trade sheet's summary.
    static CommissionBreakdown buyCharges(Decimal price, Decimal units);
    static CommissionBreakdown sellCharges(Decimal price, Decimal units, Decimal wacc);
    // Refusals of quantities and prices no order can have (not positive);
    // empty when fine.
    static QString orderInputError(Decimal price, Decimal units);
    // The charges, or none when the order's amount is beyond the exact range
    // (a buy is then refused as beyond the balance).
    static std::optional<CommissionBreakdown> chargesIfInRange(
        TransactionType type, Decimal price, Decimal units, Decimal wacc);

protected:
    PaperTradingRepository() = default; // a test's fake

private:
    QString uid() const;
    QString requireUid() const;
    CollectionReference collection(const QString &name) const;
    DocumentReference portfolioDoc(const QString &portfolioId) const;
    DocumentReference holdingDoc(const QString &portfolioId, const QString &symbol) const;
    DocumentReference leaderboardDoc() const;
    std::optional<QString> displayName() const;
    QCoro::Task<> writeLeaderboardRow(int trades, Decimal profit, Decimal capital);
    QCoro::Task<Decimal> sellableUnitsOrThrow(QString portfolioId, QString symbol);
    QCoro::Task<std::optional<PendingSettlement>> readOrder(QString orderId);
    QCoro::Task<std::optional<PendingSettlement>> commitOrder(
        WriteBatch batch, PendingSettlement order, int attempt, QString side);
    // 1 + the rows whose stored profit is above this one.
    QCoro::Task<int> rankOfProfit(QVariant storedProfit);
    QCoro::Task<bool> settleOne(QString portfolioId, QString settlementId);

    Firestore *m_firestore = nullptr;
    FirebaseAuth *m_auth = nullptr;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
