/*
 * Turns exact decimals, dates and day counts into display text. The money and unit forms all go
 * through amount, which takes the sign off, rounds, groups the whole digits and puts the sign
 * back. The functions hold no changing state, so they can be called in any order.
 */
#include "market/portfolio/pv3format.h"

#include "core/time/formatnpr.h"
#include "core/time/markettime.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace tessaron {

namespace Pv3Format {

QString amount(Decimal value, int decimals)
{
    const bool negative = value.isNegative();
    const QString fixed = (negative ? -value : value).toFixed(decimals);
    // Only the digits before the point are grouped; with no point in the text, the whole of it is.
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString text = groupIndian(point < 0 ? fixed : fixed.left(point));
    if (point >= 0)
        text += fixed.mid(point);
    return negative ? QLatin1Char('-') + text : text;
}

QString units(Decimal value)
{
    // The test is on the exact value: 10 gives "10", but 2.001 gives "2.00".
    return amount(value, value == value.rounded(0) ? 0 : 2);
}

QString unitCount(Decimal value)
{
    return units(value) + (value == Decimal::fromInt(1) ? QStringLiteral(" unit") : QStringLiteral(" units"));
}

QString rupees(Decimal value, int decimals)
{
    return QStringLiteral("Rs ") + amount(value, decimals);
}

QString signedRupees(Decimal value)
{
    // The minus is taken off first, or amount would write a second one. Zero gets "+ Rs 0".
    const bool negative = value.isNegative();
    return (negative ? QStringLiteral("- Rs ") : QStringLiteral("+ Rs ")) + amount(negative ? -value : value, 0);
}

QString percent(Decimal value, int decimals)
{
    // The sign is the value's own, so a small loss keeps its minus at 0.00.
    const bool negative = value.isNegative();
    return (negative ? QStringLiteral("-") : QStringLiteral("+")) + (negative ? -value : value).toFixed(decimals)
        + QLatin1Char('%');
}

QString date(QDate day)
{
    static constexpr std::array<const char *, 12> Months {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // An invalid date has month 0, which would index outside the table.
    if (!day.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(day.day())
        .arg(QLatin1String(Months.at(size_t(day.month() - 1))))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
}

QString date(const QDateTime &instant)
{
    return date(MarketTime::toNepal(instant).date());
}

QString relativeDays(qint64 days)
{
    if (days < 30)
        return QString::number(days) + QStringLiteral(" days");
    if (days < 365)
        return QString::number(days / 30) + QStringLiteral(" months");
    // Below two years one decimal is kept: 400 days give "1.1 years", 729 give "2.0 years". From
    // 730 on, whole years are cut, not rounded.
    if (days < 730)
        return (Decimal::fromInt(days) / Decimal::fromInt(365)).toFixed(1) + QStringLiteral(" years");
    return QString::number(days / 365) + QStringLiteral(" years");
}

QString titleCase(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    QStringList words = trimmed.split(blanks);
    for (QString &word : words) {
        if (word.isEmpty() || (word.size() > 1 && word == word.toUpper()))
            continue;
        word[0] = word.at(0).toUpper();
    }
    // Runs of blanks come out as a single space.
    return words.join(QLatin1Char(' '));
}

} // namespace Pv3Format
} // namespace tessaron
