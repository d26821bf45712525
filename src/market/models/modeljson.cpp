/*
 * Reads typed fields out of a JSON object and turns values back into JSON, log text and hashes.
 * The plain readers of text, doubles and integers sit on their optional twins: the twin tells an
 * absent key from a wrong kind, and the plain one fills in the default. Two readers differ:
 * requireText refuses an absent key, and readDateText accepts every JSON kind. No state is kept
 * between calls, but timestamp texts depend on the machine's time zone.
 */
#include "market/models/modeljson.h"

#include "market/models/jsonreaderror.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace tessaron::modeljson {

namespace {

// QJsonObject gives Undefined for a missing key and Null for an explicit null; the readers treat
// both as absent.
bool isAbsent(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined();
}

QString kindOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return QStringLiteral("a bool");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    // A missing key is reported as null too, so requireText then says "expected a text, got null".
    return QStringLiteral("null");
}

// Callers rely on this never returning: the code after a call assumes the right kind.
[[noreturn]] void fail(const QString &key, const QString &expected, const QJsonValue &value)
{
    throw JsonReadError(key, QStringLiteral("expected %1, got %2").arg(expected, kindOf(value)));
}

qint64 toInt(const QString &key, const QJsonValue &value)
{
    if (!value.isDouble())
        fail(key, QStringLiteral("a number"), value);
    // Integers are taken as they are, since a detour through double would round many of those
    // beyond 2^53.
    const QVariant exact = value.toVariant();
    if (exact.typeId() == QMetaType::LongLong)
        return exact.toLongLong();
    // Reached for numbers with no exact integer form: 3.7 gives 3 and -3.7 gives -3.
    const double real = std::trunc(value.toDouble());
    // 2^63 bounds: outside them the conversion would be undefined.
    if (!std::isfinite(real) || real >= 9223372036854775808.0 || real < -9223372036854775808.0)
        throw JsonReadError(key, QStringLiteral("number out of range"));
    return static_cast<qint64>(real);
}

// A timestamp as our Firestore client hands it over.
bool isTimestamp(const QJsonValue &value)
{
    if (!value.isObject())
        return false;
    // Exactly these two keys must be present; an object with a third one is written as ordinary
    // JSON by readDateText.
    const QJsonObject object = value.toObject();
    return object.size() == 2 && object.value(QLatin1String("seconds")).isDouble()
        && object.value(QLatin1String("nanoseconds")).isDouble();
}

QString timestampText(const QJsonObject &timestamp)
{
    const auto seconds = static_cast<qint64>(timestamp.value(QLatin1String("seconds")).toDouble());
    const auto nanos = static_cast<qint64>(timestamp.value(QLatin1String("nanoseconds")).toDouble());
    // With seconds 1 and nanoseconds 234567890 this is 1234567, which splits into 1234 ms and 567
    // micros, so the text ends in ".234567". Digits below a microsecond are dropped.
    const qint64 totalMicros = seconds * 1000000 + nanos / 1000;
    // Rounding down keeps micros within 0 to 999 before 1970 as well: a total of -1 gives ms -1
    // and micros 999, where plain division would give 0 and -1.
    const qint64 ms = static_cast<qint64>(std::floor(static_cast<double>(totalMicros) / 1000.0));
    const qint64 micros = totalMicros - ms * 1000;
    QString text
        = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Padding to three digits keeps the place value: 7 is appended as "007". The fraction
    // therefore has three digits, or six when micros is not zero.
    if (micros != 0)
        text += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
    return text;
}

} // namespace

QString requireText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        fail(key, QStringLiteral("a text"), value);
    return value.toString();
}

QString readText(const QJsonObject &json, const QString &key)
{
    // Absent and empty texts look alike to the caller here; readOptionalText keeps them apart.
    return readOptionalText(json, key).value_or(QString());
}

std::optional<QString> readOptionalText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return std::nullopt;
    if (!value.isString())
        fail(key, QStringLiteral("a text"), value);
    return value.toString();
}

double readDouble(const QJsonObject &json, const QString &key)
{
    return readOptionalDouble(json, key).value_or(0.0);
}

std::optional<double> readOptionalDouble(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return std::nullopt;
    if (!value.isDouble())
        fail(key, QStringLiteral("a number"), value);
    return value.toDouble();
}

qint64 readInt(const QJsonObject &json, const QString &key)
{
    return readOptionalInt(json, key).value_or(0);
}

std::optional<qint64> readOptionalInt(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return std::nullopt;
    return toInt(key, value);
}

bool readBool(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return false;
    // Numbers and texts are refused, even 1 and "true".
    if (!value.isBool())
        fail(key, QStringLiteral("a bool"), value);
    return value.toBool();
}

QString readDateText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QString();
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Keeps whole numbers free of a decimal part: 20250105 gives "20250105", where describe on
        // the double would add ".0".
        const QVariant exact = value.toVariant();
        return exact.typeId() == QMetaType::LongLong ? QString::number(exact.toLongLong()) : describe(value.toDouble());
    }
    case QJsonValue::Object:
        // Must come before the general object form, which would otherwise write the timestamp as
        // raw JSON.
        if (isTimestamp(value))
            return timestampText(value.toObject());
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    }
    return {};
}

QJsonArray readObjectList(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return {};
    if (!value.isArray())
        fail(key, QStringLiteral("a list"), value);
    const QJsonArray list = value.toArray();
    // Checking every item up front lets callers use toObject without a test of their own. The
    // error names the item, such as "key[1]" for the second.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isObject())
            fail(QStringLiteral("%1[%2]").arg(key).arg(i), QStringLiteral("an object"), list.at(i));
    }
    return list;
}

QJsonValue toJson(const std::optional<QString> &value)
{
    // An explicit Null keeps the key in the object; inserting an Undefined value would remove it.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue toJson(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue toJson(const std::optional<qint64> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString describe(double value)
{
    // Whole values keep a ".0" so they read as real numbers: 3 gives "3.0". From 1e21 on, and for
    // infinities and NaN, the shortest general form below is used, so 1e21 gives "1e+21".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e21)
        return QString::number(value, 'f', 0) + QStringLiteral(".0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString describe(qint64 value)
{
    return QString::number(value);
}

QString describe(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString describe(const QString &value)
{
    return value;
}

size_t hashDouble(double value, size_t seed)
{
    // The test is true for -0.0 as well, so both zeros feed the same bits to the hash.
    return ::qHash(value == 0.0 ? 0.0 : value, seed);
}

} // namespace tessaron::modeljson
