/*
 * Checks what is typed into the paper-trading forms and works out the figures shown beside them.
 * Each function in paperchecks tests its rules in a fixed order and returns the first failing
 * message, or an empty string when all pass. PaperViewChecks is the QML side: it packs loose
 * arguments into the structs, calls those functions and turns Decimal results back into doubles or
 * text. No form state is kept between calls, so the caller passes everything afresh each time.
 */
#include "features/paper_trading/paperviewchecks.h"

#include "core/base/decimal.h"
#include "kits/desk/deskformat.h"

#include <QRegularExpression>

#include <exception>

namespace tessaron {
namespace paperchecks {

namespace {

// A double with no Decimal form counts as 0. As available units that stops a sale; as a price
// limit it means no band is set.
Decimal decimalOf(double value)
{
    return Decimal::fromDouble(value).value_or(Decimal());
}
// Merges unreadable text with zero, so one `<= 0` test in the callers catches both. Commas aren't
// removed here, unlike in capitalError.
Decimal typedOrZero(const QString &text)
{
    return readTyped(text).value_or(Decimal());
}

} // namespace

std::optional<Decimal> readTyped(const QString &text)
{
    QString plain = text.trimmed();
    // Keeps a number readable while its decimals are still being typed: "5." reads as 5. Just one
    // point is cut.
    if (plain.endsWith(u'.'))
        plain.chop(1);
    // Also catches a lone ".", which is empty once its point is cut.
    if (plain.isEmpty())
        return std::nullopt;
    return Decimal::fromString(plain);
}

QString capitalError(const QString &text)
{
    QString plain = text;
    // Commas go wherever they stand, so "10,00,000" is read as 1000000.
    plain.remove(u',');
    const auto amount = readTyped(plain);
    if (!amount)
        return QStringLiteral("Enter a valid amount");
    if (*amount < Decimal::fromInt(10000))
        return QStringLiteral("Minimum capital is Rs 10,000");
    if (*amount > Decimal::fromInt(1000000))
        return QStringLiteral("Maximum capital is Rs 10,00,000");
    return QString();
}

QString terminalError(const TerminalOrder &order)
{
    if (!order.hasStock)
        return QStringLiteral("Please select a stock first");
    if (!order.marketOpen)
        return QStringLiteral("Market is closed. Trading is only available during market hours.");
    if (typedOrZero(order.quantityText) <= Decimal())
        return QStringLiteral("Please enter a valid quantity");
    // A market order is done here; its price text and the band are never looked at.
    if (!order.isLimit)
        return QString();
    const Decimal price = typedOrZero(order.priceText);
    if (price <= Decimal())
        return QStringLiteral("Please enter a valid price");
    const Decimal low = decimalOf(order.lowPrice);
    const Decimal high = decimalOf(order.highPrice);
    // The band counts only when both limits are above 0, as 0 is the struct's default for a limit
    // not filled in. With 450 and 550, both ends pass and 550.1 fails; with 0 and 550, 550.1
    // passes.
    if (low > Decimal() && high > Decimal() && (price < low || price > high))
        return QStringLiteral("Price must be between ") + DeskFormat::amount(low) + QStringLiteral(" - ")
            + DeskFormat::amount(high);
    return QString();
}

// Keep this text within Latin-1, since sheetError converts it with fromLatin1.
const char *const sellableUnreadText = "Sellable units could not be read. Retry to check them before selling.";

QString sheetError(const SheetOrder &order)
{
    const Decimal quantity = typedOrZero(order.quantityText);
    if (quantity <= Decimal())
        return QStringLiteral("Enter a valid quantity");
    if (!order.isBuy) {
        if (!order.hasSelection)
            return QStringLiteral("Select a holding");
        // Neither 0 units nor the units held: the sale waits for the number.
        if (order.sellableUnread)
            return QString::fromLatin1(sellableUnreadText);
        const Decimal available = decimalOf(order.availableUnits);
        // Selling exactly what is available passes: with 10 units, 10 goes through and 11 is
        // refused.
        if (quantity > available)
            return QStringLiteral("Insufficient sellable units. Available: ") + available.toFixed(0)
                + QStringLiteral(" (some units may be in pending settlement)");
        return QString();
    }
    if (!order.hasSelection)
        return QStringLiteral("Select a stock");
    // The amount is taken as given, not worked out from the quantity, so the caller must keep the
    // two in step. An amount equal to the balance passes.
    const Decimal required = decimalOf(order.requiredAmount);
    if (required > decimalOf(order.balance))
        return QStringLiteral("Insufficient balance. Required: ") + DeskFormat::amount(required)
            + QStringLiteral(" (including fees)");
    return QString();
}

} // namespace paperchecks

double PaperViewChecks::typedNumber(const QString &text) const
{
    return paperchecks::readTyped(text).value_or(Decimal()).toDouble();
}

QString PaperViewChecks::decimalInput(const QString &text) const
{
    // Every part is optional, so the match always succeeds: "abc" and "-5" give "", and "." stays.
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
    return leading.match(text).captured(0);
}

QString PaperViewChecks::capitalError(const QString &text) const
{
    return paperchecks::capitalError(text);
}

double PaperViewChecks::capitalAmount(const QString &text) const
{
    // Strips commas just as capitalError does, so both read the same number. The limits aren't
    // applied here: "5,000" gives 5000, and unreadable text gives 0.
    QString plain = text;
    plain.remove(u',');
    return paperchecks::readTyped(plain).value_or(Decimal()).toDouble();
}

QString PaperViewChecks::terminalError(bool hasStock, bool marketOpen, const QString &quantityText, bool isLimit,
    const QString &priceText, double lowPrice, double highPrice) const
{
    // The values fill the struct by position, so their order must follow its members. Swapping two
    // neighbours of the same type, such as the prices, would still compile.
    return paperchecks::terminalError({hasStock, marketOpen, quantityText, isLimit, priceText, lowPrice, highPrice});
}

QString PaperViewChecks::sheetError(bool isBuy, const QString &quantityText, bool hasSelection, double availableUnits,
    double requiredAmount, double balance, bool sellableUnread) const
{
    return paperchecks::sheetError(
        {isBuy, quantityText, hasSelection, availableUnits, requiredAmount, balance, sellableUnread});
}

QString PaperViewChecks::brokerageRate(double brokerage, double amount) const
{
    const Decimal total = Decimal::fromDouble(amount).value_or(Decimal());
    // Keeps the division below from a zero divisor. A brokerage of 36 on 10000 gives 36 / 10000 x
    // 100, shown as "0.36".
    if (total <= Decimal())
        return QStringLiteral("0.00");
    return (Decimal::fromDouble(brokerage).value_or(Decimal()) / total * Decimal::fromInt(100)).toFixed(2);
}

QString PaperViewChecks::percentText(double part, double whole, int decimals, bool absolute) const
{
    // Out-of-range places are clamped, not refused: -1 becomes 0 and 20 becomes 12.
    const int places = qBound(0, decimals, 12);
    const Decimal base = Decimal::fromDouble(whole).value_or(Decimal());
    Decimal share = Decimal::fromDouble(part).value_or(Decimal());
    // Dropping the sign of the part is enough, because a whole that isn't positive returns before
    // the division.
    if (absolute && share.isNegative())
        share = -share;
    if (base <= Decimal())
        return Decimal().toFixed(places);
    try {
        // With 2 places, -25 of 200 gives "-12.50", or "12.50" when `absolute` is set.
        return (share / base * Decimal::fromInt(100)).toFixed(places);
    } catch (const std::exception &) {
        return QString(); // beyond the exact range
    }
}

double PaperViewChecks::times(double a, double b) const
{
    try {
        return (Decimal::fromDouble(a).value_or(Decimal()) * Decimal::fromDouble(b).value_or(Decimal())).toDouble();
    } catch (const std::exception &) {
        return a * b; // beyond the exact range only a size is left to show
    }
}

double PaperViewChecks::minus(double a, double b) const
{
    // The result may be negative: 100 less 150 gives -50, not 0.
    return (Decimal::fromDouble(a).value_or(Decimal()) - Decimal::fromDouble(b).value_or(Decimal())).toDouble();
}

} // namespace tessaron

#include "moc_paperviewchecks.cpp"
