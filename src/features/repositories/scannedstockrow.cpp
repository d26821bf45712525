#include "features/repositories/scannedstockrow.h"

#include "features/utils/jsonreaders.h"
#include "features/utils/jsontextpool.h"

namespace tessaron::backendstock {

namespace {

// Whether the text starts and ends with a character that trimming keeps
// (ASCII and not white space): most texts, and they need no trimming.
bool endsUntrimmed(std::string_view utf8)
{
    const auto kept = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && byte != ' ' && (byte < '\t' || byte > '\r');
    };
    return !utf8.empty() && kept(utf8.front()) && kept(utf8.back());
}

} // namespace

QString ScannedRow::text(Keys keys) const
{
    const JsonScalar *v = first(keys);
    if (!v)
        return {};
    if (v->kind != JsonScalar::String)
        return asString(json(v));
    if (!texts)
        return v->string().trimmed();
    QString text = texts->string(*v);
    if (endsUntrimmed(v->text))
        return text;
    return std::move(text).trimmed();
}

std::optional<double> ScannedRow::optionalNumber(Keys keys) const
{
    const JsonScalar *v = first(keys);
    if (!v)
        return std::nullopt;
    if (v->kind == JsonScalar::Real)
        return v->real;
    if (v->kind == JsonScalar::Int)
        return double(v->integer);
    return asDouble(json(v));
}

std::optional<qint64> ScannedRow::optionalWhole(Keys keys) const
{
    const JsonScalar *v = first(keys);
    if (!v)
        return std::nullopt;
    if (v->kind == JsonScalar::Int)
        return v->integer;
    return asInt(json(v));
}

const JsonScalar *ScannedRow::first(Keys keys) const
{
    for (Key key : keys) {
        if (has(key))
            return &values[key];
    }
    return nullptr;
}

QJsonValue ScannedRow::json(const JsonScalar *v)
{
    return v ? v->toJsonValue() : QJsonValue(QJsonValue::Undefined);
}

} // namespace tessaron::backendstock
