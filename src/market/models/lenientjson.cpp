/*
 * Turns loosely typed reply values into texts, integers and doubles, with a fallback in place of
 * an error. The readers come in two forms: the QJsonValue form holds the full rule, and the
 * JsonScalar form answers the common kinds directly and passes the rest on through toJsonValue. A
 * shortcut has to give what the full rule gives, so a change to one form needs a matching change
 * in the other.
 */
#include "market/models/lenientjson.h"

#include "market/utils/jsonreaders.h"
#include "market/utils/plainnumber.h"

#include <cmath>

namespace tessaron::lenientjson {

QString text(const QJsonValue &value)
{
    // Plain texts (the common case) skip the general reader's trimming copy.
    if (value.isString())
        return value.toString();
    return asString(value);
}

std::optional<QString> optionalText(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return text(value);
}

namespace {

// A JSON number as a whole number: exact when it is one, else truncated.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    const double real = value.toDouble();
    // 2^63 bounds: outside them the conversion would be undefined.
    if (!std::isfinite(real) || real >= 9223372036854775808.0 || real < -9223372036854775808.0)
        return std::nullopt;
    // toInteger returns a stored integer exactly where the double cannot hold it: 9007199254740993
    // becomes 9007199254740992 as a double.
    if (real == std::trunc(real))
        return value.toInteger(static_cast<qint64>(real));
    return static_cast<qint64>(std::trunc(real));
}

} // namespace

qint64 integer(const QJsonValue &value, qint64 fallback)
{
    // Numbers (the common case) skip the general reader's variant round trip.
    if (value.isDouble())
        return wholeNumber(value).value_or(fallback);
    return asInt(value).value_or(fallback);
}

double decimal(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    return asDouble(value).value_or(0.0);
}

QString memberId(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return QString();
    // 58.9 gives "58"; a number outside the 64-bit range gives the empty text.
    const auto number = wholeNumber(value);
    return number ? QString::number(*number) : QString();
}

QString text(const JsonScalar &value)
{
    if (value.kind == JsonScalar::String)
        return value.string();
    // Larger integers go on to the general reader, so that their text is the one it would give.
    if (isExactWhole(value))
        return QString::number(value.integer);
    return text(value.toJsonValue());
}

std::optional<QString> optionalText(const JsonScalar &value)
{
    if (!value.isPresent())
        return std::nullopt;
    return text(value);
}

qint64 integer(const JsonScalar &value, qint64 fallback)
{
    if (isExactWhole(value))
        return value.integer;
    // Only a text that reads as an integer is answered here; "12.5" goes on to the general reader
    // and ends as the fallback.
    if (const auto number = plainNumberText(value); number && number->kind == JsonScalar::Int)
        return number->integer;
    return integer(value.toJsonValue(), fallback);
}

double decimal(const JsonScalar &value)
{
    if (value.kind == JsonScalar::Real)
        return value.real;
    if (isExactWhole(value))
        return double(value.integer);
    // The text may read as an integer or as a real, and both end as a double.
    if (const auto number = plainNumberText(value))
        return number->kind == JsonScalar::Int ? double(number->integer) : number->real;
    return decimal(value.toJsonValue());
}

QString memberId(const JsonScalar &value)
{
    if (value.kind == JsonScalar::String)
        return value.string();
    if (isExactWhole(value))
        return QString::number(value.integer);
    return memberId(value.toJsonValue());
}

} // namespace tessaron::lenientjson
