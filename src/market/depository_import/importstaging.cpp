/*
 * Judges staged import rows and turns them into ledger entries. The preview methods select from
 * the staged list, reconcile compares signed sums of those rows with the depository's balances,
 * and importedTransaction builds the record to store from one reviewed row. ImportKeys joins one
 * import to the next: reason writes the key into the stored text and storedKeys reads it back, so
 * the two must agree on the format. Nothing here keeps state between calls.
 */
#include "market/depository_import/importstaging.h"

#include "market/models/commissionutils.h"
#include "market/portfolio/portfoliov3repository.h"

#include <QHash>

#include <algorithm>

namespace tessaron {

namespace {

// Whole numbers without decimals, anything else with exactly two.
QString unitsText(const Decimal &value)
{
    // 12.00 gives "12" and 12.5 gives "12.50"; 12.004 is not whole, so it shows as "12.00".
    return value == value.rounded(0) ? value.toFixed(0) : value.toFixed(2);
}

Decimal reconcileTolerance()
{
    // Built from text because 0.01 has no exact binary form. The optional is dereferenced
    // unchecked as the literal is a valid number.
    return *Decimal::fromString(u"0.01");
}

} // namespace

QString ImportConflict::message() const
{
    switch (kind) {
    case ConflictKind::UnitsWillNotMatch:
        return QStringLiteral("After importing, ") + symbol + QStringLiteral(" would show ")
            + unitsText(existingUnits + incomingUnits) + QStringLiteral(" units but MeroShare says ")
            + unitsText(meroShareUnits) + QStringLiteral(".");
    // Leaves the switch for the text below. With 10 units stored and 5 incoming it says 5 more on
    // top of 10, giving 15.
    case ConflictKind::ManualEntriesExist: break;
    }
    return QStringLiteral("You already added ") + symbol + QStringLiteral(" by hand. Importing will add ")
        + unitsText(incomingUnits) + QStringLiteral(" more units on top of your ") + unitsText(existingUnits)
        + QStringLiteral(", giving ") + unitsText(existingUnits + incomingUnits) + QStringLiteral(".");
}

bool ReconciliationEntry::matches() const
{
    const Decimal difference = historyUnits - meroShareUnits;
    // The comparison is strict: 10 against 10.005 matches, 10 against 10.01 does not.
    return (difference.isNegative() ? -difference : difference) < reconcileTolerance();
}

QList<StagedTransaction> ImportPreview::newTransactions() const
{
    QList<StagedTransaction> rows;
    for (const StagedTransaction &row : staged)
        if (!row.alreadyImported)
            rows.append(row);
    return rows;
}

QList<StagedTransaction> ImportPreview::needsPrice() const
{
    QList<StagedTransaction> rows;
    // Tests the confidence and not the price, since a bonus has a price of 0 and still needs none.
    for (const StagedTransaction &row : staged)
        if (!row.alreadyImported && row.confidence == PriceConfidence::Missing)
            rows.append(row);
    return rows;
}

QList<ReconciliationEntry> ImportPreview::mismatches() const
{
    QList<ReconciliationEntry> entries;
    for (const ReconciliationEntry &entry : reconciliation)
        if (!entry.matches())
            entries.append(entry);
    return entries;
}

int ImportPreview::symbolCount() const
{
    QSet<QString> symbols;
    for (const StagedTransaction &row : staged)
        if (!row.alreadyImported)
            symbols.insert(row.symbol);
    return int(symbols.size());
}

int ImportPreview::duplicateCount() const
{
    return int(std::count_if(
        staged.cbegin(), staged.cend(), [](const StagedTransaction &row) { return row.alreadyImported; }));
}

// Sums the history per symbol, sets the balances beside it and keeps what is not zero on both
// sides. A symbol found on one side only stays in with 0 for the other, so it shows up as a
// mismatch.
QList<ReconciliationEntry> ImportReconciler::reconcile(
    const QList<MeroSharePortfolioRow> &holdings, const QList<StagedTransaction> &staged)
{
    QHash<QString, ReconciliationEntry> bySymbol;
    // Rows imported before count as well: the balance reflects the whole history, not just the new
    // part.
    for (const StagedTransaction &row : staged) {
        ReconciliationEntry &entry = bySymbol[row.symbol];
        entry.symbol = row.symbol;
        entry.historyUnits += signedUnits(row.type, row.units);
    }
    for (const MeroSharePortfolioRow &holding : holdings) {
        ReconciliationEntry &entry = bySymbol[holding.script];
        entry.symbol = holding.script;
        entry.meroShareUnits = holding.currentBalance;
    }
    QList<ReconciliationEntry> entries;
    // A symbol bought and sold in full, such as 10 in and 10 out with no holding left, drops out
    // here.
    for (const ReconciliationEntry &entry : std::as_const(bySymbol))
        if (!entry.historyUnits.isZero() || !entry.meroShareUnits.isZero())
            entries.append(entry);
    // QHash has no fixed order, so without the sort the list could change between runs. Symbols
    // are unique here, which leaves no ties.
    std::sort(entries.begin(), entries.end(),
        [](const ReconciliationEntry &a, const ReconciliationEntry &b) { return a.symbol < b.symbol; });
    return entries;
}

// Expects units that are not negative; a negative sale would count as a gain.
Decimal signedUnits(TransactionType type, const Decimal &units)
{
    switch (type) {
    case TransactionType::Buy:
    case TransactionType::Bonus: return units;
    case TransactionType::Sell: return -units;
    case TransactionType::Dividend: break;
    }
    return {};
}

// The text must stay readable for extractFingerprint, or storedKeys would miss the row and a later
// import could not recognise it.
QString ImportKeys::reason(const char *origin, const QString &key)
{
    return QLatin1String(origin) + QLatin1Char(' ') + QLatin1String(Marker) + key;
}

QSet<QString> ImportKeys::storedKeys(const QList<StockTransaction> &stored)
{
    QSet<QString> keys;
    for (const StockTransaction &transaction : stored)
        if (const auto key = PortfolioV3Repository::extractFingerprint(transaction.reason))
            keys.insert(*key);
    return keys;
}

// The key holds neither units nor date, so a symbol gives the same key whatever its balance.
QString ImportKeys::holdingKey(const QString &symbol)
{
    return QStringLiteral("holdings:") + symbol;
}

Decimal importCommission(const StagedTransaction &row)
{
    // Bonus is checked as source and as type because either alone rules out a charge. A price of 0
    // or less gives no amount to charge on.
    if (row.source == TransactionSource::Ipo || row.source == TransactionSource::Bonus
        || row.type == TransactionType::Bonus || row.price <= Decimal())
        return {};
    // A sale pays brokerage, the SEBON fee and the DP charge like a buy; its
    // tax is the ledger's, by the rate below.
    return CommissionUtils::calculateBuyCommission(row.units * row.price).total;
}

// Measures the holding time from the first buy or bonus of the symbol; units sold are not matched
// to single lots. Purchases absent from `all` have no influence, so the caller's choice of list
// can change the rate.
Decimal importCgtRate(const StagedTransaction &row, const QList<StagedTransaction> &all)
{
    const Decimal shortTerm = StockTransaction::defaultCgtRate();
    if (row.type != TransactionType::Sell)
        return shortTerm;
    std::optional<QDateTime> earliest;
    for (const StagedTransaction &other : all) {
        if (other.symbol != row.symbol || (other.type != TransactionType::Buy && other.type != TransactionType::Bonus)
            || other.date > row.date)
            continue;
        if (!earliest || other.date < *earliest)
            earliest = other.date;
    }
    if (!earliest)
        return shortTerm;
    // Division drops the part of a day: 365 days and 23 hours count as 365 and stay short term,
    // 366 full days are long term.
    const qint64 days = earliest->msecsTo(row.date) / (86'400LL * 1000);
    return days > 365 ? CommissionUtils::capitalGainsTaxRate(false, true) : shortTerm;
}

StockTransaction importedTransaction(
    const StagedTransaction &row, const QString &portfolioId, const char *origin, const QList<StagedTransaction> &all)
{
    StockTransaction transaction;
    transaction.symbol = row.symbol;
    transaction.portfolioId = portfolioId;
    transaction.type = row.type;
    transaction.units = row.units;
    transaction.price = row.price;
    transaction.date = row.date;
    transaction.commission = importCommission(row);
    // The key travels inside the reason; it is what marks this row as imported the next time.
    transaction.reason = ImportKeys::reason(origin, row.key);
    transaction.source = row.type == TransactionType::Sell ? std::nullopt : row.source;
    transaction.cgtRate = importCgtRate(row, all);
    return transaction;
}

} // namespace tessaron
