#include "core/network/rest/restrequest.h"

namespace tessaron {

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
    headers.removeIf([&](const auto &h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

QString RestRequest::describe() const
{
    return QString::fromLatin1(method) + QLatin1Char(' ') + path;
}

} // namespace tessaron
