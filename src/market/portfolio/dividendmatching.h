#pragma once

#include "core/base/decimal.h"
#include "market/models/dividendentry.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct Holding;
struct StockTransaction;

// A declared dividend matched to a holding, worked out on the units held now
// and the Rs 100 par value.
struct DividendEstimate {
    static Decimal withholdingRate(); // 0.05, kept at source

    QString symbol;
    Decimal units;
    DividendEntry entry;

    // The Nepali-calendar year when known, else the AD one.
    QString fiscalYear() const;
    // A date alone is Nepal midnight; none when absent or unreadable.
    std::optional<QDateTime> bookClosure() const;
    Decimal grossCash() const;
    Decimal taxWithheld() const;
    Decimal netCash() const;
    qint64 bonusUnits() const; // whole units, rounded down
    // No book closure counts as past.
    bool isPast(const QDateTime &now) const;
};

struct DividendSummary {
    QList<DividendEstimate> estimates; // newest book closure first
    Decimal recordedCash; // dividend transactions already entered

    Decimal totalCash() const;
    Decimal totalTax() const;
    Decimal totalNetCash() const;
    qint64 totalBonusUnits() const;
    bool hasEarnings() const;
    // Estimated cash before tax not yet entered, never below 0.
    Decimal unrecorded() const;
};

namespace DividendMatcher {

// The declarations of each open holding whose book closure is not before its
// first buy.
DividendSummary match(
    const QHash<QString, QList<DividendEntry>> &entriesBySymbol, const QList<Holding> &holdings, Decimal recordedCash);
// Units x price of every dividend transaction, whatever its symbol.
Decimal recordedDividendCash(const QList<StockTransaction> &transactions);

} // namespace DividendMatcher
} // namespace tessaron
