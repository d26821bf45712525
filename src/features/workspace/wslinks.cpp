/*
 * Answers questions about pane links from the workspace model's link functions and holds no state;
 * a name is resolved to its link anew on each call.
 */
#include "features/workspace/wslinks.h"

#include "features/workspace/workspacemodel.h"

#include <QColor>

namespace tessaron {

QVariantList WsLinks::all() const
{
    QVariantList out;
    for (const WsLink link : wsLinks())
        out << QVariantMap {{QStringLiteral("name"), wsLinkName(link)}, {QStringLiteral("label"), wsLinkLabel(link)},
            {QStringLiteral("color"), colorOf(wsLinkName(link))}};
    return out;
}

QVariant WsLinks::colorOf(const QString &name) const
{
    // An invalid QColor marks a link without a colour; as an empty QVariant it reaches QML as
    // undefined instead of as some colour.
    const QColor colour = wsLinkColor(wsLinkFromName(name));
    return colour.isValid() ? QVariant(colour) : QVariant();
}

QString WsLinks::tooltipOf(const QString &name) const
{
    const WsLink link = wsLinkFromName(name);
    return link == WsLink::none ? QStringLiteral("Link") : wsLinkLabel(link) + QStringLiteral(" link");
}

} // namespace tessaron

#include "moc_wslinks.cpp"
