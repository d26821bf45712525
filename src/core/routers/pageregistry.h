#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

namespace tessaron {

// Which QML component shows each page of the route table. Features add their
// pages at start-up; a page nobody has added yet shows the placeholder page.
class PageRegistry {
public:
    void add(const QString &pageName, const QUrl &component);
    bool contains(const QString &pageName) const { return m_pages.contains(pageName); }
    QUrl url(const QString &pageName) const;

    static QUrl placeholderUrl();

private:
    QHash<QString, QUrl> m_pages;
};

} // namespace tessaron
