/*
 * Works out a holding's units, cost and proceeds from its transactions in two ways. firstHolding
 * and applyTransaction move a holding by one transaction and use the average cost at that moment,
 * so the order of the calls matters. rebuild reads the whole ledger and uses one average over all
 * buys and bonuses, so there the order does not matter. The two ways can therefore give different
 * cost and tax figures for the same ledger. sameHolding compares a stored record with a holding
 * figure by figure.
 */
#include "market/models/holdingrules.h"

#include <QMetaType>

namespace tessaron::HoldingRules {

namespace {

Decimal amountOf(const StockTransaction &transaction)
{
    return transaction.units * transaction.price;
}

// A stored figure as an exact decimal; none when it is not a finite number.
std::optional<Decimal> storedFigure(const QVariant &value)
{
    // The stored type decides, not what QVariant could convert: the text "12.5" gives no figure.
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return Decimal::fromInt(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return Decimal::fromDouble(value.toDouble());
    default: return std::nullopt;
    }
}

} // namespace

PortfolioItem emptyHolding(const QString &portfolioId, const QString &symbol)
{
    PortfolioItem holding;
    holding.symbol = symbol;
    holding.name = symbol;
    holding.portfolioId = portfolioId;
    return holding;
}

PortfolioItem firstHolding(const StockTransaction &transaction)
{
    PortfolioItem holding = emptyHolding(transaction.portfolioId, transaction.symbol);
    switch (transaction.type) {
    case TransactionType::Buy:
        holding.currentUnits = transaction.units;
        holding.investment = amountOf(transaction) + transaction.commission;
        // A buy of no units has a cost but no cost per unit.
        holding.wacc = transaction.units > Decimal() ? holding.investment / transaction.units : Decimal();
        return holding;
    case TransactionType::Bonus: holding.currentUnits = transaction.units; return holding;
    // Both start from the zero holding, so a first sale of 10 units leaves -10 held and 10 sold,
    // with a cost basis of 0 unless the sale carries its own.
    case TransactionType::Sell:
    case TransactionType::Dividend:
        // Its units, proceeds, tax or dividend count from the start, as a
        // rebuild of the ledger would count them.
        return applyTransaction(holding, transaction);
    }
    return holding;
}

PortfolioItem applyTransaction(const PortfolioItem &holding, const StockTransaction &transaction)
{
    PortfolioItem moved = holding;
    const Decimal amount = amountOf(transaction);
    switch (transaction.type) {
    case TransactionType::Buy: {
        const Decimal held = holding.currentUnits + transaction.units;
        // 10 units at 100 and 10 more at 120 with a commission of 20 give (1000 + 1200 + 20) / 20
        // = 111. When the units held do not come out above zero the old average stays, which also
        // avoids a division by zero.
        if (held > Decimal())
            moved.wacc = (holding.currentUnits * holding.wacc + amount + transaction.commission) / held;
        moved.currentUnits = held;
        moved.investment = held * moved.wacc;
        break;
    }
    case TransactionType::Sell: {
        // A cost set on the sale itself replaces the average for the gain only; the units left are
        // still valued at holding.wacc.
        const Decimal basis = transaction.customWacc.value_or(holding.wacc);
        const Decimal gain = amount - basis * transaction.units;
        moved.currentUnits = holding.currentUnits - transaction.units;
        moved.soldUnits = holding.soldUnits + transaction.units;
        moved.investment = moved.currentUnits * holding.wacc;
        moved.soldValue = holding.soldValue + amount - transaction.commission;
        // A loss adds no tax and takes none back. Selling 5 units at 130 with a basis of 111 gains
        // 650 - 555 = 95, which at a rate of 0.05 adds 4.75. The commission lowers the sold value
        // but not this gain.
        if (gain > Decimal())
            moved.totalCgt = holding.totalCgt + gain * transaction.cgtRate;
        break;
    }
    case TransactionType::Dividend: moved.dividend = holding.dividend + amount; break;
    case TransactionType::Bonus: {
        // Bonus units cost nothing, so the investment stays and is spread over more units: 1000
        // over 10 units becomes 1000 over 20, and the average falls from 100 to 50.
        const Decimal held = holding.currentUnits + transaction.units;
        moved.currentUnits = held;
        moved.wacc = held > Decimal() ? holding.investment / held : Decimal();
        break;
    }
    }
    return moved;
}

std::optional<PortfolioItem> rebuild(
    const QString &portfolioId, const QString &symbol, const QList<StockTransaction> &transactions)
{
    if (transactions.isEmpty())
        return std::nullopt;
    Decimal boughtUnits;
    Decimal cost;
    Decimal bonusUnits;
    // This pass must finish before the next one, because a sale without its own cost is measured
    // against the average over all buys and bonuses, even those later in the list.
    for (const StockTransaction &transaction : transactions) {
        if (transaction.type == TransactionType::Buy) {
            boughtUnits += transaction.units;
            cost += amountOf(transaction) + transaction.commission;
        } else if (transaction.type == TransactionType::Bonus) {
            bonusUnits += transaction.units;
        }
    }
    const Decimal acquired = boughtUnits + bonusUnits;
    const Decimal wacc = acquired > Decimal() ? cost / acquired : Decimal();

    PortfolioItem holding = emptyHolding(portfolioId, symbol);
    for (const StockTransaction &transaction : transactions) {
        const Decimal amount = amountOf(transaction);
        if (transaction.type == TransactionType::Sell) {
            const Decimal basis = transaction.customWacc.value_or(wacc);
            const Decimal gain = amount - transaction.units * basis;
            holding.soldUnits += transaction.units;
            holding.soldValue += amount - transaction.commission;
            if (gain > Decimal())
                holding.totalCgt += gain * transaction.cgtRate;
        } else if (transaction.type == TransactionType::Dividend) {
            holding.dividend += amount;
        }
    }
    // Sales come off after the average is fixed, so they lower the investment but not the cost per
    // unit.
    holding.currentUnits = acquired - holding.soldUnits;
    holding.wacc = wacc;
    holding.investment = holding.currentUnits * wacc;
    return holding;
}

bool sameHolding(const QVariantMap &stored, const PortfolioItem &holding)
{
    static const Decimal tolerance = *Decimal::fromString(u"0.0001");
    const std::pair<const char *, Decimal> figures[] = {
        {"currentUnits", holding.currentUnits},
        {"soldUnits", holding.soldUnits},
        {"investment", holding.investment},
        {"wacc", holding.wacc},
        {"soldValue", holding.soldValue},
        {"dividend", holding.dividend},
        {"totalCgt", holding.totalCgt},
    };
    for (const auto &[key, figure] : figures) {
        // A missing key gives an invalid variant and so no figure, which makes the record count as
        // different.
        const auto value = storedFigure(stored.value(QString::fromLatin1(key)));
        if (!value)
            return false;
        const Decimal difference = *value - figure;
        // A gap of exactly 0.0001 already counts as a difference, while 0.00009 does not.
        if ((difference.isNegative() ? -difference : difference) >= tolerance)
            return false;
    }
    return true;
}

} // namespace tessaron::HoldingRules
