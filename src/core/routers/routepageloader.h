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
// initial properties, those of the offered values that the page declares
// (its arguments by name, and "router", "location", "pageName",
// "pageArguments"), so a page declares only what it uses.
class RoutePageLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariantMap pageProperties READ pageProperties WRITE setPageProperties NOTIFY pagePropertiesChanged)
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)

public:
    explicit RoutePageLoader(QQuickItem *parent = nullptr);
    ~RoutePageLoader() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QVariantMap pageProperties() const { return m_pageProperties; }
    void setPageProperties(const QVariantMap &properties);
    QQuickItem *item() const { return m_item; }

Q_SIGNALS:
    void sourceChanged();
    void pagePropertiesChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void load();
    void create();
    void showError(const QString &error);

    QUrl m_source;
    bool m_showingError = false;
    QVariantMap m_pageProperties;
    std::unique_ptr<QQmlComponent> m_component;
    QPointer<QQuickItem> m_item;
};

} // namespace tessaron
