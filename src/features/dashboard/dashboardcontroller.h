#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class BoxStore;
class PageRegistry;
class Router;

// What the home frame needs: navigation for its bar and button, and whether
// it is on screen.
class DashboardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the controller comes from DashboardControllerWatch")
    Q_PROPERTY(bool homeMounted READ homeMounted NOTIFY homeMountedChanged)
    Q_PROPERTY(QUrl homePageUrl READ homePageUrl CONSTANT)
public:
    // store: where the chosen portfolio style is kept; pages: where the home
    // page's component is found.
    DashboardController(Router &router, BoxStore &store, PageRegistry &pages, QObject *parent = nullptr);

    // Read by the desktop shell: its start-up cover stays until the home frame
    // shows. Counted: going home from home builds the new frame before the old
    // one leaves.
    bool homeMounted() const { return m_frames > 0; }
    // The home page that forms the frame's body.
    QUrl homePageUrl() const;

    Q_INVOKABLE void frameShown();
    Q_INVOKABLE void frameHidden();
    Q_INVOKABLE void openPortfolio();
    Q_INVOKABLE void openWatchlist();
    Q_INVOKABLE void openServices();
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void openLiveSector();

Q_SIGNALS:
    void homeMountedChanged();

private:
    void push(const QString &location);

    QPointer<Router> m_router;
    BoxStore &m_store;
    PageRegistry &m_pages;
    int m_frames = 0;
};

} // namespace tessaron
