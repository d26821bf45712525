/*
 * Splits an opened location into path and query and holds the decoding helpers for both. The query
 * text is cut at its separators first and decoded afterwards, piece by piece, so an encoded
 * separator stays inside its value.
 */
#include "core/routers/navigationstate.h"

#include <QUrl>

namespace tessaron {

std::optional<QString> NavigationState::queryValue(const QString &name) const
{
    for (const auto &[key, value] : query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

NavigationState NavigationState::fromLocation(const QString &location, const QVariant &extra)
{
    NavigationState state;
    state.location = location;
    state.extra = extra;

    QString rest = location;
    // The fragment goes first, so a "?" after the "#" is not taken for a query.
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        rest.truncate(hash);
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    state.path = question >= 0 ? rest.left(question) : rest;
    if (question < 0)
        return state;

    const QString rawQuery = rest.mid(question + 1);
    for (const QString &item : rawQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // Only the first "=" divides: "a=b=c" gives the value "b=c".
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString key = eq >= 0 ? item.left(eq) : item;
        const QString value = eq >= 0 ? item.mid(eq + 1) : QString();
        state.query.append({decodeQueryComponent(key), decodeQueryComponent(value)});
    }
    return state;
}

QString encodeUriComponent(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString decodeQueryComponent(const QString &value)
{
    QString plusAsBlank = value;
    // Must come before percent-decoding: "a%2Bb+c" then gives "a+b c", with the encoded plus kept.
    plusAsBlank.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(plusAsBlank.toUtf8());
}

QString decodePathSegment(const QString &segment)
{
    return QUrl::fromPercentEncoding(segment.toUtf8());
}

std::optional<int> parseRouteInt(const QString &text)
{
    qsizetype digitsFrom = 0;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        digitsFrom = 1;
    if (text.size() <= digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        // Refuses blanks, which toInt() alone would accept around the number.
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // "2147483648" passes the digit test but exceeds int, so ok becomes false.
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace tessaron
