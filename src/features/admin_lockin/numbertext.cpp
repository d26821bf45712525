#include "features/admin_lockin/numbertext.h"

#include <QRegularExpression>
#include <QString>

#include <stdexcept>

namespace tessaron::numbertext {

std::optional<Decimal> read(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return Decimal::fromInt(0);
    // A first group of one to three digits, then groups of two or three, the
    // last of three: "1,250,000" and "12,50,000" both read.
    static const QRegularExpression shape(QStringLiteral(R"(^-?(\d+|\d{1,3}(,\d{2,3})*,\d{3})(\.\d+)?$)"));
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    QString digits = trimmed;
    digits.remove(QLatin1Char(','));
    return Decimal::fromString(digits);
}

std::optional<qint64> readWhole(QStringView text)
{
    const std::optional<Decimal> number = read(text);
    if (!number || number->isNegative())
        return std::nullopt;
    try {
        const qint64 whole = number->floorWhole();
        if (Decimal::fromInt(whole) != *number)
            return std::nullopt;
        return whole;
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

} // namespace tessaron::numbertext
