#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <tuple>

namespace tessaron::standin {

// A route's path pattern, matched segment by segment against the raw path:
//   "/health"                      exact
//   "/v0/b/{bucket}/o"             "{name}" takes one segment (decoded)
//   "/v1/projects/*", "/api/"      a trailing "*" (or a trailing "/") takes
//                                  the rest of the path, which may be empty
// Literal segments compare with the decoded path segment.
class RoutePattern {
public:
    explicit RoutePattern(const QString &pattern);

    struct Match {
        QHash<QString, QString> params;
        QString rest;
        QByteArray rawRest;
    };
    bool match(const QByteArray &rawPath, Match *match) const;

    // More literal segments win, then more captures, then no wildcard.
    std::tuple<int, int, int> specificity() const;
    const QString &text() const { return m_text; }

private:
    struct Segment {
        bool capture = false;
        QString text; // literal text or capture name
    };
    QString m_text;
    QList<Segment> m_segments;
    bool m_wildcard = false;
};

} // namespace tessaron::standin
