#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tessaron::standin {

// Typed document values in their wire form: an object with one key naming the
// kind ({"integerValue":"5"}, {"mapValue":{"fields":{...}}}, ...).
class ValueCodec {
public:
    // Plain JSON as typed values: whole numbers (as the JSON reader keeps
    // them) are integers, other numbers doubles, texts (dates included) texts.
    static QJsonObject fromPlain(const QJsonValue &plain);
    static QJsonObject fieldsFromPlain(const QJsonObject &plain);

    // Checks a value from a request and gives its canonical form (integers as
    // texts, times in UTC); none with a reason when it is not a valid value.
    static std::optional<QJsonObject> normalise(const QJsonValue &value, QString *error);
    // The same for a "fields" object (field name -> value).
    static std::optional<QJsonObject> normaliseFields(const QJsonValue &fields, QString *error);

    static QJsonObject integer(qint64 value);
    static QJsonObject real(double value);
    static QJsonObject timestamp(const QString &rfc3339);

    // The kind key ("integerValue", ...) of a canonical value.
    static QString kind(const QJsonObject &value) { return value.isEmpty() ? QString() : value.begin().key(); }
    static bool isNumber(const QJsonObject &value);
    static qint64 integerOf(const QJsonObject &value);
    // Doubles may be stored as "NaN", "Infinity" or "-Infinity".
    static double doubleOf(const QJsonObject &value);

    // Sizes as the database counts them against its limits: a text takes
    // its UTF-8 bytes plus 1, a number or time 8, a boolean or null 1, a
    // geo point 16, bytes their length, a reference its document's name, an
    // array or map the sum of its parts (keys counted as texts).
    static qint64 storedSize(const QJsonObject &value);
    static qint64 storedFieldsSize(const QJsonObject &fields);
    // A document's: its name (each segment as a text, plus 16), its fields, plus 32.
    static qint64 storedDocumentSize(const QStringList &pathSegments, const QJsonObject &fields);
};

} // namespace tessaron::standin
