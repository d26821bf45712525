/*
 * Writes doubles and JSON values as readable debug text. The overload for a JSON value picks the
 * form by type and calls those for objects and arrays, which call it again for their members, so
 * nested values are followed down. Strings appear without quotes, so the text is not JSON.
 */
#include "core/errors/displaytext.h"

#include <QLocale>

#include <cmath>

namespace tessaron {

QString displayText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // 5.0 comes out as "5" and gets its ".0" below, while "1e+22" already reads as a double.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Whole doubles keep their ".0" so they read apart from integers.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString displayText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QStringLiteral("null");
    case QJsonValue::Bool: return displayText(value.toBool());
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // JSON has one number type, so a whole value is shown as an integer: 5.0 gives "5", 2.5
        // stays "2.5". The bound is 2^53, below which a double holds each integer exactly.
        if (std::trunc(d) == d && std::abs(d) < 9007199254740992.0)
            return QString::number(qint64(d));
        return displayText(d);
    }
    case QJsonValue::String: return value.toString();
    case QJsonValue::Array: return displayText(value.toArray());
    case QJsonValue::Object: return displayText(value.toObject());
    }
    return QStringLiteral("null");
}

QString displayText(const QJsonObject &value)
{
    QStringList parts;
    for (auto it = value.begin(); it != value.end(); ++it)
        parts << it.key() + QStringLiteral(": ") + displayText(QJsonValue(it.value()));
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString displayText(const QJsonArray &value)
{
    QStringList parts;
    for (const QJsonValue &v : value)
        parts << displayText(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace tessaron
