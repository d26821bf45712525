#include "core/routers/pageregistry.h"

namespace tessaron {

PageRegistry::PageRegistry()
{
    add(QStringLiteral("NotFoundPage"), notFoundUrl());
}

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

QUrl PageRegistry::notFoundUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Routing/qml/NotFoundPage.qml"));
}

} // namespace tessaron
