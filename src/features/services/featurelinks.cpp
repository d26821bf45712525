/*
 * Turns names and running text into catalogue tools through one hash from snake_case text to tool,
 * built from ServicesData::allSearchableServices() on first use and kept from then on. resolve()
 * reduces its input with slug() and looks the result up; humanize() and firstIn() pick candidate
 * words with tokenPattern() and hand them to resolve(). all() goes the other way, from the tools
 * to the keys that lead back to them.
 */
#include "features/services/featurelinks.h"

#include <QHash>
#include <QRegularExpression>

namespace tessaron::FeatureLinks {

namespace {

// Feature keys first, then title slugs; the first claim of a text wins.
const QHash<QString, ServiceItem> &lookup()
{
    static const QHash<QString, ServiceItem> map = [] {
        QHash<QString, ServiceItem> m;
        const QList<ServiceItem> all = ServicesData::allSearchableServices();
        for (const ServiceItem &item : all) {
            if (!item.featureKey.isEmpty() && !m.contains(item.featureKey))
                m.insert(item.featureKey, item);
        }
        // Titles go in second so that they cannot displace a feature key. Trendline Breakout,
        // whose key dow_theory already belongs to Dow Signals, is still found as
        // trendline_breakout.
        for (const ServiceItem &item : all) {
            const QString s = slug(item.title);
            if (!m.contains(s))
                m.insert(s, item);
        }
        return m;
    }();
    return map;
}

} // namespace

const QRegularExpression &tokenPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\b[a-z][a-z0-9]*(?:_[a-z0-9]+)+\\b"));
    return pattern;
}

QString slug(const QString &text)
{
    QString lowered = text.trimmed().toLower();
    lowered.replace(QLatin1Char('&'), QLatin1String(" and "));
    QString out;
    out.reserve(lowered.size());
    bool gap = false;
    for (const QChar c : std::as_const(lowered)) {
        const char16_t u = c.unicode();
        // Anything outside these ranges, accented letters included, counts as a gap: "Safe &
        // Steady" ends as safe_and_steady.
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) {
            if (gap && !out.isEmpty())
                out.append(QLatin1Char('_'));
            gap = false;
            out.append(c);
        } else {
            gap = true;
        }
    }
    return out; // runs at either end never reach it
}

std::optional<ServiceItem> resolve(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString s = slug(*text);
    if (s.isEmpty())
        return std::nullopt;
    const auto found = lookup().constFind(s);
    if (found == lookup().cend())
        return std::nullopt;
    return *found;
}

QString humanize(const QString &text)
{
    QString out;
    qsizetype from = 0;
    auto matches = tokenPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const auto tool = resolve(match.captured(0));
        // An unknown token leaves from unchanged, so its text is copied with the next stretch. In
        // "try rsi_filter now" from goes from 0 to 14, giving "try RSI Filter now".
        if (!tool)
            continue;
        out.append(QStringView(text).mid(from, match.capturedStart(0) - from));
        out.append(tool->title);
        from = match.capturedEnd(0);
    }
    out.append(QStringView(text).mid(from));
    return out;
}

std::optional<ServiceItem> firstIn(const QString &text)
{
    auto matches = tokenPattern().globalMatch(text);
    while (matches.hasNext()) {
        if (auto tool = resolve(matches.next().captured(0)))
            return tool;
    }
    return std::nullopt;
}

QList<Link> all()
{
    QList<Link> links;
    for (const ServiceItem &item : ServicesData::allSearchableServices()) {
        const QString key = item.featureKey.isEmpty() ? slug(item.title) : item.featureKey;
        const auto found = lookup().constFind(key);
        // A tool is linked only if its key leads back to it; dow_theory finds Dow Signals, so
        // Trendline Breakout gets no link.
        if (found != lookup().cend() && *found == item)
            links.append({key, item});
    }
    std::stable_sort(links.begin(), links.end(), [](const Link &a, const Link &b) {
        return a.service.title < b.service.title; // code-unit order
    });
    return links;
}

} // namespace tessaron::FeatureLinks
