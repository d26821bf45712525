#pragma once

#include "market/paper/paperrecords.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>

namespace tessaron {

// The rows QML reads: roles named as the records' fields. Amounts are doubles
// read from the exact figures through their shortest text, for PaperFormat
// (which formats them exactly) and for signs and painting; dates are instants
// whose days are read in Nepal time (PaperDays).

// The paper portfolio; all empty and zero when there is none.
struct PaperPortfolioRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(double virtualCapital MEMBER virtualCapital)
    Q_PROPERTY(double virtualBalance MEMBER virtualBalance)
public:
    QString id;
    QString name;
    QDateTime createdAt;
    double virtualCapital = 0; // the run's capital
    double virtualBalance = 0; // cash in the wallet

    static PaperPortfolioRow of(const Portfolio &portfolio);
    friend bool operator==(const PaperPortfolioRow &, const PaperPortfolioRow &) = default;
};

// A stored holding, priced when it came from the priced list (the live
// figures are 0 without a price).
struct PaperHoldingRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString portfolioId MEMBER portfolioId)
    Q_PROPERTY(double currentUnits MEMBER currentUnits)
    Q_PROPERTY(double soldUnits MEMBER soldUnits)
    Q_PROPERTY(double investment MEMBER investment)
    Q_PROPERTY(double wacc MEMBER wacc)
    Q_PROPERTY(double soldValue MEMBER soldValue)
    Q_PROPERTY(double dividend MEMBER dividend)
    Q_PROPERTY(double lastTradedPrice MEMBER lastTradedPrice)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double changePercentage MEMBER changePercentage)
    Q_PROPERTY(double currentValue MEMBER currentValue)
    Q_PROPERTY(double estimatedGainLoss MEMBER estimatedGainLoss)
    Q_PROPERTY(double todaysGain MEMBER todaysGain)
    Q_PROPERTY(bool priced MEMBER priced)
public:
    QString symbol;
    QString name; // company name as stored
    QString portfolioId;
    double currentUnits = 0;
    double soldUnits = 0;
    double investment = 0; // cost of the units held, prices only
    double wacc = 0; // cost per unit
    double soldValue = 0;
    double dividend = 0;
    double lastTradedPrice = 0;
    double change = 0; // rupees per unit since the previous close
    double changePercentage = 0;
    double currentValue = 0; // units x ltp
    double estimatedGainLoss = 0; // currentValue - investment
    double todaysGain = 0; // units x change
    bool priced = false; // the stock list had the symbol

    static PaperHoldingRow of(const PortfolioItem &item, bool priced);
    friend bool operator==(const PaperHoldingRow &, const PaperHoldingRow &) = default;
};

struct PaperTransactionRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString portfolioId MEMBER portfolioId)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(double units MEMBER units)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(QString dayKey MEMBER dayKey)
    Q_PROPERTY(double commission MEMBER commission)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString reason MEMBER reason)
public:
    QString id; // the order's id, shared with its settlement record
    QString symbol;
    QString portfolioId;
    QString type; // "buy" or "sell"
    double units = 0;
    double price = 0;
    QDateTime date; // when placed
    QString dayKey; // its Nepal day, "yyyy-MM-dd", for sections
    double commission = 0; // every fee of the order, tax included
    double amount = 0; // units x price
    QString reason;

    static PaperTransactionRow of(const StockTransaction &transaction);
    friend bool operator==(const PaperTransactionRow &, const PaperTransactionRow &) = default;
};

// One Nepal day of the transaction history: its section header.
struct PaperTransactionDayRow {
    Q_GADGET
    Q_PROPERTY(QString dayKey MEMBER dayKey)
    Q_PROPERTY(QString dayLabel MEMBER dayLabel)
    Q_PROPERTY(int count MEMBER count)
public:
    QString dayKey; // as PaperTransactionRow::dayKey
    QString dayLabel; // "05 Jan 2025"
    int count = 0; // orders placed that day

    // Per Nepal day, in the order the days first appear in `transactions`.
    static QList<PaperTransactionDayRow> listOf(const QList<StockTransaction> &transactions);
    friend bool operator==(const PaperTransactionDayRow &, const PaperTransactionDayRow &) = default;
};

struct PendingSettlementRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString portfolioId MEMBER portfolioId)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(double units MEMBER units)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(QDateTime tradeDate MEMBER tradeDate)
    Q_PROPERTY(QDateTime settlementDate MEMBER settlementDate)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(double brokerage MEMBER brokerage)
    Q_PROPERTY(double sebonFee MEMBER sebonFee)
    Q_PROPERTY(double dpCharge MEMBER dpCharge)
    Q_PROPERTY(double capitalGainsTax MEMBER capitalGainsTax)
    Q_PROPERTY(double totalFees MEMBER totalFees)
    Q_PROPERTY(double netAmount MEMBER netAmount)
    Q_PROPERTY(double wacc MEMBER wacc)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString dayKey MEMBER dayKey)
    Q_PROPERTY(QString dayLabel MEMBER dayLabel)
    Q_PROPERTY(int daysLeft MEMBER daysLeft)
    Q_PROPERTY(QString countdownText MEMBER countdownText)
