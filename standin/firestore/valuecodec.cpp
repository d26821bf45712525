/*
 * Converts between plain JSON, request values and the canonical one-key objects that the rest of
 * the code compares and stores, and counts their stored size. Request data enters through
 * normalise or normaliseFields, which recurse into each other for maps and arrays and stop at the
 * first fault, leaving its reason in the caller's error text. The integer, real and timestamp
 * builders fix the canonical spelling, and integerOf and doubleOf read it back. The readers and
 * the size functions do no checking of their own, so they expect values that came from the
 * builders, fromPlain or normalise. No state is kept between calls.
 */
#include "standin/firestore/valuecodec.h"

#include "standin/firestore/precisetime.h"
#include "standin/firestore/resourcepath.h"

#include <QJsonArray>
#include <QVariant>

#include <cmath>
#include <limits>

namespace tessaron::standin {

namespace {

// The database's own nesting limit; it also bounds recursion on hostile input.
constexpr int maxDepth = 20;

// Declared ahead because a map's fields lead back to values and a value may be a map again.
std::optional<QJsonObject> normaliseAt(const QJsonValue &value, int depth, bool insideArray, QString *error);

// Builds a new object rather than editing the input, so a failure halfway hands back no partial
// result. The depth is that of the map that owns the fields; each field value is one deeper.
std::optional<QJsonObject> normaliseFieldsAt(const QJsonValue &fields, int depth, QString *error)
{
    // A missing or null "fields" means an empty map and is no error; an array or a text there is
    // refused.
    if (fields.isUndefined() || fields.isNull())
        return QJsonObject();
    if (!fields.isObject()) {
        *error = QStringLiteral("fields must be an object");
        return std::nullopt;
    }
    QJsonObject out;
    const QJsonObject in = fields.toObject();
    for (auto it = in.begin(); it != in.end(); ++it) {
        if (it.key().isEmpty()) {
            *error = QStringLiteral("field names must not be empty");
            return std::nullopt;
        }
        // False for the array flag, even when this map sits in an array: array, map, array is
        // allowed, while array directly in array is not.
        auto value = normaliseAt(it.value(), depth + 1, false, error);
        if (!value)
            return std::nullopt;
        out.insert(it.key(), *value);
    }
    return out;
}

// Accepts the wire's text form and also a bare JSON number. A text outside the 64-bit range fails
// in toLongLong instead of wrapping. A number counts only if Qt holds it as a whole number, so 5
// gives 5 and 5.5 gives none.
std::optional<qint64> parseInteger(const QJsonValue &value)
{
    if (value.isString()) {
        bool ok = false;
        const qint64 parsed = value.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(parsed) : std::nullopt;
    }
    if (value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong)
        return value.toInteger();
    return std::nullopt;
}

std::optional<QJsonObject> normaliseAt(const QJsonValue &value, int depth, bool insideArray, QString *error)
{
    // Values at depth 0 to 20 pass. A document's own fields start at depth 1, so a number under 19
    // nested maps sits at 20 and is accepted, and one map more puts it at 21, which is refused.
    if (depth > maxDepth) {
        *error = QStringLiteral("value nested too deeply");
        return std::nullopt;
    }
    // Exactly one key is what makes the begin() lookups below valid and the kind unambiguous; {}
    // and {"integerValue":"1","stringValue":"a"} both stop here.
    if (!value.isObject() || value.toObject().size() != 1) {
        *error = QStringLiteral("a value must be an object with exactly one kind");
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    const QString kind = object.begin().key();
    const QJsonValue inner = object.begin().value();
    // Sets the reason and returns the empty result in one step, so a refusal by kind can't forget
    // its message.
    const auto bad = [&](const QString &why) -> std::optional<QJsonObject> {
        *error = QStringLiteral("invalid %1: %2").arg(kind, why);
        return std::nullopt;
    };
    if (kind == QLatin1String("nullValue")) {
        // JSON null and the text NULL_VALUE are both accepted and both leave as JSON null, so that
        // two nulls have the same canonical text.
        if (!inner.isNull() && inner != QJsonValue(QStringLiteral("NULL_VALUE")))
            return bad(QStringLiteral("must be null"));
        return QJsonObject {{kind, QJsonValue::Null}};
    }
    if (kind == QLatin1String("booleanValue")) {
        if (!inner.isBool())
            return bad(QStringLiteral("must be true or false"));
        return object;
    }
    if (kind == QLatin1String("integerValue")) {
        const auto parsed = parseInteger(inner);
        if (!parsed)
            return bad(QStringLiteral("must be a 64-bit integer"));
        return ValueCodec::integer(*parsed);
    }
    if (kind == QLatin1String("doubleValue")) {
        // Goes through real() so that special doubles get the same spelling here as when the
        // server computes them.
        if (inner.isDouble())
            return ValueCodec::real(inner.toDouble());
        const QString text = inner.toString();
        if (text == QLatin1String("NaN") || text == QLatin1String("Infinity") || text == QLatin1String("-Infinity"))
            return object;
        // JSON writers print -0 as 0, so the web clients send it as a text.
        if (text == QLatin1String("-0"))
            return ValueCodec::real(-0.0);
        return bad(QStringLiteral("must be a number"));
    }
    if (kind == QLatin1String("timestampValue")) {
        // A non-text inner value reads as an empty text here and is caught by the isString test
        // below. The time is written back from its parsed form, so what is stored is PreciseTime's
        // spelling and not the client's.
        const auto time = PreciseTime::parse(inner.toString());
        if (!inner.isString() || !time)
            return bad(QStringLiteral("must be an RFC 3339 time"));
        return ValueCodec::timestamp(time->toString());
    }
    if (kind == QLatin1String("stringValue")) {
        if (!inner.isString())
            return bad(QStringLiteral("must be a text"));
        return object;
    }
    if (kind == QLatin1String("bytesValue")) {
        // Strict decoding: without the abort flag Qt skips characters that are not base64 and
        // would accept a damaged text. The bytes are then encoded again, which gives one spelling
        // for the same content.
        const auto decoded
            = QByteArray::fromBase64Encoding(inner.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!inner.isString() || !decoded)
            return bad(QStringLiteral("must be base64"));
        return QJsonObject {{kind, QString::fromLatin1(decoded.decoded.toBase64())}};
    }
    if (kind == QLatin1String("referenceValue")) {
        QString why;
        // Only the form of the name is checked; no lookup is made, so the document it points to
        // may be absent.
        if (!inner.isString() || !ResourcePath::fromDocumentName(inner.toString(), &why))
            return bad(QStringLiteral("must be a document name"));
        return object;
    }
    if (kind == QLatin1String("geoPointValue")) {
        const QJsonObject point = inner.toObject();
        const QJsonValue lat = point.value(QLatin1String("latitude"));
        const QJsonValue lng = point.value(QLatin1String("longitude"));
        const bool okLat = lat.isUndefined() || (lat.isDouble() && std::abs(lat.toDouble()) <= 90);
        const bool okLng = lng.isUndefined() || (lng.isDouble() && std::abs(lng.toDouble()) <= 180);
        if (!inner.isObject() || !okLat || !okLng)
            return bad(QStringLiteral("needs a latitude within 90 and a longitude within 180"));
        return QJsonObject {{kind,
            QJsonObject {{QStringLiteral("latitude"), lat.toDouble()}, {QStringLiteral("longitude"), lng.toDouble()}}}};
    }
    if (kind == QLatin1String("arrayValue")) {
        if (insideArray)
            return bad(QStringLiteral("an array cannot hold an array directly"));
        // An arrayValue of {} is a valid empty array: the undefined "values" reads as an empty
        // list and leaves as {"values":[]}.
        const QJsonValue values = inner.toObject().value(QLatin1String("values"));
        if (!inner.isObject() || !(values.isUndefined() || values.isArray()))
            return bad(QStringLiteral("must be {\"values\": [...]}"));
        QJsonArray out;
        for (const QJsonValue &element : values.toArray()) {
            // The flag tells the element that it stands directly in an array, which is what
            // refuses a nested arrayValue. One bad element refuses the whole array.
            auto normalised = normaliseAt(element, depth + 1, true, error);
            if (!normalised)
                return std::nullopt;
            out.append(*normalised);
        }
        return QJsonObject {{kind, QJsonObject {{QStringLiteral("values"), out}}}};
    }
    if (kind == QLatin1String("mapValue")) {
        if (!inner.isObject())
            return bad(QStringLiteral("must be {\"fields\": {...}}"));
        // Passes this map's own depth on, because normaliseFieldsAt adds the 1 for its field
        // values; adding it here too would count each map twice.
        auto fields = normaliseFieldsAt(inner.toObject().value(QLatin1String("fields")), depth, error);
        if (!fields)
            return std::nullopt;
        return QJsonObject {{kind, QJsonObject {{QStringLiteral("fields"), *fields}}}};
    }
    *error = QStringLiteral("unknown value kind \"%1\"").arg(kind);
    return std::nullopt;
}

} // namespace

// Recurses through arrays and objects and gives canonical values directly, with no error path. An
// undefined value becomes a null, and 3 becomes {"integerValue":"3"} while 3.5 becomes
// {"doubleValue":3.5}.
QJsonObject ValueCodec::fromPlain(const QJsonValue &plain)
{
    switch (plain.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QJsonObject {{QStringLiteral("nullValue"), QJsonValue::Null}};
    case QJsonValue::Bool: return QJsonObject {{QStringLiteral("booleanValue"), plain.toBool()}};
    case QJsonValue::Double:
        if (plain.toVariant().typeId() == QMetaType::LongLong)
            return integer(plain.toInteger());
        return real(plain.toDouble());
    case QJsonValue::String: return QJsonObject {{QStringLiteral("stringValue"), plain.toString()}};
    case QJsonValue::Array: {
        QJsonArray values;
        for (const QJsonValue &element : plain.toArray())
            values.append(fromPlain(element));
        return QJsonObject {{QStringLiteral("arrayValue"), QJsonObject {{QStringLiteral("values"), values}}}};
    }
    case QJsonValue::Object:
        return QJsonObject {
            {QStringLiteral("mapValue"), QJsonObject {{QStringLiteral("fields"), fieldsFromPlain(plain.toObject())}}}};
    }
    return {};
}

QJsonObject ValueCodec::fieldsFromPlain(const QJsonObject &plain)
{
    QJsonObject fields;
    for (auto it = plain.begin(); it != plain.end(); ++it)
        fields.insert(it.key(), fromPlain(it.value()));
    return fields;
}

std::optional<QJsonObject> ValueCodec::normalise(const QJsonValue &value, QString *error)
{
    return normaliseAt(value, 0, false, error);
}

std::optional<QJsonObject> ValueCodec::normaliseFields(const QJsonValue &fields, QString *error)
{
    return normaliseFieldsAt(fields, 0, error);
}

QJsonObject ValueCodec::integer(qint64 value)
{
    // Written as a text because a JSON number read as a double is exact only up to 2^53;
    // 9007199254740993 would come back as 9007199254740992.
    return QJsonObject {{QStringLiteral("integerValue"), QString::number(value)}};
}

QJsonObject ValueCodec::real(double value)
{
    // JSON has no number for NaN or the infinities, so they travel as texts, which doubleOf turns
    // back.
    if (std::isnan(value))
        return QJsonObject {{QStringLiteral("doubleValue"), QStringLiteral("NaN")}};
    if (std::isinf(value))
        return QJsonObject {
            {QStringLiteral("doubleValue"), value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity")}};
    // Kept as a text: a stored number -0 would read back as 0.
    if (value == 0 && std::signbit(value))
        return QJsonObject {{QStringLiteral("doubleValue"), QStringLiteral("-0")}};
    return QJsonObject {{QStringLiteral("doubleValue"), value}};
}

QJsonObject ValueCodec::timestamp(const QString &rfc3339)
{
    return QJsonObject {{QStringLiteral("timestampValue"), rfc3339}};
}

bool ValueCodec::isNumber(const QJsonObject &value)
{
    return value.contains(QLatin1String("integerValue")) || value.contains(QLatin1String("doubleValue"));
}

// Expects an integerValue; for another kind the lookup is undefined and the result is 0, the same
// as a real zero, so test the kind first.
qint64 ValueCodec::integerOf(const QJsonObject &value)
{
    return value.value(QLatin1String("integerValue")).toString().toLongLong();
}

// What is neither a number nor one of the known texts reads as NaN. That includes an integerValue,
// so callers must test the kind before they call this.
double ValueCodec::doubleOf(const QJsonObject &value)
{
    const QJsonValue inner = value.value(QLatin1String("doubleValue"));
    if (inner.isDouble())
        return inner.toDouble();
    const QString text = inner.toString();
    if (text == QLatin1String("Infinity"))
        return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-Infinity"))
        return -std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-0"))
        return -0.0;
    return std::numeric_limits<double>::quiet_NaN();
}

namespace {

qint64 storedTextSize(const QString &text)
{
    return text.toUtf8().size() + 1;
}

} // namespace

// Recurses through arrays and maps. The containers add nothing of their own: an empty array or map
// counts 0.
qint64 ValueCodec::storedSize(const QJsonObject &value)
{
    const QString kind = ValueCodec::kind(value);
    const QJsonValue inner = value.value(kind);
    if (kind == QLatin1String("stringValue"))
        return storedTextSize(inner.toString());
    if (kind == QLatin1String("bytesValue"))
        return QByteArray::fromBase64(inner.toString().toLatin1()).size();
    if (kind == QLatin1String("referenceValue")) {
        QString why;
        const auto path = ResourcePath::fromDocumentName(inner.toString(), &why);
        // A reference is counted like a document's name, without the 32 that storedDocumentSize
        // adds for the document itself. Segments "users" and "ab" give 16 + 32 + 6 + 3 = 57, less
        // 32 is 25.
        return path ? storedDocumentSize(path->segments(), {}) - 32 : storedTextSize(inner.toString());
    }
    if (kind == QLatin1String("geoPointValue"))
        return 16;
    if (kind == QLatin1String("arrayValue")) {
        qint64 size = 0;
        for (const QJsonValue &element : inner.toObject().value(QLatin1String("values")).toArray())
            size += storedSize(element.toObject());
        return size;
    }
    if (kind == QLatin1String("mapValue"))
        return storedFieldsSize(inner.toObject().value(QLatin1String("fields")).toObject());
    if (kind == QLatin1String("booleanValue") || kind == QLatin1String("nullValue"))
        return 1;
    // Left over for integers, doubles and times, which count the same whatever their value or the
    // length of their text form.
    return 8;
}

// Each field costs its key plus its value: "a" holding an integer is 2 + 8 = 10.
qint64 ValueCodec::storedFieldsSize(const QJsonObject &fields)
{
    qint64 size = 0;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        size += storedTextSize(it.key()) + storedSize(it.value().toObject());
    return size;
}

qint64 ValueCodec::storedDocumentSize(const QStringList &pathSegments, const QJsonObject &fields)
{
    // 16 belongs to the name and 32 to the document. With segments "users" and "ab" and one
    // integer field "a" the total is 48 + 10 + 6 + 3 = 67.
    qint64 size = 16 + 32 + storedFieldsSize(fields);
    for (const QString &segment : pathSegments)
        size += storedTextSize(segment);
    return size;
}

} // namespace tessaron::standin
