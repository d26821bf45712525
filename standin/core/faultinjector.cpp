/*
 * Picks the first matching rule in insertion order and counts down its uses.
 */
#include "standin/core/faultinjector.h"

namespace tessaron::standin {

std::optional<FaultInjector::Rule> FaultInjector::take(Kind kind, const QString &path)
{
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        Rule &rule = m_rules[i];
        if (rule.kind != kind || !path.startsWith(rule.pathPrefix))
            continue;
        // Copied first, since removeAt() destroys the rule when its count goes from 1 to 0.
        const Rule taken = rule;
        if (rule.remaining > 0 && --rule.remaining == 0)
            m_rules.removeAt(i);
        return taken;
    }
    return std::nullopt;
}

} // namespace tessaron::standin
