/*
 * Turns the figures, dates and enums of a transaction into the texts its screens show. The
 * functions keep no state, so they can be called in any order. Plain numbers are built here from
 * the exact decimal text, money is handed to FigureFormat, and both date styles go through one
 * helper that fixes the time zone and language. deleteMessage joins these pieces into the
 * confirmation question.
 */
#include "features/portfolio_transactions/transactionformat.h"

#include "core/time/figureformat.h"
#include "core/time/formatnpr.h"
#include "core/time/markettime.h"

#include <QDateTime>
#include <QLocale>

namespace tessaron::TransactionFormat {

QString number(Decimal value)
{
    // Grouped on the exact fixed text, so no double rounds the cents.
    return groupFixedText(value.toFixed(2));
}

QString money(Decimal value)
{
    return FigureFormat::amount(value);
}

QString units(Decimal value)
{
    // Whole values come without a point, so 10 gains ".0" and 12.5 stays as it is.
    const QString text = value.toString();
    return text.contains(u'.') ? text : text + QStringLiteral(".0");
}

static QString nepalDate(const QDateTime &date, const QString &pattern)
{
    // The move to Nepal time comes before formatting, as it can change the day: 20:00 UTC on March
    // 4 is 01:45 on March 5 in Nepal. The fixed locale keeps month names English whatever the
    // system language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(MarketTime::toNepal(date), pattern);
}

QString shortDate(const QDateTime &date)
{
    return nepalDate(date, QStringLiteral("MMM dd, yyyy"));
}
QString longDate(const QDateTime &date)
{
    return nepalDate(date, QStringLiteral("MMMM dd, yyyy"));
}

QString typeName(TransactionType type)
{
    switch (type) {
    case TransactionType::Buy: return QStringLiteral("Buy");
    case TransactionType::Sell: return QStringLiteral("Sell");
    case TransactionType::Dividend: return QStringLiteral("Dividend");
    case TransactionType::Bonus: return QStringLiteral("Bonus");
    }
    return {};
}

QString sourceLabel(TransactionSource source)
{
    // Only SecondaryBuy reads differently here; the other sources share the tag's text.
    return source == TransactionSource::SecondaryBuy ? QStringLiteral("Secondary Buy") : sourceTag(source);
}

QString sourceTag(TransactionSource source)
{
    switch (source) {
    case TransactionSource::SecondaryBuy: return QStringLiteral("Secondary");
    case TransactionSource::Ipo: return QStringLiteral("IPO");
    case TransactionSource::Fpo: return QStringLiteral("FPO");
    case TransactionSource::Rights: return QStringLiteral("Rights");
    case TransactionSource::Bonus: return QStringLiteral("Bonus");
    case TransactionSource::Auction: return QStringLiteral("Auction");
    }
    return {};
}

QString deleteMessage(const StockTransaction &transaction)
{
    // Whole units are cut, not rounded: 12.9 units read as 12.
    const auto wholeUnits = [&] {
        // 12.9 becomes "12.900000000000" and is cut at the point to "12".
        const QString text = transaction.units.toFixed(12);
        return text.left(text.indexOf(u'.'));
    };
    QString detail;
    switch (transaction.type) {
    case TransactionType::Dividend:
        // A dividend's price is per share, so 100 units at 5 read "Rs 500.00".
        detail = QStringLiteral("Rs ") + number(transaction.units * transaction.price);
        break;
    case TransactionType::Bonus: detail = wholeUnits() + QStringLiteral(" bonus units"); break;
    case TransactionType::Buy:
    case TransactionType::Sell:
        detail = wholeUnits() + QStringLiteral(" units @ Rs ") + number(transaction.price);
        break;
    }
    return QStringLiteral("Delete ") + typeName(transaction.type) + QStringLiteral(" transaction from ")
        + shortDate(transaction.date) + QStringLiteral("?\n\n") + detail
        + QStringLiteral("\n\nYour portfolio will be recalculated. This action cannot be undone.");
}

} // namespace tessaron::TransactionFormat
