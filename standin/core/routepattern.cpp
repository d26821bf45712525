#include "standin/core/routepattern.h"

#include <QUrl>

namespace tessaron::standin {

RoutePattern::RoutePattern(const QString &pattern) : m_text(pattern)
{
    QString body = pattern;
    if (body.startsWith(QLatin1Char('/')))
        body.remove(0, 1);
    if (body.endsWith(QLatin1Char('*'))) {
        m_wildcard = true;
        body.chop(1);
        if (body.endsWith(QLatin1Char('/')))
            body.chop(1);
    } else if (body.endsWith(QLatin1Char('/'))) {
        m_wildcard = true;
        body.chop(1);
    }
    if (body.isEmpty() && !m_wildcard) {
        m_segments.append(Segment {false, QString()}); // "/" itself
        return;
    }
    if (body.isEmpty())
        return;
    for (const QString &part : body.split(QLatin1Char('/'))) {
        if (part.size() > 2 && part.startsWith(QLatin1Char('{')) && part.endsWith(QLatin1Char('}')))
            m_segments.append(Segment {true, part.mid(1, part.size() - 2)});
        else
            m_segments.append(Segment {false, part});
    }
}

bool RoutePattern::match(const QByteArray &rawPath, Match *match) const
{
    QByteArray body = rawPath.startsWith('/') ? rawPath.mid(1) : rawPath;
    const QList<QByteArray> parts = body.split('/');
    if (parts.size() < m_segments.size() || (!m_wildcard && parts.size() != m_segments.size()))
        return false;
    Match result;
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        const QString decoded = QUrl::fromPercentEncoding(parts[i]);
        const Segment &segment = m_segments[i];
        if (segment.capture) {
            if (decoded.isEmpty())
                return false;
            result.params.insert(segment.text, decoded);
        } else if (decoded != segment.text) {
            return false;
        }
    }
    if (m_wildcard) {
        QList<QByteArray> restParts = parts.mid(m_segments.size());
        result.rawRest = restParts.join('/');
        result.rest = QUrl::fromPercentEncoding(result.rawRest);
    }
    if (match)
        *match = std::move(result);
    return true;
}

std::tuple<int, int, int> RoutePattern::specificity() const
{
    int literals = 0;
    int captures = 0;
    for (const Segment &segment : m_segments)
        (segment.capture ? captures : literals) += 1;
    return {literals, captures, m_wildcard ? 0 : 1};
}

} // namespace tessaron::standin
