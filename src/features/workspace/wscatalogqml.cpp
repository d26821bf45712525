/*
 * Wraps the catalogue functions for QML, turning tools into the maps that
 * ServicesCatalogue::itemMap() makes and optional values into ones JavaScript can test. It holds
 * no state: what remember() records lives in the catalogue's process-wide table, and describe()
 * reads it from there.
 */
#include "features/workspace/wscatalogqml.h"

#include "features/services/servicesqml.h"
#include "features/workspace/wscatalog.h"

namespace tessaron {

namespace {

QVariantMap catalogHeader(const QString &label)
{
    return {{QStringLiteral("header"), label}};
}

QVariantMap catalogRow(const QVariant &item)
{
    return {{QStringLiteral("item"), item}};
}

} // namespace

QVariantList WsCatalog::quickPicks() const
{
    QVariantList picks;
    for (const ServiceItem &item : wsQuickPicks())
        picks << ServicesCatalogue::itemMap(item);
    return picks;
}

QVariantMap WsCatalog::describe(const QString &location, const QVariant &storedTitle) const
{
    // QML may pass undefined, null or a value that is not text; these count as no title.
    const bool hasTitle = storedTitle.isValid() && !storedTitle.isNull() && storedTitle.canConvert<QString>();
    const WsPageDescription description
        = wsDescribe(location, hasTitle ? std::optional(storedTitle.toString()) : std::nullopt);
    // A null pointer variant reaches QML as null, whereas an invalid QVariant would arrive as
    // undefined.
    return {{QStringLiteral("title"), description.title}, {QStringLiteral("glyph"), description.glyph},
        {QStringLiteral("item"),
            description.item ? QVariant(ServicesCatalogue::itemMap(*description.item)) : QVariant::fromValue(nullptr)}};
}

void WsCatalog::remember(const QString &path, const QString &title) const
{
    // A title that matches no tool is ignored, and the path stays unremembered.
    if (const auto item = wsServiceByTitle(title))
        wsRememberService(path, *item);
}

QVariantList WsCatalog::pagePickerEntries(const QString &query, bool withChart) const
{
    const QString q = query.trimmed().toLower();
    QVariantList entries;
    // An empty query is part of any word, so it shows the chart row. "har" matches too, but
    // "charts" does not.
    if (withChart && QStringLiteral("chart").contains(q))
        entries << catalogRow(
            QVariantMap {{QStringLiteral("chart"), true}, {QStringLiteral("title"), QStringLiteral("Chart")}});
    for (const WsCatalogSection &section : wsCatalog()) {
        QVariantList matches;
        for (const ServiceItem &item : section.items) {
            if (item.matchesSearch(q))
                matches << catalogRow(ServicesCatalogue::itemMap(item));
        }
        // A section without matches gets no header. The rows are appended to the same flat list,
        // so a section with two matches adds three entries.
        if (!matches.isEmpty())
            entries << catalogHeader(section.title) << matches;
    }
    return entries;
}

QString WsCatalog::pathOf(const QString &location) const
{
    return wsPathOf(location);
}

} // namespace tessaron

#include "moc_wscatalogqml.cpp"
