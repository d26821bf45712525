#pragma once

#include "core/di/providercontainer.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace tessaron {

// The one view of a web page the app needs: load an address, follow its
// progress, history and the main page's HTTP status, go back, reload, run a
// script without waiting for it or for its result. The app's surface is the web engine's;
// tests use a recording one and never start a browser engine. No page ever
// gets an object of the app to call, and a bad certificate always ends the
// load.
class WebSurface : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a web view")
public:
    using QObject::QObject;
    ~WebSurface() override;

    virtual void load(const QUrl &url) = 0;
    // Fire and forget; a failing script fails alone.
    virtual void runScript(const QString &script) = 0;
    // Runs a script in the page and answers, later and once, with
    // `scriptAnswered(token, result)`: its value (text, number, flag, list or
    // map), or none when it failed or gave nothing. A surface without a page
    // answers none.
    virtual void evaluate(int token, const QString &script);
    virtual void goBack() { }
    virtual void reload() { }
    // What shows the page, sized by the view (none for a surface without one).
    virtual QQuickItem *item() { return nullptr; }

Q_SIGNALS:
    void loadStarted();
    void loadEnded();
    void loadFailed(const QString &type, const QString &description);
    // 0 to 100.
    void progressChanged(int percent);
    void canGoBackChanged(bool canGoBack);
    // The main page's HTTP status, once it is known.
    void httpStatusChanged(int status);
    void scriptAnswered(int token, const QVariant &result);
};

struct WebSurfaceOptions {
    // Appended, after a blank, to the engine's own user agent; empty keeps it.
    QString userAgentSuffix;
};

class WebSurfaceFactory {
public:
    virtual ~WebSurfaceFactory();
    // A surface owned by `host`, shown inside it.
    virtual WebSurface *create(QQuickItem *host, const WebSurfaceOptions &options);
};

// The web engine, or, when the host did not start it (tests, a build
// without it), a surface whose every load fails as "unavailable".
inline const Provider<WebSurfaceFactory> webSurfaceFactoryProvider {"webSurfaceFactoryProvider",
    [](Ref &) { return std::make_shared<WebSurfaceFactory>(); }, ProviderLifetime::KeepAlive};

namespace webview {

// Only http and https addresses are ever loaded: anything else (files, app
// schemes, scripts) could reach what a web page must not.
bool isWebAddress(const QUrl &url);
bool isWebAddress(const QString &text);
// The most of the pages it loaded that a view's profile keeps (in memory, as
// every profile is off the record). Left to the engine, that cache grows to 2 %
// of the machine's memory, up to 50 MB, inside this process.
inline constexpr int HttpCacheBytes = 8 * 1024 * 1024;

// Whether the host started the web engine (it marks the application object
// "tessaronWebEngineStarted"); tests never do.
bool engineStarted();

} // namespace webview

} // namespace tessaron
