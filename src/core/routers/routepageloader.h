#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlComponent;

namespace tessaron {

// Shows one routed page: creates the page's component and hands it, as
// initial properties, the arguments its route passes (which the page declares
// as required properties; one it lacks is reported in the routing log, never
// passed) and those of the offered values ("router", "location",
// "displayLocation", "pageName", "pageArguments") that the page declares, so
// a page declares only what it uses of those.
class RoutePageLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString pageName READ pageName WRITE setPageName NOTIFY pageNameChanged)
    Q_PROPERTY(QVariantMap pageArguments READ pageArguments WRITE setPageArguments NOTIFY pageArgumentsChanged)
    Q_PROPERTY(QVariantMap pageProperties READ pageProperties WRITE setPageProperties NOTIFY pagePropertiesChanged)
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
    Q_PROPERTY(QQuickItem *pageParent READ pageParent WRITE setPageParent NOTIFY pageParentChanged)

public:
    explicit RoutePageLoader(QQuickItem *parent = nullptr);
    ~RoutePageLoader() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    // For the report of arguments the page cannot take (the source's file name when empty).
    QString pageName() const { return m_pageName; }
    void setPageName(const QString &name);
    QVariantMap pageArguments() const { return m_pageArguments; }
    void setPageArguments(const QVariantMap &arguments);
    QVariantMap pageProperties() const { return m_pageProperties; }
    void setPageProperties(const QVariantMap &properties);
    QQuickItem *item() const { return m_item; }
    // Where the page is placed and sized: the loader itself unless set (the
    // column of the desktop route frame).
    QQuickItem *pageParent() const { return m_pageParent; }
    void setPageParent(QQuickItem *parent);

Q_SIGNALS:
    void sourceChanged();
    void pageNameChanged();
    void pageArgumentsChanged();
    void pagePropertiesChanged();
    void itemChanged();
    void pageParentChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void load();
    void create();
    void showError(const QString &error);
    void place(QQuickItem *page);
    void fit();

    QUrl m_source;
    bool m_showingError = false;
    QString m_pageName;
    QVariantMap m_pageArguments;
    QVariantMap m_pageProperties;
    std::unique_ptr<QQmlComponent> m_component;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_pageParent;
    QMetaObject::Connection m_parentWidth;
    QMetaObject::Connection m_parentHeight;
};

} // namespace tessaron
