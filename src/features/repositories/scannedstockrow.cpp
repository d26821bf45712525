#include "features/repositories/scannedstockrow.h"

#include "features/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tessaron::backendstock {

QString ScannedRow::text(Keys keys) const
{
    const Scalar *v = first(keys);
    if (v && v->kind == Scalar::String)
        return decodeString(v->text, v->escaped).trimmed();
    return asString(json(v));
}

std::optional<double> ScannedRow::optionalNumber(Keys keys) const
{
    const Scalar *v = first(keys);
    if (v && v->kind == Scalar::Real)
        return v->real;
    if (v && v->kind == Scalar::Int)
        return double(v->integer);
    return asDouble(json(v));
}

std::optional<qint64> ScannedRow::optionalWhole(Keys keys) const
{
    const Scalar *v = first(keys);
    if (v && v->kind == Scalar::Int)
        return v->integer;
    return asInt(json(v));
}

const Scalar *ScannedRow::first(Keys keys) const
{
    for (Key key : keys) {
        if (has(key))
            return &values[key];
    }
    return nullptr;
}

QJsonValue ScannedRow::json(const Scalar *v)
{
    if (!v)
        return QJsonValue(QJsonValue::Undefined);
    switch (v->kind) {
    case Scalar::Absent:
    case Scalar::Null: return QJsonValue(QJsonValue::Undefined);
    case Scalar::Bool: return QJsonValue(v->boolean);
    case Scalar::Int: return QJsonValue(v->integer);
    case Scalar::Real: return QJsonValue(v->real);
    case Scalar::String: return QJsonValue(decodeString(v->text, v->escaped));
    case Scalar::Nested: {
        const QByteArray wrapped = "[" + QByteArray(v->text.data(), qsizetype(v->text.size())) + "]";
        return QJsonDocument::fromJson(wrapped).array().at(0);
    }
    }
    return QJsonValue(QJsonValue::Undefined);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

char16_t hex4(const char *p)
{
    return char16_t((hexDigit(p[0]) << 12) | (hexDigit(p[1]) << 8) | (hexDigit(p[2]) << 4) | hexDigit(p[3]));
}

} // namespace

// The text of a string the scanner has already checked.
QString decodeString(std::string_view raw, bool escaped)
{
    if (!escaped)
        return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    QString out;
    out.reserve(qsizetype(raw.size()));
    const char *p = raw.data();
    const char *end = p + raw.size();
    while (p < end) {
        const char *plain = p;
        while (p < end && *p != '\\')
            ++p;
        out += QString::fromUtf8(plain, qsizetype(p - plain));
        if (p == end)
            break;
        const char c = p[1];
        p += 2;
        switch (c) {
        case 'b': out += QChar(u'\b'); break;
        case 'f': out += QChar(u'\f'); break;
        case 'n': out += QChar(u'\n'); break;
        case 'r': out += QChar(u'\r'); break;
        case 't': out += QChar(u'\t'); break;
        case 'u':
            out += QChar(hex4(p));
            p += 4;
            break;
        default: out += QChar(char16_t(c)); break; // '"', '\\', '/'
        }
    }
    return out;
}

} // namespace tessaron::backendstock
