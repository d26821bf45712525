#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <concepts>
#include <optional>
#include <utility>

// Tolerant readers for loosely typed server replies. None of them fails: a
// value of an unexpected kind gives the documented default (empty text, none,
// empty map, empty list). A null or undefined JSON value counts as "none".
//
// The QVariant forms accept exactly a QVariant (so a literal such as
// asString(u"x"_qs) is never ambiguous); an invalid QVariant counts as "none".
namespace tessaron {

// An object's members in the order its text gives them: a QJsonObject keeps
// its keys sorted, and some lists are shown in the order the server chose
// (ondemandjson::orderedMembers reads them).
using OrderedMembers = QList<std::pair<QString, QJsonValue>>;

// Trimmed text form: integers without decimals (12), reals in their shortest
// form with a fraction (0.382), true/false, texts as themselves, lists and
// maps as compact JSON. None gives the empty text. QJsonValue keeps a whole
// real such as 12.0 as the integer 12, so only the QVariant form can print
// "12.0" (for a variant of type double).
QString asString(const QJsonValue &value);

// An integer unchanged, a real truncated toward zero, text of an optional sign
// and decimal digits parsed. Anything else (12.5 as text, booleans, lists) and
// values beyond 64 bits give none.
std::optional<qint64> asInt(const QJsonValue &value);

// A number as a real; text in decimal notation (sign, digits, fraction,
// exponent) parsed. Anything else, and text that overflows, gives none.
std::optional<double> asDouble(const QJsonValue &value);

// A copy of an object; anything else gives an empty object.
QJsonObject asMap(const QJsonValue &value);

// The members of an object in its own order, which is sorted: for objects
// built in code, which have no other. Anything else gives none.
OrderedMembers asMembers(const QJsonValue &value);

// ISO-8601 date with optional time ("T" or space), fraction and zone ("Z" or
// an offset). Text without a zone is Nepal wall time and keeps Nepal's offset;
// text with a zone gives that instant in UTC. Unparsable text gives none.
std::optional<QDateTime> asDate(const QJsonValue &value);

// The date-time's own year, month and day as "yyyy-MM-dd" (no zone
// conversion; years below 1000 zero-padded). An invalid date-time gives the
// empty text.
QString asApiDate(const QDateTime &dateTime);

// asString of each list element, empty results dropped; not a list gives [].
QStringList asStringList(const QJsonValue &value);

// asDouble of each list element, none dropped; not a list gives [].
QList<double> asDoubleList(const QJsonValue &value);

// Whole values without decimals (1.0 -> "1"), others in shortest form.
QString formatNumber(double value);

// A JSON number held as an integer. QJsonValue stores whole numbers, even
// 12.0, as integers: only fractional or out-of-range numbers are reals there.
bool holdsInteger(const QJsonValue &value);

namespace jsonreaders_detail {
QString variantString(const QVariant &value);
std::optional<qint64> variantInt(const QVariant &value);
std::optional<double> variantDouble(const QVariant &value);
QVariantMap variantMap(const QVariant &value);
std::optional<QDateTime> variantDate(const QVariant &value);
QStringList variantStringList(const QVariant &value);
QList<double> variantDoubleList(const QVariant &value);
} // namespace jsonreaders_detail

template <std::same_as<QVariant> V> QString asString(const V &value)
{
    return jsonreaders_detail::variantString(value);
}
template <std::same_as<QVariant> V> std::optional<qint64> asInt(const V &value)
{
    return jsonreaders_detail::variantInt(value);
}
template <std::same_as<QVariant> V> std::optional<double> asDouble(const V &value)
{
    return jsonreaders_detail::variantDouble(value);
}
template <std::same_as<QVariant> V> QVariantMap asMap(const V &value)
{
    return jsonreaders_detail::variantMap(value);
}
template <std::same_as<QVariant> V> std::optional<QDateTime> asDate(const V &value)
{
    return jsonreaders_detail::variantDate(value);
}
template <std::same_as<QVariant> V> QStringList asStringList(const V &value)
{
    return jsonreaders_detail::variantStringList(value);
}
template <std::same_as<QVariant> V> QList<double> asDoubleList(const V &value)
{
    return jsonreaders_detail::variantDoubleList(value);
}

} // namespace tessaron
