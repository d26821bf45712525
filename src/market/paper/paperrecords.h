#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

struct StockModel;

// The records that belong to paper trading alone. Amounts, units and prices
// are exact; documents keep them as doubles rounded to 6 places (far below a
// paisa) and read back through their shortest text. Reads throw JsonReadError
// naming the record and the key.

enum class SettlementStatus { Pending, Settled, Cancelled };
QString storedText(SettlementStatus status);
std::optional<SettlementStatus> settlementStatusFromText(const QString &text);

// The stored form of an amount: rounded to 6 places, as a double.
double storedAmount(Decimal value);

// One order awaiting or past its T+2 settlement: a document of
// users/<uid>/paper_settlements, named by the order's id.
struct PendingSettlement {
    QString id;
    QString portfolioId;
    QString symbol;
    QString stockName;
    TransactionType type = TransactionType::Buy;
    Decimal units;
    Decimal price;
    QDateTime tradeDate;
    // The settlement day's start in Nepal time.
    QDateTime settlementDate;
    SettlementStatus status = SettlementStatus::Pending;
    Decimal brokerage;
    Decimal sebonFee;
    Decimal dpCharge;
    Decimal capitalGainsTax;
    Decimal totalFees;
    // Buy: debited when placed (amount plus fees); sell: credited at
    // settlement (amount less fees and tax).
    Decimal netAmount;
    // Sell: the cost per unit given with the order; 0 for a buy.
    Decimal wacc;

    static PendingSettlement fromJson(const QVariantMap &json, const QDateTime &now);
    static PendingSettlement fromDocument(const QString &id, const QVariantMap &fields, const QDateTime &now);
    // Every key but "id" as stored, dates as store timestamps.
    QVariantMap toDocument() const;
    QVariantMap toJson() const;
    QString toString() const;

    friend bool operator==(const PendingSettlement &, const PendingSettlement &) = default;
};

// One public row of paper_leaderboard/<uid>.
struct LeaderboardEntry {
    QString userId;
    QString displayName;
    Decimal totalProfit;
    Decimal profitPercentage;
    int totalTrades = 0;
    Decimal initialCapital;
    Decimal currentWorth;
    QDateTime updatedAt;

    static LeaderboardEntry fromDocument(const QString &id, const QVariantMap &fields, const QDateTime &now);
    QVariantMap toJson() const;
    QString toString() const;

    friend bool operator==(const LeaderboardEntry &, const LeaderboardEntry &) = default;
};

// Each listed row's place on the board, best profit first: its position, the
// first row being place 1, and a row tied with the one above shares its place.
// Unlisted rows (no trade in the run) never push a listed one down.
QList<int> leaderboardPlaces(const QList<LeaderboardEntry> &entries);

struct PaperWatchlistItem {
    QString id;
    QString symbol;
    QDateTime addedAt;

    static PaperWatchlistItem fromDocument(const QString &id, const QVariantMap &fields, const QDateTime &now);
    QVariantMap toJson() const;

    friend bool operator==(const PaperWatchlistItem &, const PaperWatchlistItem &) = default;
};

// The overview's figures, computed in memory, never stored; all zero without
// a paper portfolio.
struct PaperTradingSummary {
    Decimal walletBalance;
    Decimal totalInvested;
    Decimal currentWorth;
    Decimal totalPnL;
    Decimal pnLPercentage;
    Decimal initialCapital;
    int holdingsCount = 0;
    Decimal todaysGain;
    Decimal pendingBuyAmount;
    int pendingSettlementsCount = 0;
    Decimal totalCollateral;
    Decimal utilizedCollateral;
    Decimal availableCollateral;

    QVariantMap toJson() const;
    QString toString() const;

    friend bool operator==(const PaperTradingSummary &, const PaperTradingSummary &) = default;
};

// A holding priced at its stock's live figures, or unchanged when the list
// has no such symbol.
PortfolioItem pricedHolding(const PortfolioItem &stored, const StockModel *stock);
// Every holding priced against the stock list (a later stock of a symbol
// replaces an earlier one), in the holdings' order.
QList<PortfolioItem> priceHoldings(const QList<PortfolioItem> &stored, const QList<StockModel> &stocks);
PaperTradingSummary computeSummary(const std::optional<Portfolio> &portfolio, const QList<PortfolioItem> &priced,
    const QList<PendingSettlement> &pending);

// A page of rows and the cursor after its last one.
template <typename Row, typename Cursor> struct PagedRows {
    QList<Row> rows;
    std::optional<Cursor> lastDoc;
    bool hasMore = false;
};

} // namespace tessaron
