/*
 * Reads the candle's pattern names in the order sent; a value that is not an array gives an empty
 * list, and items that are not texts are skipped.
 */
#include "market/models/lastcandle.h"

#include <QJsonArray>

namespace tessaron {

QStringList LastCandle::patterns() const
{
    QStringList result;
    const QJsonValue list = at(QStringLiteral("patterns"));
    if (!list.isArray())
        return result;
    for (const QJsonValue &item : list.toArray()) {
        if (item.isString())
            result.append(item.toString());
    }
    return result;
}

} // namespace tessaron

#include "moc_lastcandle.cpp"
