#pragma once

#include "core/base/decimal.h"
#include "market/depository_import/depositoryrows.h"
#include "market/models/portfoliorecords.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace tessaron {

// How far a staged row's price stands for what was really paid.
enum class PriceConfidence {
    Actual, // a close of the trade day, a typed price, a cost whose buys all had prices
    Standard, // the issue price, a bonus's 0, a holdings file's market price, a partly priced cost
    Missing, // no usable price; the price is 0
};

// One row an import proposes to write, shown for review first.
struct StagedTransaction {
    QString symbol; // upper case
    QString name; // the symbol when no name is known
    QDateTime date;
    Decimal units; // never negative; the direction is the type
    TransactionType type = TransactionType::Buy;
    std::optional<TransactionSource> source; // none for sells
    QString key; // the import key
    Decimal price; // per unit; 0 when unknown
    PriceConfidence confidence = PriceConfidence::Missing;
    bool priceUnread = false; // the symbol's closes could not be read: no close is not known
    bool alreadyImported = false;

    friend bool operator==(const StagedTransaction &, const StagedTransaction &) = default;
};

enum class ConflictKind { ManualEntriesExist, UnitsWillNotMatch };

// A warning about one symbol the user sees before anything is written.
struct ImportConflict {
    QString symbol;
    ConflictKind kind = ConflictKind::ManualEntriesExist;
    Decimal existingUnits; // signed units of every stored transaction of the symbol
    Decimal incomingUnits; // signed units of the staged rows not yet imported
    Decimal meroShareUnits; // the depository's balance; 0 for files

    QString message() const;

    friend bool operator==(const ImportConflict &, const ImportConflict &) = default;
};

// Does the depository's history explain its current balance of a symbol?
struct ReconciliationEntry {
    QString symbol;
    Decimal historyUnits;
    Decimal meroShareUnits;

    // The two differ by less than 0.01.
    bool matches() const;

    friend bool operator==(const ReconciliationEntry &, const ReconciliationEntry &) = default;
};

// What a depository sync would bring, for review before writing.
struct ImportPreview {
    QString accountName;
    QString demat;
    QList<StagedTransaction> staged; // date order (full history) or symbol order (holdings)
    QList<ReconciliationEntry> reconciliation; // symbol order
    QList<ImportConflict> conflicts; // symbol order
    QList<MeroShareTransactionRow> skipped; // rows that move nothing, in reply order

    QList<StagedTransaction> newTransactions() const;
    QList<StagedTransaction> needsPrice() const;
    QList<ReconciliationEntry> mismatches() const;
    bool isClean() const { return mismatches().isEmpty(); }
    int symbolCount() const;
    int duplicateCount() const;
    bool needsConfirmation() const { return !conflicts.isEmpty(); }
};

namespace ImportReconciler {
// One entry per symbol of either side whose history units or balance is not
// 0, by symbol; a later holding of a symbol replaces an earlier one.
QList<ReconciliationEntry> reconcile(
    const QList<MeroSharePortfolioRow> &holdings, const QList<StagedTransaction> &staged);
} // namespace ImportReconciler

// Units as they add up per symbol: buys and bonuses plus, sells minus,
// dividends nothing.
Decimal signedUnits(TransactionType type, const Decimal &units);

// The import keys an imported transaction carries in its reason: the origin
// label, a blank, "#ms:" and the key.
namespace ImportKeys {
inline constexpr char Marker[] = "#ms:";
inline constexpr char MeroShareOrigin[] = "MeroShare";
inline constexpr char MeroShareFileOrigin[] = "MeroShare file";
inline constexpr char TmsFileOrigin[] = "TMS file";

QString reason(const char *origin, const QString &key);
// The keys of every stored transaction that has one (read as the store reads
// them: after the first marker, trimmed; without it, an entry made by hand).
QSet<QString> storedKeys(const QList<StockTransaction> &stored);
// "holdings:" and the symbol: a depository holding brought in without history.
QString holdingKey(const QString &symbol);
} // namespace ImportKeys

// The ledger entry of a reviewed row, as both importers write it: the buy
// charges on the amount (a sale pays the same three), none for IPO and bonus
// rows or without a price; the short or long term tax rate by the earliest
// buy or bonus of the symbol among `all` dated on or before the sale.
StockTransaction importedTransaction(
    const StagedTransaction &row, const QString &portfolioId, const char *origin, const QList<StagedTransaction> &all);
Decimal importCommission(const StagedTransaction &row);
Decimal importCgtRate(const StagedTransaction &row, const QList<StagedTransaction> &all);

} // namespace tessaron
