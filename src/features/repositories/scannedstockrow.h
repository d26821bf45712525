#pragma once

#include "features/repositories/backendstockrow.h"

#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

// The row values of the live snapshot reader, and the text of the strings it
// has checked.
namespace tessaron::backendstock {

// One value of a row, kept as read: scalars as such, strings and nested
// values as their text.
struct Scalar {
    enum Kind : quint8 { Absent, Null, Bool, Int, Real, String, Nested };
    Kind kind = Absent;
    bool escaped = false;
    bool boolean = false;
    qint64 integer = 0;
    double real = 0;
    std::string_view text; // String: between the quotes; Nested: the whole value
};

// The value of a hexadecimal digit; -1 for any other character.
int hexDigit(char c);
// The text of a string already checked as JSON (without its quotes).
QString decodeString(std::string_view raw, bool escaped);

// A scanned row's values by key; the conversions are those of the tolerant
// readers on the equivalent JSON value.
class ScannedRow {
public:
    std::array<Scalar, KeyCount> values {};

    bool has(Key key) const { return values[key].kind != Scalar::Absent && values[key].kind != Scalar::Null; }
    QString text(Keys keys) const;
    double number(Keys keys) const { return optionalNumber(keys).value_or(0.0); }
    qint64 whole(Keys keys) const { return optionalWhole(keys).value_or(0); }
    std::optional<double> optionalNumber(Keys keys) const;
    std::optional<qint64> optionalWhole(Keys keys) const;

private:
    const Scalar *first(Keys keys) const;
    // The value as the JSON document would hold it (the less common kinds).
    static QJsonValue json(const Scalar *v);
};

} // namespace tessaron::backendstock
