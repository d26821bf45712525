/*
 * Escapes path segments and looks up or replaces headers by name regardless of case.
 */
#include "core/network/rest/restrequest.h"

#include <QUrl>

#include <stdexcept>

namespace tessaron {

QString restPathSegment(const QString &text)
{
    // Percent-encoding leaves dots unchanged, so these two would otherwise stay live as relative
    // path steps.
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        throw std::invalid_argument("not a valid path segment");
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QByteArray headerValue(const RestHeaders &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void RestRequest::setHeader(const QByteArray &name, const QByteArray &value)
{
    // Old entries go first, so setting "accept" over "Accept" leaves one header, not two.
    headers.removeIf([&](const auto &h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

QString RestRequest::describe() const
{
    return QString::fromLatin1(method) + QLatin1Char(' ') + path;
}

} // namespace tessaron
