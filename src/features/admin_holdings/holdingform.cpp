/*
 * Converts holding percentages and dates between stored values and the texts shown or typed,
 * keeping no state and reporting unreadable input as an empty result or a placeholder.
 */
#include "features/admin_holdings/holdingform.h"

#include "core/base/typednumber.h"
#include "core/time/markettime.h"

namespace tessaron::HoldingForm {

std::optional<QString> complement(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<Decimal> value = typednumber::read(text);
    if (!value)
        return std::nullopt;
    return (Decimal::fromInt(100) - *value).toFixed(2);
}

QString percentText(std::optional<double> value)
{
    // A double that yields no Decimal is treated like a missing value; rowPercent does the same
    // and shows "-".
    const std::optional<Decimal> exact = value ? Decimal::fromDouble(*value) : std::nullopt;
    if (!exact)
        return {};
    const QString text = exact->toString();
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

QString rowPercent(std::optional<double> value)
{
    const std::optional<Decimal> exact = value ? Decimal::fromDouble(*value) : std::nullopt;
    return exact ? exact->toFixed(1) : QStringLiteral("-");
}

std::optional<QDate> parseDate(const QString &text)
{
    const QString plain = text.trimmed();
    if (plain.isEmpty())
        return std::nullopt;
    // A bare day is that day; QDate would also take the day of a date-time.
    if (plain.size() == 10) {
        const QDate day = QDate::fromString(plain, Qt::ISODate);
        return day.isValid() ? std::optional(day) : std::nullopt;
    }
    const std::optional<QDateTime> instant = MarketTime::parse(plain);
    if (!instant || !instant->isValid())
        return std::nullopt;
    // The day is taken after the shift to Nepal time, because it can differ from the day written:
    // "2024-01-01T20:00:00Z" is 01:45 on 2024-01-02 there.
    return MarketTime::toNepal(*instant).date();
}

} // namespace tessaron::HoldingForm
