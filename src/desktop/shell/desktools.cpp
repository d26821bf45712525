/*
 * Offers tool search over two sources: a fixed list filtered here, and the services catalogue,
 * whose own search does the matching. Service hits pass through deskToolOf(), so callers get the
 * same type from both.
 */
#include "desktop/shell/desktools.h"

#include <QSet>

namespace tessaron {

QList<DeskTool> DeskToolList::searchServices(const QString &query) const
{
    // Trimming makes a blank query count as empty; an empty string would otherwise be contained in
    // every title.
    const QString q = query.trimmed();
    QList<DeskTool> found;
    if (q.isEmpty())
        return found;
    QSet<QString> titles;
    for (const DeskTool &tool : m_tools) {
        if (!tool.searchable || titles.contains(tool.title))
            continue;
        // The title is claimed before the match is tested, so a later tool of the same title stays
        // out even if only its keywords match.
        titles.insert(tool.title);
        const bool matches = tool.title.contains(q, Qt::CaseInsensitive)
            || std::any_of(tool.keywords.cbegin(), tool.keywords.cend(),
                [&](const QString &word) { return word.contains(q, Qt::CaseInsensitive); });
        if (matches)
            found.append(tool);
    }
    return found;
}

namespace {

class ServiceTools final : public DeskToolCatalogue {
public:
    QList<DeskTool> searchServices(const QString &query) const override
    {
        QList<DeskTool> tools;
        for (const ServiceItem &item : ServicesData::searchServices(query))
            tools.append(deskToolOf(item));
        return tools;
    }
};

} // namespace

DeskTool deskToolOf(const ServiceItem &item)
{
    DeskTool tool;
    tool.title = item.title;
    tool.subtitle = item.description;
    tool.icon = item.icon;
    tool.section = item.section;
    tool.keywords = item.keywords;
    return tool;
}

const DeskToolCatalogue &deskServiceTools()
{
    static const ServiceTools tools;
    return tools;
}

} // namespace tessaron
