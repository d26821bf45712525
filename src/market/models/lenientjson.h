#pragma once

#include "market/utils/jsonscalar.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// Readers of the backend's reply rows (floor sheet, bulk trades, broker
// figures) over the shared tolerant readers: a value of an unexpected kind
// gives the fallback, never an error.
namespace tessaron::lenientjson {

// Missing or null: the empty text; otherwise the value's text form.
QString text(const QJsonValue &value);
// Missing or null: nothing; otherwise text().
std::optional<QString> optionalText(const QJsonValue &value);
// An integer as is, a real truncated toward zero, a text holding an optional
// sign and digits parsed; anything else (also "1,234" or "12.5") the fallback.
qint64 integer(const QJsonValue &value, qint64 fallback = 0);
// A number as a double, a text parsed as a decimal number; anything else 0.
double decimal(const QJsonValue &value);
// A broker's member number as text: an integer (or a truncated real) in
// decimal, a text as is; anything else the empty text.
QString memberId(const QJsonValue &value);

// The same readers over a value of the one-pass reader: each gives what it
// gives for the equivalent JSON value.
QString text(const JsonScalar &value);
std::optional<QString> optionalText(const JsonScalar &value);
qint64 integer(const JsonScalar &value, qint64 fallback = 0);
double decimal(const JsonScalar &value);
QString memberId(const JsonScalar &value);
// An integer up to 2^53 either way: it converts to and from a double exactly,
// so every reader above gives it unchanged (texts in plain decimal).
inline bool isExactWhole(const JsonScalar &value)
{
    constexpr qint64 limit = qint64(1) << 53;
    return value.kind == JsonScalar::Int && value.integer <= limit && value.integer >= -limit;
}

} // namespace tessaron::lenientjson
