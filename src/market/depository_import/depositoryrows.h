#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaron {

// What one row of the depository's transaction history did to a holding.
enum class MeroShareTxKind { Ipo, Bonus, Rights, SecondaryBuy, SecondarySell, NonEconomic };

// One current holding as the depository lists it.
struct MeroSharePortfolioRow {
    QString script; // the symbol
    Decimal currentBalance; // units held now

    friend bool operator==(const MeroSharePortfolioRow &, const MeroSharePortfolioRow &) = default;
};

// One row of the depository's transaction history. The kind, type, source
// and import key are derived from the fields on each use.
struct MeroShareTransactionRow {
    QString script;
    QString scriptDesc;
    // The trade's calendar day as a midnight in Nepal time (a row without a
    // readable date carries the moment it was read).
    QDateTime transactionDate;
    Decimal quantity; // never negative
    bool isCredit = false;
    QString historyDesc;

    // By the description alone, the first mark found: "INITIAL PUBLIC
    // OFFERING" or "IPO", "BONUS", "RIGHT", "ON-CR", "ON-DR".
    MeroShareTxKind kind() const;
    bool isEconomic() const { return kind() != MeroShareTxKind::NonEconomic; }
    std::optional<TransactionType> transactionType() const;
    std::optional<TransactionSource> transactionSource() const;
    // "SYMBOL|day|units with two decimals|C or D|trimmed description". The
    // day is the date's UTC day: a Nepal midnight keys as the day before,
    // which is what every key stored so far holds, on any device zone.
    QString fingerprint() const;

    friend bool operator==(const MeroShareTransactionRow &, const MeroShareTransactionRow &) = default;
};

// Midnight of a Nepal calendar day, the form a history row's date takes.
QDateTime nepalMidnight(const QDate &day);

// "2024-03-05": the year unpadded, month and day on two digits.
QString importDayKey(const QDate &day);

} // namespace tessaron
