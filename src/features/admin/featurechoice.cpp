/*
 * Settles which tool a message's button opens and lists the tools to choose from, all drawn from
 * FeatureLinks. The static rule works on optionals for C++ callers, and the QML method wraps it
 * with empty strings.
 */
#include "features/admin/featurechoice.h"

#include "features/services/featurelinks.h"

namespace tessaron {

std::optional<QString> FeatureChoice::effectiveKey(
    const std::optional<QString> &picked, const QString &title, const QString &message)
{
    // A picked key is returned as it is, without a check that it names a tool.
    if (picked && !picked->isEmpty())
        return picked;
    // The blank keeps the two texts apart: "Pay" and "day" read as "Pay day", not "Payday".
    const std::optional<ServiceItem> named = FeatureLinks::firstIn(title + QLatin1Char(' ') + message);
    if (!named)
        return std::nullopt;
    // The search yields a tool, not its key, so the first link with an equal tool supplies it.
    for (const FeatureLinks::Link &link : FeatureLinks::all()) {
        if (link.service == *named)
            return link.key;
    }
    return std::nullopt;
}

QString FeatureChoice::effectiveFeatureKey(const QString &picked, const QString &title, const QString &message) const
{
    return effectiveKey(picked.isEmpty() ? std::nullopt : std::optional<QString>(picked), title, message)
        .value_or(QString());
}

QString FeatureChoice::titleOf(const QString &key) const
{
    if (key.isEmpty())
        return {};
    const std::optional<ServiceItem> tool = FeatureLinks::resolve(key);
    return tool ? tool->title : QString();
}

QVariantList FeatureChoice::tools(const QString &search) const
{
    const QString needle = search.trimmed().toLower();
    QVariantList out;
    for (const FeatureLinks::Link &link : FeatureLinks::all()) {
        // An empty search lists every tool, since any key contains the empty string.
        if (!link.service.matchesSearch(needle) && !link.key.contains(needle))
            continue;
        out.append(QVariantMap {{QStringLiteral("key"), link.key}, {QStringLiteral("title"), link.service.title},
            {QStringLiteral("icon"), link.service.icon}});
    }
    return out;
}

} // namespace tessaron

#include "moc_featurechoice.cpp"
