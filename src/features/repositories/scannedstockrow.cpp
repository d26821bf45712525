#include "features/repositories/scannedstockrow.h"

#include "features/utils/jsonreaders.h"
#include "features/utils/jsontextpool.h"
#include "features/utils/plainnumber.h"

#include <algorithm>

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
        return asString(v->toJsonValue());
    if (!texts)
        return v->string().trimmed();
    QString text = hints ? texts->plain(v->text, hints[v - values.data()]) : texts->string(*v);
    if (endsUntrimmed(v->text))
        return text;
    return std::move(text).trimmed();
}

QString ScannedRow::upperText(Keys keys) const
{
    // A text already in capitals (symbols are) needs no case mapping.
    const JsonScalar *v = first(keys);
    const bool capitals = v && v->kind == JsonScalar::String
        && std::none_of(v->text.begin(), v->text.end(),
            [](char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; });
    return capitals ? text(keys) : text(keys).toUpper();
}

std::optional<double> ScannedRow::otherNumber(const JsonScalar &v)
{
    if (const auto number = plainNumberText(v))
        return number->kind == JsonScalar::Int ? double(number->integer) : number->real;
    return asDouble(v.toJsonValue());
}

std::optional<qint64> ScannedRow::otherWhole(const JsonScalar &v)
{
    if (const auto number = plainNumberText(v); number && number->kind == JsonScalar::Int)
        return number->integer;
    return asInt(v.toJsonValue());
}

} // namespace tessaron::backendstock
