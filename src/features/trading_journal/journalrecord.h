#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// A plan's status; the order is the one statuses are picked by position in.
enum class JournalStatus { Draft, Active, Completed, StoppedOut };

QString storedText(JournalStatus status); // "draft", "stoppedOut"
QString displayLabel(JournalStatus status); // "Draft", "Stopped Out"
std::optional<JournalStatus> journalStatusFromText(const QString &text);

// The journal's date rule: a store timestamp as that instant, a text as
// ISO-8601, anything else (missing, null, a number, unreadable text) `now`.
QDateTime readJournalDate(const QVariant &value, const QDateTime &now);

// One planned or made buy. Amounts are exact; documents hold doubles, read
// through their shortest text.
struct BuyingEntry {
    Decimal units;
    Decimal price;
    Decimal amountInvested;
    Decimal buyFee; // the charges of units x price, fixed by the editor at save
    QString note;
    bool alert = false;
    QString alertKey; // stable identity of the entry's alert level
    QString alertDirection; // "above", "below" or empty until fixed at save

    // units x price + buyFee.
    Decimal totalCost() const;

    static BuyingEntry fromJson(const QVariantMap &json);
    QVariantMap toJson() const;
    QString toString() const;
    friend bool operator==(const BuyingEntry &, const BuyingEntry &) = default;
};

struct SellingTarget {
    Decimal units;
    Decimal price;
    QString note;
    bool alert = false;
    QString alertKey;

    static SellingTarget fromJson(const QVariantMap &json);
    QVariantMap toJson() const;
    QString toString() const;
    friend bool operator==(const SellingTarget &, const SellingTarget &) = default;
};

// One user's plan for one trade in one stock; its JSON form is the body of
// its stored document. Reads throw JsonReadError naming the record and key.
struct TradingJournalModel {
    QString id;
    QString stockSymbol;
    QString stockName;
    QString title;
    QList<BuyingEntry> buyingEntries;
    Decimal buyingPlanUnits; // used by the totals only without entries
    Decimal buyingPlanPrice;
    std::optional<Decimal> nextBuyUnits; // carried unchanged
    std::optional<Decimal> nextBuyPrice;
    QString strategy;
    QList<SellingTarget> sellingTargets;
    Decimal stopLoss; // 0: none
    Decimal trailingStopLoss; // the gap kept below the peak; 0: none
    bool stopLossAlert = false;
    bool trailingStopLossAlert = false;
    bool alertsPending = false; // the server's alerts are known not to match
    QString reasonForTrade;
    JournalStatus status = JournalStatus::Active;
    QDateTime createdAt;
    QDateTime updatedAt;

    // A new plan for the editor: a random id, both dates one reading of `now`.
    static TradingJournalModel create(QString stockSymbol, QString stockName, QString title,
        QList<BuyingEntry> buyingEntries, QList<SellingTarget> sellingTargets, Decimal stopLoss,
        Decimal trailingStopLoss, bool stopLossAlert, bool trailingStopLossAlert, JournalStatus status,
        const QDateTime &now);

    static TradingJournalModel fromJson(const QVariantMap &json, const QDateTime &now);
    // All twenty keys, absent values as null, dates as ISO-8601 text.
    QVariantMap toJson() const;
    QString toString() const;
    friend bool operator==(const TradingJournalModel &, const TradingJournalModel &) = default;

    // The figures every journal view shows.
    Decimal totalBuyUnits() const;
    Decimal totalBuyValue() const;
    Decimal totalBuyFees() const;
    Decimal totalCapital() const;
    Decimal weightedAverageCost() const;
    bool hasAlerts() const;
};

namespace JournalCalculations {

// The buy charges of units x price; 0 when that amount is not above 0.
Decimal buyFee(Decimal units, Decimal price);
// The most whole shares whose cost plus buy charges fits the amount (equal
// to counting down from amount / price); 0 without an amount or a price.
qint64 suggestedQuantity(Decimal amount, Decimal price);

} // namespace JournalCalculations

// Reads a typed number field: trimmed, 0 when empty or unreadable.
Decimal journalNumber(const QString &text);

} // namespace tessaron
