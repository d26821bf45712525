#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace tessaron {

// What a navigation opens: the location text split into its raw path and its
// decoded query, the path parameters once matched, and the extra.
struct NavigationState {
    QString location; // as opened, with its query
    QString path; // raw (still percent-encoded) path, without query or fragment
    QList<std::pair<QString, QString>> query; // decoded, in order
    QHash<QString, QString> pathParams; // decoded, filled by matching
    QVariant extra;

    // The first value of a query parameter; a name without "=" has the empty value.
    std::optional<QString> queryValue(const QString &name) const;

    static NavigationState fromLocation(const QString &location, const QVariant &extra = {});
};

// A value encoded as a URI component (query value or one path segment):
// everything but unreserved characters is percent-encoded.
QString encodeUriComponent(const QString &value);
// Percent-decoding of a query component, where "+" also stands for a blank.
QString decodeQueryComponent(const QString &value);
// Percent-decoding of one path segment.
QString decodePathSegment(const QString &segment);
// A decimal integer with an optional sign and nothing else; none when the text
// is not one or does not fit.
std::optional<int> parseRouteInt(const QString &text);

} // namespace tessaron
