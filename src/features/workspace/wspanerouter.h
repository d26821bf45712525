#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class PageRegistry;
class Router;

// A page pane's own router over the application's routes in the desktop
// frame ("/workspace" left out: it cannot nest), with Back and Forward. Its
// first page is the pane's start page ("/workspace-pane", shown as no
// location); Back from the first page returns to it. Plain pages a tool
// pushes open in the pane but change neither its location nor its depth.
class WsPaneRouter : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tessaron::Router *router READ router NOTIFY routerChanged)
    // The shown location with its query; empty on the start page.
    Q_PROPERTY(QString location READ location NOTIFY changed)
    // Routed pages on the stack, the start page included.
    Q_PROPERTY(int depth READ depth NOTIFY changed)
    Q_PROPERTY(bool canBack READ canBack NOTIFY changed)
    Q_PROPERTY(bool canForward READ canForward NOTIFY changed)
    // What the pane offers its pages (their publish(symbol)); pages on this
    // router are embedded.
    Q_PROPERTY(QObject *embedding READ embedding WRITE setEmbedding NOTIFY embeddingChanged)
public:
    explicit WsPaneRouter(QObject *parent = nullptr);
    ~WsPaneRouter() override;

    // A pane's router on its start page: the start route, then the
    // application's routes in the desktop frame.
    static std::shared_ptr<Router> makeRouter(std::shared_ptr<const PageRegistry> pages = {});
    // For tests and for code that has its router at hand.
    void setRouter(std::shared_ptr<Router> router);

    Router *router() const { return m_router.get(); }
    QString location() const { return m_location; }
    int depth() const { return m_depth; }
    bool canBack() const { return m_depth >= 2; }
    bool canForward() const { return !m_forward.isEmpty(); }
    QStringList forwardStack() const { return m_forward; }
    QObject *embedding() const { return m_embedding; }
    void setEmbedding(QObject *embedding);

    static inline const QString startLocation = QStringLiteral("/workspace-pane");

    // A new page on top: the forward stack empties.
    Q_INVOKABLE void open(const QString &location);
    Q_INVOKABLE void back();
    Q_INVOKABLE void forward();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void routerChanged();
    void changed();
    void embeddingChanged();

private:
    void follow();

    std::shared_ptr<Router> m_router;
    QString m_location;
    int m_depth = 1; // routed pages, the start page included
    QStringList m_forward;
    QPointer<QObject> m_embedding;
    bool m_navigating = false;
};

} // namespace tessaron
