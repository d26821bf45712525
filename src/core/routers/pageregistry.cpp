/*
 * Maps page names to component URLs: adding a name again replaces its URL, and an unknown name
 * gives the placeholder.
 */
#include "core/routers/pageregistry.h"

namespace tessaron {

void PageRegistry::add(const QString &pageName, const QUrl &component)
{
    m_pages.insert(pageName, component);
}

QUrl PageRegistry::url(const QString &pageName) const
{
    return m_pages.value(pageName, placeholderUrl());
}

QUrl PageRegistry::placeholderUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Routing/qml/PlaceholderPage.qml"));
}

} // namespace tessaron
