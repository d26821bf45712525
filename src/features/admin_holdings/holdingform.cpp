#include "features/admin_holdings/holdingform.h"

#include "core/time/markettime.h"

#include <QRegularExpression>

namespace tessaron::HoldingForm {

std::optional<Decimal> readDecimal(const QString &text)
{
    QString plain = text.trimmed();
    if (plain.isEmpty())
        return Decimal();
    if (plain.contains(QLatin1Char(','))) {
        static const QRegularExpression grouped(QStringLiteral("^[+-]?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
        if (!grouped.match(plain).hasMatch())
            return std::nullopt;
        plain.remove(QLatin1Char(','));
    }
    return Decimal::fromString(plain);
}

std::optional<qint64> readCount(const QString &text)
{
    const std::optional<Decimal> value = readDecimal(text);
    if (!value || value->rounded(0) != *value)
        return std::nullopt;
    try {
        return value->floorWhole();
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

std::optional<QString> complement(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<Decimal> value = readDecimal(text);
    if (!value)
        return std::nullopt;
    return (Decimal::fromInt(100) - *value).toFixed(2);
}

QString percentText(std::optional<double> value)
{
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
    return MarketTime::toNepal(*instant).date();
}

} // namespace tessaron::HoldingForm
