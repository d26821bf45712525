#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaron {

class Router;

// What the home frame needs: navigation for its bar and button, and the
// once-per-frame request to load the signed-in user.
class DashboardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the controller comes from DashboardControllerWatch")
    Q_PROPERTY(bool homeMounted READ homeMounted NOTIFY homeMountedChanged)
    Q_PROPERTY(QUrl homePageUrl READ homePageUrl CONSTANT)
public:
    struct Hooks {
        std::function<QString()> portfolioPath;
        std::function<void()> ensureCurrentUserLoaded;
        std::function<QUrl()> homePageUrl;
    };

    DashboardController(Router &router, Hooks hooks, QObject *parent = nullptr);

    // Read by the desktop shell: its start-up cover stays until the home frame shows.
    bool homeMounted() const { return m_homeMounted; }
    // The home page that forms the frame's body.
    QUrl homePageUrl() const { return m_hooks.homePageUrl ? m_hooks.homePageUrl() : QUrl(); }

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
    Hooks m_hooks;
    bool m_homeMounted = false;
    bool m_userLoadRequested = false;
};

} // namespace tessaron
