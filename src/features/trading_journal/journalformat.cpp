/*
 * Turns exact decimals into the texts the journal shows. A value is rounded first, then its sign
 * is split off so that only bare digits reach the grouping, and the fraction is put back last. The
 * desk forms take an optional and share one placeholder for a missing value.
 */
#include "features/trading_journal/journalformat.h"

#include "core/time/formatnpr.h"

namespace tessaron {

namespace {

const QString None = QStringLiteral("-");

// The absolute value's text with its whole part grouped, and its sign.
QString withGrouping(Decimal value, int decimals, QString (*group)(const QString &))
{
    // For -1234567.891 with two decimals, shown is -1234567.89, whole is "1234567", and the result
    // is "-12,34,567.89". With no decimals there is no point, and the entire text is the whole
    // part.
    const Decimal shown = value.rounded(decimals);
    const bool negative = shown.isNegative();
    const QString text = (negative ? -shown : shown).toFixed(decimals);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    return (negative ? QStringLiteral("-") : QString()) + group(whole) + (point < 0 ? QString() : text.mid(point));
}

} // namespace

namespace JournalFormat {

QString grouped(Decimal value, int decimals)
{
    return withGrouping(value, decimals, groupIndian);
}

QString plain(Decimal value, int decimals)
{
    return value.rounded(decimals).toFixed(decimals);
}

QString deskPrice(std::optional<Decimal> value)
{
    return value ? withGrouping(*value, 2, groupIndian) : None;
}

QString deskWhole(std::optional<Decimal> value)
{
    return value ? withGrouping(*value, 0, groupIndian) : None;
}

QString deskCompact(std::optional<Decimal> value)
{
    if (!value)
        return None;
    const bool negative = value->isNegative();
    const Decimal a = negative ? -*value : *value;
    const QString sign = negative ? QStringLiteral("-") : QString();
    // Only the Cr amount can pass three digits, so it alone is grouped. 12,34,567 falls to the
    // next case and gives "12.35 L".
    if (a >= Decimal::fromInt(10'000'000))
        return sign + withGrouping(a / Decimal::fromInt(10'000'000), 2, groupIndian) + QStringLiteral(" Cr");
    if (a >= Decimal::fromInt(100'000))
        return sign + (a / Decimal::fromInt(100'000)).rounded(2).toFixed(2) + QStringLiteral(" L");
    if (a >= Decimal::fromInt(1'000))
        return sign + (a / Decimal::fromInt(1'000)).rounded(1).toFixed(1) + QStringLiteral(" K");
    // Below 1,000 the decimals appear only when needed: 750 stays "750" and 750.5 becomes
    // "750.50".
    const bool whole = a.rounded(0) == a;
    return sign + a.toFixed(whole ? 0 : 2);
}

QString signedPercent(std::optional<Decimal> value, int decimals)
{
    if (!value)
        return None;
    // The sign follows the rounded value, so 0.004 with two decimals gives "0.00%" without a plus.
    const Decimal shown = value->rounded(decimals);
    const QString sign = shown.isZero() ? QString() : shown.isNegative() ? QStringLiteral("-") : QStringLiteral("+");
    return sign + (shown.isNegative() ? -shown : shown).toFixed(decimals) + u'%';
}

QString deskProfit(Decimal pnl)
{
    const bool negative = pnl.isNegative();
    // The sign stands before "Rs", so the amount is grouped without it.
    return (negative ? QStringLiteral("-Rs ") : QStringLiteral("+Rs "))
        + withGrouping(negative ? -pnl : pnl, 0, groupIndian);
}

} // namespace JournalFormat

QString deskRatioLabel(std::optional<Decimal> ratio)
{
    return ratio ? QStringLiteral("1 : ") + ratio->rounded(1).toFixed(1) : None;
}

} // namespace tessaron
