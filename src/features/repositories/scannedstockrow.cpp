#include "features/repositories/scannedstockrow.h"

#include "features/utils/jsonreaders.h"

namespace tessaron::backendstock {

QString ScannedRow::text(Keys keys) const
{
    const JsonScalar *v = first(keys);
    if (v && v->kind == JsonScalar::String)
        return v->string().trimmed();
    return asString(json(v));
}

std::optional<double> ScannedRow::optionalNumber(Keys keys) const
{
    const JsonScalar *v = first(keys);
    if (v && v->kind == JsonScalar::Real)
        return v->real;
    if (v && v->kind == JsonScalar::Int)
        return double(v->integer);
    return asDouble(json(v));
}

std::optional<qint64> ScannedRow::optionalWhole(Keys keys) const
{
    const JsonScalar *v = first(keys);
    if (v && v->kind == JsonScalar::Int)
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
