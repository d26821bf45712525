/*
 * Translates between QVariant values and the database's typed JSON, in which each value is an
 * object whose single key names its kind. encode and encodeFields call each other for nested maps,
 * as decode and decodeFields do in the other direction, and decodeDocument reads a whole document
 * on top of them. documentName and pathOf convert between relative paths and full resource names
 * using one stored prefix. Values that cannot be sent raise "invalid-argument", while replies that
 * do not fit the format raise a malformed-reply error.
 */
#include "core/firebase/firestore/firestorevaluecodec.h"

#include "core/firebase/documentreference.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/geopoint.h"
#include "core/firebase/timestamp.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace tessaron {

namespace {

FirestoreException unsupported(const QVariant &value)
{
    return FirestoreException(QStringLiteral("invalid-argument"),
        QStringLiteral("Unsupported field value of type %1").arg(QString::fromLatin1(value.typeName())));
}

// Builds the one-key wrapper, such as {"booleanValue": true}, and the inner "values" and "fields"
// objects.
QJsonObject single(const QString &key, const QJsonValue &value)
{
    QJsonObject object;
    object.insert(key, value);
    return object;
}

// JSON has no numbers for NaN and the infinities, so they travel as the strings that decodeDouble
// recognises.
QJsonValue encodeDouble(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    return value;
}

double decodeDouble(const QJsonValue &value)
{
    // Accepts a JSON number as well as text: 1.5 and "1.5" give the same result.
    if (value.isDouble())
        return value.toDouble();
    const QString text = value.toString();
    if (text == QLatin1String("NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    if (text == QLatin1String("Infinity"))
        return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-Infinity"))
        return -std::numeric_limits<double>::infinity();
    bool ok = false;
    const double number = text.toDouble(&ok);
    // toString gives an empty string for a value that is not a string, so objects, booleans and
    // null end here as well.
    if (!value.isString() || !ok)
        throw FirestoreException::malformedReply(QStringLiteral("doubleValue is not a number"));
    return number;
}

qint64 decodeInteger(const QJsonValue &value)
{
    // 64-bit integers normally arrive as text, because a JSON number held as a double is exact
    // only up to 2^53. Text that does not parse or does not fit in 64 bits goes to the throw at
    // the end.
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        if (ok)
            return number;
    } else if (value.isDouble()) {
        const double number = value.toDouble();
        // A plain number is taken only if it is whole and its magnitude is below 2^53, where the
        // double still identifies one integer: 3.0 gives 3, while 3.5 is refused.
        if (std::trunc(number) == number && std::abs(number) < 9.007199254740992e15)
            return qint64(number);
    }
    throw FirestoreException::malformedReply(QStringLiteral("integerValue is not a whole number"));
}

// Digits at text[pos, pos+count) as a number, or -1.
int digits(QByteArrayView text, qsizetype pos, int count)
{
    // Checked before any character is read, so callers may ask beyond the end of a short text and
    // get -1.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text.at(pos + i);
        if (c < '0' || c > '9')
            return -1;
        // For "2024-05-17", position 5 and count 2, value goes from 0 to 5.
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

// The prefix is built from the member because the parameter has already been moved from. Members
// are initialised in declaration order, so m_databaseName must stay declared before
// m_documentsPrefix.
FirestoreValueCodec::FirestoreValueCodec(QString databaseName, Firestore *firestore)
    : m_databaseName(std::move(databaseName)),
      m_documentsPrefix(m_databaseName + QStringLiteral("/documents/")),
      m_firestore(firestore)
{
}

// An empty path means the documents root, which is the prefix without its final slash.
QString FirestoreValueCodec::documentName(const QString &path) const
{
    return path.isEmpty() ? m_documentsPrefix.chopped(1) : m_documentsPrefix + path;
}

// The reverse of documentName for document paths. A name from another database, or the bare prefix
// with nothing after it, gives no path.
std::optional<QString> FirestoreValueCodec::pathOf(const QString &name) const
{
    if (!name.startsWith(m_documentsPrefix) || name.size() == m_documentsPrefix.size())
        return std::nullopt;
    return name.mid(m_documentsPrefix.size());
}

QString FirestoreValueCodec::formatTimestamp(const Timestamp &timestamp)
{
    // Formatted in UTC, which the closing "Z" promises.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(timestamp.seconds(), Qt::UTC);
    QString text = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // The fraction is padded on the left to nine digits, so 5000000 ns becomes ".005000000";
    // without the zeros it would read as half a second. A zero fraction is left out.
    if (timestamp.nanoseconds() != 0)
        text += QStringLiteral(".%1").arg(timestamp.nanoseconds(), 9, 10, QLatin1Char('0'));
    return text + QLatin1Char('Z');
}

std::optional<Timestamp> FirestoreValueCodec::parseTimestamp(const QString &text)
{
    // The temporary Latin-1 copy lives until the call returns, so the view stays valid. Characters
    // outside Latin-1 turn into "?", which the parser refuses.
    return parseTimestamp(QByteArrayView(text.toLatin1()));
}

// Reads the fixed layout by position instead of using a general date parser. Any departure from it
// gives nullopt, which decode reports as a malformed reply.
std::optional<Timestamp> FirestoreValueCodec::parseTimestamp(QByteArrayView text)
{
    // yyyy-MM-ddTHH:mm:ss[.fraction](Z|+hh:mm|-hh:mm)
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    // The order matters: second is non-negative only if the text has at least 19 characters, so
    // the separator reads after it stay within range.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || text.at(4) != '-'
        || text.at(7) != '-' || (text.at(10) != 'T' && text.at(10) != 't') || text.at(13) != ':' || text.at(16) != ':')
        return std::nullopt;
    qsizetype pos = 19;
    int nanos = 0;
    if (pos < text.size() && text.at(pos) == '.') {
        ++pos;
        int count = 0;
        // Digits after the ninth are skipped but still counted, which cuts the fraction to
        // nanoseconds and keeps nanos within an int.
        while (pos < text.size() && text.at(pos) >= '0' && text.at(pos) <= '9') {
            if (count < 9)
                nanos = nanos * 10 + (text.at(pos) - '0');
            ++count;
            ++pos;
        }
        // A point must be followed by at least one digit.
        if (count == 0)
            return std::nullopt;
        // Scales a short fraction up to nanoseconds: ".5" has one digit, so 5 is multiplied by ten
        // eight times and becomes 500000000.
        for (int i = count; i < 9; ++i)
            nanos *= 10;
    }
    int offsetSeconds = 0;
    if (pos < text.size() && (text.at(pos) == 'Z' || text.at(pos) == 'z')) {
        ++pos;
    } else if (pos < text.size() && (text.at(pos) == '+' || text.at(pos) == '-')) {
        const int sign = text.at(pos) == '+' ? 1 : -1;
        const int offsetHours = digits(text, pos + 1, 2), offsetMinutes = digits(text, pos + 4, 2);
        // Once both digit pairs have been read, the text is known to reach past pos + 3, so the
        // colon can be tested.
        if (offsetHours < 0 || offsetMinutes < 0 || text.at(pos + 3) != ':')
            return std::nullopt;
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
        // Steps over the sign and "hh:mm", six characters in all.
        pos += 6;
    } else {
        return std::nullopt;
    }
    // Text left over after the zone makes the whole timestamp invalid.
    if (pos != text.size())
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // The digit tests check only the form; this refuses impossible values such as 30 February or
    // hour 25.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Days since the epoch without time-zone machinery: the hot path of
    // large answers.
    const qint64 seconds = (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400 + hour * 3600 + minute * 60
        + second - offsetSeconds;
    // The offset was subtracted to reach UTC: "1970-01-02T00:00:00+01:00" is 86400 - 3600 = 82800
    // seconds.
    return Timestamp(seconds, nanos);
}

// Handles built-in types in the switch and the database's own types by comparison below it.
// FieldValue placeholders have no branch here, so the request encoder must take them out of the
// data first.
QJsonObject FirestoreValueCodec::encode(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return single(QStringLiteral("nullValue"), QJsonValue::Null);
    switch (value.metaType().id()) {
    case QMetaType::Bool: return single(QStringLiteral("booleanValue"), value.toBool());
    // Integers are sent as decimal text, which keeps all 64 bits where a JSON number could lose
    // the low digits.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong: return single(QStringLiteral("integerValue"), QString::number(value.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // The database's integers are signed. A value above 2^63 - 1 is refused, as the conversion
        // below would turn it negative.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            throw unsupported(value);
        return single(QStringLiteral("integerValue"), QString::number(value.toLongLong()));
    case QMetaType::Float:
    case QMetaType::Double: return single(QStringLiteral("doubleValue"), encodeDouble(value.toDouble()));
    case QMetaType::QString: return single(QStringLiteral("stringValue"), value.toString());
    case QMetaType::QByteArray:
        return single(QStringLiteral("bytesValue"), QString::fromLatin1(value.toByteArray().toBase64()));
    case QMetaType::QDateTime:
        // An invalid date has no instant to send, so it is refused instead of being written as
        // some other time.
        if (!value.toDateTime().isValid())
            throw unsupported(value);
        return single(QStringLiteral("timestampValue"), formatTimestamp(Timestamp::fromDateTime(value.toDateTime())));
    // String lists go through toList, so their elements take the same recursive path as those of
    // any other list. An empty list still gets an empty "values" array.
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QJsonArray values;
        for (const QVariant &element : value.toList())
            values.append(encode(element));
        return single(QStringLiteral("arrayValue"), single(QStringLiteral("values"), values));
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return single(QStringLiteral("mapValue"), single(QStringLiteral("fields"), encodeFields(value.toMap())));
    default: break;
    }
    // The ids of custom types are assigned at run time and cannot be case labels, hence the
    // comparisons after the switch.
    if (value.metaType() == QMetaType::fromType<Timestamp>())
        return single(QStringLiteral("timestampValue"), formatTimestamp(value.value<Timestamp>()));
    if (value.metaType() == QMetaType::fromType<GeoPoint>()) {
        const GeoPoint point = value.value<GeoPoint>();
        return single(QStringLiteral("geoPointValue"),
            QJsonObject {{QStringLiteral("latitude"), point.latitude}, {QStringLiteral("longitude"), point.longitude}});
    }
    // Only the path is read, and this codec's database is put in front of it. A reference without
    // a Firestore object encodes just as well.
    if (value.metaType() == QMetaType::fromType<DocumentReference>())
        return single(QStringLiteral("referenceValue"), documentName(value.value<DocumentReference>().path()));
    if (value.metaType() == QMetaType::fromType<std::nullptr_t>())
        return single(QStringLiteral("nullValue"), QJsonValue::Null);
    throw unsupported(value);
}

// Keys are used literally as map keys, without the path encoding that field masks need: a key
// "a.b" here is one field, not a nested one.
QJsonObject FirestoreValueCodec::encodeFields(const QVariantMap &fields) const
{
    QJsonObject object;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        object.insert(it.key(), encode(it.value()));
    return object;
}

QVariant FirestoreValueCodec::decode(const QJsonValue &value) const
{
    if (!value.isObject())
        throw FirestoreException::malformedReply(QStringLiteral("a value is not an object"));
    const QJsonObject object = value.toObject();
    // A value must have exactly one kind; an empty object or one with two kinds would be
    // ambiguous.
    if (object.size() != 1)
        throw FirestoreException::malformedReply(QStringLiteral("a value has %1 kinds").arg(object.size()));
    const auto entry = object.begin();
    const QString kind = entry.key();
    const QJsonValue inner = entry.value();
    // The kind and its JSON type are tested together, so a known kind with the wrong content, such
    // as a stringValue holding a number, falls through to the final throw.
    if (kind == QLatin1String("stringValue") && inner.isString())
        return inner.toString();
    if (kind == QLatin1String("integerValue"))
        return decodeInteger(inner);
    if (kind == QLatin1String("doubleValue"))
        return decodeDouble(inner);
    if (kind == QLatin1String("booleanValue") && inner.isBool())
        return inner.toBool();
    if (kind == QLatin1String("timestampValue")) {
        if (const auto timestamp = parseTimestamp(inner.toString()))
            return QVariant::fromValue(*timestamp);
        throw FirestoreException::malformedReply(QStringLiteral("timestampValue \"%1\"").arg(inner.toString()));
    }
    // Returns a valid variant holding nullptr, so a field set to null can be told apart from one
    // that is absent, for which a map lookup gives an invalid variant.
    if (kind == QLatin1String("nullValue"))
        return QVariant::fromValue(nullptr);
    // The server may leave out "fields" for an empty map; decodeFields then returns an empty map.
    if (kind == QLatin1String("mapValue") && inner.isObject())
        return decodeFields(inner.toObject().value(QLatin1String("fields")));
    if (kind == QLatin1String("arrayValue") && inner.isObject()) {
        const QJsonValue values = inner.toObject().value(QLatin1String("values"));
        // A missing "values" stands for an empty list, but a present one of another type is an
        // error.
        if (!values.isUndefined() && !values.isArray())
            throw FirestoreException::malformedReply(QStringLiteral("arrayValue.values is not a list"));
        const QJsonArray array = values.toArray();
        QVariantList list;
        list.reserve(array.size());
        for (const QJsonValue &element : array)
            list.append(decode(element));
        return list;
    }
    // Decoding stops at the first invalid character. The default mode would skip it and return
    // altered bytes without notice.
    if (kind == QLatin1String("bytesValue") && inner.isString()) {
        auto bytes
            = QByteArray::fromBase64Encoding(inner.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            throw FirestoreException::malformedReply(QStringLiteral("bytesValue is not base64"));
        return *bytes;
    }
    // The stored Firestore pointer goes into the reference, and the full name is cut down to a
    // relative path. A reference into another database cannot be expressed that way and raises an
    // error.
    if (kind == QLatin1String("referenceValue") && inner.isString()) {
        const auto path = pathOf(inner.toString());
        if (!path)
            throw FirestoreException::malformedReply(
                QStringLiteral("referenceValue \"%1\" is not a document of this database").arg(inner.toString()));
        return QVariant::fromValue(DocumentReference(m_firestore, *path));
    }
    // A missing coordinate reads as 0, which suits JSON that omits zero values.
    if (kind == QLatin1String("geoPointValue") && inner.isObject()) {
        const QJsonObject point = inner.toObject();
        return QVariant::fromValue(GeoPoint {
            point.value(QLatin1String("latitude")).toDouble(), point.value(QLatin1String("longitude")).toDouble()});
    }
    throw FirestoreException::malformedReply(QStringLiteral("unknown or ill-typed value kind \"%1\"").arg(kind));
}

QVariantMap FirestoreValueCodec::decodeFields(const QJsonValue &fields) const
{
    // A document or map without fields is valid and gives an empty map; only a value of another
    // type is refused.
    if (fields.isUndefined() || fields.isNull())
        return {};
    if (!fields.isObject())
        throw FirestoreException::malformedReply(QStringLiteral("fields is not an object"));
    const QJsonObject object = fields.toObject();
    QVariantMap map;
    // One value that cannot be decoded throws out of the whole map, so callers do not receive a
    // partly filled one.
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), decode(it.value()));
    return map;
}

FirestoreValueCodec::Document FirestoreValueCodec::decodeDocument(const QJsonValue &document) const
{
    if (!document.isObject())
        throw FirestoreException::malformedReply(QStringLiteral("a document is not an object"));
    const QJsonObject object = document.toObject();
    const QString name = object.value(QLatin1String("name")).toString();
    const auto path = pathOf(name);
    // The name is checked before the fields are decoded; a missing name reads as empty and is
    // refused here too.
    if (!path)
        throw FirestoreException::malformedReply(
            QStringLiteral("document name \"%1\" is not of this database").arg(name));
    // The update time stays as the server's text, with no conversion that could change it, in the
    // form a write's updateTime precondition takes. If it is missing, the string is empty.
    return Document {*path, decodeFields(object.value(QLatin1String("fields"))),
        object.value(QLatin1String("updateTime")).toString()};
}

} // namespace tessaron