public:
    QString id;
    QString portfolioId;
    QString symbol;
    QString stockName;
    QString type; // "buy" or "sell"
    double units = 0;
    double price = 0;
    QDateTime tradeDate;
    QDateTime settlementDate; // the settlement day's start, Nepal time
    QString status; // "pending", "settled", "cancelled"
    double brokerage = 0;
    double sebonFee = 0;
    double dpCharge = 0;
    double capitalGainsTax = 0;
    double totalFees = 0;
    double netAmount = 0;
    double wacc = 0;
    double amount = 0; // units x price
    QString dayKey; // the settlement's Nepal day, "yyyy-MM-dd": the group
    QString dayLabel; // "Mon, Jan 5"
    int daysLeft = 0; // working days to settlement, 0 on the day
    QString countdownText; // "Today", "T+1", "T+2"

    static PendingSettlementRow of(const PendingSettlement &settlement, const QDateTime &now);
    // Every row, each Nepal day's key, label and countdown worked out once.
    static QList<PendingSettlementRow> listOf(const QList<PendingSettlement> &settlements, const QDateTime &now);
    friend bool operator==(const PendingSettlementRow &, const PendingSettlementRow &) = default;
};

// What the rows and day groups show of one Nepal settlement day as of `now`,
// worked out once per day however many settlements fall on it.
class SettlementDays {
public:
    struct Day {
        QDate day;
        QString dayKey; // "yyyy-MM-dd"
        QString dayLabel; // "Mon, Jan 5"
        QDateTime start; // 00:00 Nepal time
        int daysLeft = 0;
        QString countdownText;
    };

    explicit SettlementDays(QDateTime now) : m_now(std::move(now)) { }
    const Day &of(const QDateTime &settlementDate);

private:
    QDateTime m_now;
    QHash<qint64, Day> m_days;
};

// One Nepal settlement day of the pending list.
struct SettlementDayRow {
    Q_GADGET
    Q_PROPERTY(QString dayKey MEMBER dayKey)
    Q_PROPERTY(QString dayLabel MEMBER dayLabel)
    Q_PROPERTY(QDateTime settlementDate MEMBER settlementDate)
    Q_PROPERTY(int daysLeft MEMBER daysLeft)
    Q_PROPERTY(QString countdownText MEMBER countdownText)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(double buyAmount MEMBER buyAmount)
    Q_PROPERTY(double sellAmount MEMBER sellAmount)
public:
    QString dayKey;
    QString dayLabel;
    QDateTime settlementDate;
    int daysLeft = 0;
    QString countdownText;
    int count = 0; // settlements due that day
    double buyAmount = 0; // net of the day's buys
    double sellAmount = 0; // net of the day's sales

    friend bool operator==(const SettlementDayRow &, const SettlementDayRow &) = default;
};

struct PaperSummaryRow {
    Q_GADGET
    Q_PROPERTY(double walletBalance MEMBER walletBalance)
    Q_PROPERTY(double totalInvested MEMBER totalInvested)
    Q_PROPERTY(double currentWorth MEMBER currentWorth)
    Q_PROPERTY(double totalPnL MEMBER totalPnL)
    Q_PROPERTY(double pnLPercentage MEMBER pnLPercentage)
    Q_PROPERTY(double initialCapital MEMBER initialCapital)
    Q_PROPERTY(int holdingsCount MEMBER holdingsCount)
    Q_PROPERTY(double todaysGain MEMBER todaysGain)
    Q_PROPERTY(double pendingBuyAmount MEMBER pendingBuyAmount)
    Q_PROPERTY(int pendingSettlementsCount MEMBER pendingSettlementsCount)
    Q_PROPERTY(double totalCollateral MEMBER totalCollateral)
    Q_PROPERTY(double utilizedCollateral MEMBER utilizedCollateral)
    Q_PROPERTY(double availableCollateral MEMBER availableCollateral)
public:
    double walletBalance = 0;
    double totalInvested = 0;
    double currentWorth = 0;
    double totalPnL = 0;
    double pnLPercentage = 0;
    double initialCapital = 0;
    int holdingsCount = 0;
    double todaysGain = 0;
    double pendingBuyAmount = 0;
    int pendingSettlementsCount = 0;
    double totalCollateral = 0;
    double utilizedCollateral = 0;
    double availableCollateral = 0;

    static PaperSummaryRow of(const PaperTradingSummary &summary);
    friend bool operator==(const PaperSummaryRow &, const PaperSummaryRow &) = default;
};

struct LeaderboardRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(double totalProfit MEMBER totalProfit)
    Q_PROPERTY(double profitPercentage MEMBER profitPercentage)
    Q_PROPERTY(int totalTrades MEMBER totalTrades)
    Q_PROPERTY(double initialCapital MEMBER initialCapital)
    Q_PROPERTY(double currentWorth MEMBER currentWorth)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(bool isCurrentUser MEMBER isCurrentUser)
public:
    QString userId;
    QString displayName; // plain text: draw it with Text.PlainText
    double totalProfit = 0;
    double profitPercentage = 0;
    int totalTrades = 0;
    double initialCapital = 0;
    double currentWorth = 0;
    QDateTime updatedAt;
    int rank = 0; // the place: 1 from the top, a tie shares the best
    bool isCurrentUser = false;

    friend bool operator==(const LeaderboardRow &, const LeaderboardRow &) = default;
};

struct PaperWatchlistRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QDateTime addedAt MEMBER addedAt)
public:
    QString id;
    QString symbol;
    QDateTime addedAt;

    friend bool operator==(const PaperWatchlistRow &, const PaperWatchlistRow &) = default;
};

} // namespace tessaron
