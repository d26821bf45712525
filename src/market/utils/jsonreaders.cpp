/*
 * Reads loosely typed JSON values and QVariants as text, numbers, dates, maps and lists. The
 * QVariant scalar readers mostly turn the variant into a QJsonValue with variantToJson and hand it
 * to the JSON reader, so both follow the same rules; reals read as text and QDateTime values are
 * taken from the variant directly. Numbers and dates in text come trimmed from asString and must
 * match a whole-text pattern before Qt converts them. The only lasting state is those patterns,
 * built on first use.
 */
#include "market/utils/jsonreaders.h"

#include "core/base/wholenumber.h"
#include "core/time/markettime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// Undefined is what a lookup of a missing key gives, so a missing member and a null one read
// alike.
bool isNone(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined();
}

// Shortest round-trip text of a real that always shows it is a real: plain
// notation for everyday magnitudes, exponent form for very large or tiny ones.
QString realText(double value)
{
    // Infinity and NaN have no decimal form; they leave here before ".0" could be added to them.
    if (!std::isfinite(value))
        return QString::number(value);
    const double magnitude = std::fabs(value);
    // 1e20 prints as "100000000000000000000.0", while 1e21 prints as "1e+21". Zero is named apart
    // because it lies below the lower bound.
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    QString text = QString::number(value, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
    if (plain && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

// "+7" gives 7; "12.5" and the empty text fail the pattern. "9223372036854775808", one past the
// largest qint64, matches but fails in toLongLong, so it gives none instead of a wrong number.
std::optional<qint64> parseInt(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 result = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(result) : std::nullopt;
}

std::optional<double> parseDouble(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double result = text.toDouble(&ok);
    if (!ok || !std::isfinite(result))
        return std::nullopt;
    return result;
}

// Groups 1 to 3 are the date, 4 to 7 the time down to its fraction, 8 a "Z", and 9 to 11 the sign,
// hours and minutes of an offset. A zone is matched only after a time, and the seconds may be left
// out.
std::optional<QDateTime> parseDate(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})"
                       "(?:[Tt ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:[.,]([0-9]+))?)?"
                       "(?:([Zz])|([-+])([0-9]{2})(?::?([0-9]{2}))?)?)?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The pattern checks only digits: "2024-02-30" matches and is refused here.
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (match.hasCaptured(4)) {
        // The fraction is cut or padded to three digits: ".5" becomes 500 ms and ".123456" becomes
        // 123 ms, without rounding.
        const int msec
            = match.hasCaptured(7) ? match.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt() : 0;
        const int second = match.hasCaptured(6) ? match.captured(6).toInt() : 0;
        time = QTime(match.captured(4).toInt(), match.captured(5).toInt(), second, msec);
        // Hour 24 and second 60 end here; they are not carried into the next day or minute.
        if (!time.isValid())
            return std::nullopt;
    }
    if (match.hasCaptured(8))
        return QDateTime(date, time, Qt::UTC);
    if (match.hasCaptured(9)) {
        const int hours = match.captured(10).toInt();
        const int minutes = match.hasCaptured(11) ? match.captured(11).toInt() : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // The offset is how far the written clock is ahead of UTC, so it is subtracted: 10:00 with
        // "+05:45" has an offset of 20700 seconds and gives 04:15 UTC.
        const int offset = (hours * 3600 + minutes * 60) * (match.captured(9) == QLatin1String("-") ? -1 : 1);
        return QDateTime(date, time, Qt::UTC).addSecs(-offset);
    }
    // The backend writes bare times in the market's own clock.
    return QDateTime(date, time, Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
}

// The scalar kinds a QVariant may carry, as the equivalent JSON value.
QJsonValue variantToJson(const QVariant &value)
{
    // Null makes an invalid variant count as none in the readers that follow.
    if (!value.isValid())
        return QJsonValue(QJsonValue::Null);
    switch (value.typeId()) {
    case QMetaType::Nullptr: return QJsonValue(QJsonValue::Null);
    case QMetaType::Bool: return QJsonValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return QJsonValue(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong unsignedValue = value.toULongLong();
        // QJsonValue has no unsigned integer. Values up to the qint64 maximum stay exact; larger
        // ones become a double, which may lose their last digits but does not wrap to a negative
        // number.
        if (unsignedValue <= static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return QJsonValue(static_cast<qint64>(unsignedValue));
        return QJsonValue(static_cast<double>(unsignedValue));
    }
    case QMetaType::Double:
    case QMetaType::Float: return QJsonValue(value.toDouble());
    case QMetaType::QString: return QJsonValue(value.toString());
    case QMetaType::QJsonValue: return value.value<QJsonValue>();
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray: return QJsonValue::fromVariant(value);
    // Other types go by their QVariant text; one that has no text form becomes the empty string,
    // which the number and date readers give as none.
    default: return QJsonValue(value.toString());
    }
}

// Nothing means that the variant is no list, and the callers turn that into an empty list.
// Elements of a QVariantList keep their types, so a real 12.0 is still a real; elements from JSON
// arrive with whole numbers as integers.
std::optional<QVariantList> variantList(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList: return value.toList();
    case QMetaType::QJsonArray: return value.toJsonArray().toVariantList();
    case QMetaType::QJsonValue: {
        const QJsonValue json = value.value<QJsonValue>();
        if (json.isArray())
            return json.toArray().toVariantList();
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

} // namespace

// isDouble is true for integers and reals alike; the type that toVariant picks tells how the
// number is stored.
bool holdsInteger(const QJsonValue &value)
{
    return value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong;
}

QString asString(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return {};
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Integers are printed from their 64-bit value: through a double, 9007199254740993 would
        // come out as 9007199254740992.
        if (holdsInteger(value))
            return QString::number(value.toInteger());
        return realText(value.toDouble());
    // Text of spaces alone becomes empty here, so asDate gives none for it and asStringList drops
    // it.
    case QJsonValue::String: return value.toString().trimmed();
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

// A number and its text differ here: the real 12.9 gives 12, while the text "12.9" gives none, as
// parseInt takes digits only.
std::optional<qint64> asInt(const QJsonValue &value)
{
    if (holdsInteger(value))
        return value.toInteger();
    if (value.isDouble())
        return truncatedInt64(value.toDouble());
    if (isNone(value))
        return std::nullopt;
    // Booleans, lists and maps arrive as "true", "[1]" or "{}", which the pattern refuses.
    return parseInt(asString(value));
}

std::optional<double> asDouble(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // A number that is not finite gives none, so callers need not test for NaN or infinity.
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    if (isNone(value))
        return std::nullopt;
    return parseDouble(asString(value));
}

QJsonObject asMap(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

OrderedMembers asMembers(const QJsonValue &value)
{
    OrderedMembers members;
    // Held in a const local: both iterators must come from the same object, and const ones do not
    // detach it. A value that is no object leaves this empty, and the loop does not run.
    const QJsonObject object = asMap(value);
    for (auto it = object.begin(); it != object.end(); ++it)
        members.append({it.key(), it.value()});
    return members;
}

std::optional<QDateTime> asDate(const QJsonValue &value)
{
    // A number is read through its text too: 20240115 has no dashes and gives none.
    const QString text = asString(value);
    if (text.isEmpty())
        return std::nullopt;
    return parseDate(text);
}

QString asApiDate(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QDate date = dateTime.date();
    // 5 January 2024 gives "2024-01-05"; the widths 4, 2 and 2 pad with zeros on the left.
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QStringList asStringList(const QJsonValue &value)
{
    QStringList result;
    if (!value.isArray())
        return result;
    const QJsonArray array = value.toArray();
    result.reserve(array.size());
    for (const QJsonValue &element : array) {
        QString text = asString(element);
        // Null elements and blank texts give empty text: [" a ", null, 3] becomes "a" and "3".
        if (!text.isEmpty())
            result.append(std::move(text));
    }
    return result;
}

QList<double> asDoubleList(const QJsonValue &value)
{
    QList<double> result;
    if (!value.isArray())
        return result;
    const QJsonArray array = value.toArray();
    result.reserve(array.size());
    for (const QJsonValue &element : array) {
        // Elements without a number are left out, so positions may shift: ["1.5", null, 2] gives
        // 1.5 and 2. Do not pair the result by index with another list.
        if (const auto number = asDouble(element))
            result.append(*number);
    }
    return result;
}

QString formatNumber(double value)
{
    // Whole values print all their digits, however large. The finite test comes first because
    // infinity equals its own rounding.
    if (std::isfinite(value) && value == std::round(value))
        return QString::number(value + 0.0, 'f', 0); // + 0.0 turns -0 into 0
    // The 'g' form drops trailing zeros and may use an exponent: 2.50 gives "2.5" and 0.00001
    // gives "1e-05".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

namespace jsonreaders_detail {

QString variantString(const QVariant &value)
{
    // A variant keeps reals apart from integers even when whole (12.0).
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return realText(value.toDouble());
    // A real inside a list or map is converted along with it and loses the distinction: a list
    // holding 12.0 prints as "[12]".
    return asString(variantToJson(value));
}

std::optional<qint64> variantInt(const QVariant &value)
{
    // A double variant of 12.0 becomes the JSON integer 12 on the way; 12.7 stays a real and is
    // truncated to 12.
    return asInt(variantToJson(value));
}

std::optional<double> variantDouble(const QVariant &value)
{
    return asDouble(variantToJson(value));
}

QVariantMap variantMap(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: return value.toMap();
    // Copied entry by entry into a map sorted by key, so the hash's arbitrary order does not reach
    // the caller.
    case QMetaType::QVariantHash: {
        QVariantMap result;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            result.insert(it.key(), it.value());
        return result;
    }
    case QMetaType::QJsonObject: return value.toJsonObject().toVariantMap();
    // toObject gives an empty object for any other JSON kind, hence an empty map.
    case QMetaType::QJsonValue: return value.value<QJsonValue>().toObject().toVariantMap();
    default: return {};
    }
}

std::optional<QDateTime> variantDate(const QVariant &value)
{
    // Taken as it is, so it keeps its own time zone; read back from text it would be in UTC or at
    // Nepal's offset. A QDate is not caught here: it goes through its text and becomes midnight in
    // Nepal.
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? std::optional<QDateTime>(dateTime) : std::nullopt;
    }
    return asDate(variantToJson(value));
}

QStringList variantStringList(const QVariant &value)
{
    QStringList result;
    const auto list = variantList(value);
    if (!list)
        return result;
    for (const QVariant &element : *list) {
        // Read as a variant, not as JSON, so that a real 12.0 in the list gives "12.0".
        QString text = variantString(element);
        if (!text.isEmpty())
            result.append(std::move(text));
    }
    return result;
}

QList<double> variantDoubleList(const QVariant &value)
{
    QList<double> result;
    const auto list = variantList(value);
    if (!list)
        return result;
    for (const QVariant &element : *list) {
        // Skips elements without a number, as asDoubleList does, so here too the result may be
        // shorter than the list.
        if (const auto number = variantDouble(element))
            result.append(*number);
    }
    return result;
}

} // namespace jsonreaders_detail

} // namespace tessaron
