#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tessaron::standin {

// Injected faults for tests: requests whose path starts with a prefix fail
// with a status, lose their connection or wait first. Each rule serves a
// number of requests (a negative count: until cleared).
class FaultInjector {
public:
    enum class Kind { Fail, Drop, Delay };
    struct Rule {
        Kind kind = Kind::Fail;
        QString pathPrefix;
        int status = 503;
        int delayMs = 0;
        int remaining = 1;
        // Drop: serve the request first, then lose its answer.
        bool after = false;
        // A failure's own body, sent as text/html (a firewall's page);
        // none gives the usual JSON error.
        std::optional<QByteArray> body;
    };

    void add(const Rule &rule) { m_rules.append(rule); }
    void clear() { m_rules.clear(); }
    // Uses up one request of the oldest rule of that kind matching path.
    std::optional<Rule> take(Kind kind, const QString &path);
    const QList<Rule> &rules() const { return m_rules; }

private:
    QList<Rule> m_rules;
};

} // namespace tessaron::standin
