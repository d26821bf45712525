/*
 * Holds the slower paths behind ScannedRow's inline readers, which come here for texts that may
 * need trimming and for values not already of the wanted number kind.
 */
#include "market/repositories/scannedstockrow.h"

#include "market/utils/jsonreaders.h"
#include "market/utils/jsontextpool.h"
#include "market/utils/plainnumber.h"

#include <algorithm>

namespace tessaron::backendstock {

QString ScannedRow::otherText(const JsonScalar &v) const
{
    if (v.kind != JsonScalar::String)
        return asString(v.toJsonValue());
    if (!texts)
        return v.string().trimmed();
    // The hint slot is the value's position in `values`, so `v` must be an element of this row's
    // array; a copy would give a meaningless index.
    return (hints ? texts->plain(v.text, hints[&v - values.data()]) : texts->string(v)).trimmed();
}

QString ScannedRow::upperText(Keys keys) const
{
    // A text already in capitals (symbols are) needs no case mapping.
    const JsonScalar *v = first(keys);
    // Any non-ASCII byte counts as not capital: "AAPL" skips toUpper(), "Brk" does not.
    const bool capitals = v && v->kind == JsonScalar::String
        && std::none_of(v->text.begin(), v->text.end(),
            [](char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; });
    return capitals ? textOf(v) : textOf(v).toUpper();
}

std::optional<double> ScannedRow::otherNumber(const JsonScalar &v)
{
    if (const auto number = plainNumberText(v))
        return number->kind == JsonScalar::Int ? double(number->integer) : number->real;
    return asDouble(v.toJsonValue());
}

std::optional<qint64> ScannedRow::otherWhole(const JsonScalar &v)
{
    // A real number is not cut down here; asInt decides what becomes of it.
    if (const auto number = plainNumberText(v); number && number->kind == JsonScalar::Int)
        return number->integer;
    return asInt(v.toJsonValue());
}

} // namespace tessaron::backendstock
