#pragma once

#include "features/repositories/backendstockrow.h"
#include "features/utils/jsonscalar.h"

#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

// The row values of the live snapshot reader.
namespace tessaron {
class JsonTextPool;
}

namespace tessaron::backendstock {

// A scanned row's values by key; the conversions are those of the tolerant
// readers on the equivalent JSON value.
class ScannedRow {
public:
    std::array<JsonScalar, KeyCount> values {};
    // Where the texts of a snapshot are shared (sectors, statuses and the
    // like repeat on every row); none: each text is its own.
    JsonTextPool *texts = nullptr;

    bool has(Key key) const { return values[key].isPresent(); }
    QString text(Keys keys) const;
    double number(Keys keys) const { return optionalNumber(keys).value_or(0.0); }
    qint64 whole(Keys keys) const { return optionalWhole(keys).value_or(0); }
    std::optional<double> optionalNumber(Keys keys) const;
    std::optional<qint64> optionalWhole(Keys keys) const;

private:
    const JsonScalar *first(Keys keys) const;
    // The value as the JSON document would hold it (the less common kinds).
    static QJsonValue json(const JsonScalar *v);
};

} // namespace tessaron::backendstock
