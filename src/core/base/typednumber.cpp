#include "core/base/typednumber.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tessaron::typednumber {

std::optional<Decimal> read(QStringView text)
{
    QString plain = text.trimmed().toString();
    if (plain.isEmpty())
        return Decimal::fromInt(0);
    if (plain.contains(QLatin1Char(','))) {
        // Groups of three, or the lakh groups of two before the last three.
        static const QRegularExpression grouped(
            QStringLiteral(R"(^[+-]?(\d{1,3}(,\d{3})+|\d{1,2}(,\d{2})+,\d{3})(\.\d*)?$)"));
        if (!grouped.match(plain).hasMatch())
            return std::nullopt;
        plain.remove(QLatin1Char(','));
    }
    // Plain decimal text only: exponents, "inf" and "nan" do not read.
    return Decimal::fromString(plain);
}

std::optional<qint64> readWhole(QStringView text)
{
    const std::optional<Decimal> number = read(text);
    if (!number || number->isNegative() || number->rounded(0) != *number)
        return std::nullopt;
    try {
        return number->floorWhole();
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

QString refusal(QStringView text, bool whole)
{
    return QLatin1Char('"') + text.trimmed().toString()
        + (whole ? QStringLiteral("\" is not a whole number") : QStringLiteral("\" is not a number"));
}

} // namespace tessaron::typednumber
