#include "kits/web/websurface.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

namespace tessaron {

namespace {

// Set by the host on the application object once it prepared the engine.
const char *const EngineStartedProperty = "tessaronWebEngineStarted";

// The web engine's view, made from QML so that nothing links the engine: its
// QML module loads it with the first view. A certificate error is always rejected, a main
// frame navigation to anything but http(s) is refused, and no web channel is
// set, so no page reaches the app.
const char *const WebEngineViewQml = R"qml(
import QtQuick
import QtWebEngine
WebEngineView {
    id: view
    signal started()
    signal ended()
    signal failed(string type, string description)
    signal progress(int percent)
    // Not "history" or "status": the engine's view has members of those names.
    signal backChanged(bool canGoBack)
    signal statusSeen(int code)
    signal evaluated(int token, var result)
    function evaluate(token, script) {
        runJavaScript(script, result => evaluated(token, result))
    }
    property string agentSuffix: ""
    property int cacheBytes: 0
    // Before the first load; the engine starts the profile's cache afresh on a change.
    Component.onCompleted: {
        if (cacheBytes > 0 && profile.httpCacheMaximumSize !== cacheBytes)
            profile.httpCacheMaximumSize = cacheBytes
    }
    backgroundColor: "transparent"
    settings.showScrollBars: false
    settings.playbackRequiresUserGesture: true
    onCertificateError: error => error.rejectCertificate()
    onNavigationRequested: request => {
        const scheme = String(request.url).split(":")[0].toLowerCase()
        if (request.isMainFrame && scheme !== "http" && scheme !== "https")
            request.reject()
    }
    onLoadProgressChanged: progress(loadProgress)
    onCanGoBackChanged: backChanged(canGoBack)
    onUrlChanged: backChanged(canGoBack)
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadStartedStatus) {
            started()
        } else if (info.status === WebEngineView.LoadSucceededStatus) {
            statusSeen(200)
            ended()
        } else if (info.status === WebEngineView.LoadFailedStatus) {
            if (info.errorDomain === WebEngineLoadingInfo.HttpStatusCodeDomain)
                statusSeen(info.errorCode)
            failed(String(info.errorDomain), info.errorString)
        }
        backChanged(canGoBack)
    }
}
)qml";

// A view of its own profile when the user agent changes, so that the other
// views keep theirs (and their stored pages).
const char *const WebEngineProfileQml = R"qml(
import QtQml
import QtWebEngine
WebEngineProfile {
    property string suffix: ""
    offTheRecord: true
    Component.onCompleted: httpUserAgent = httpUserAgent + " " + suffix
}
)qml";

class EngineWebSurface final : public WebSurface {
public:
    EngineWebSurface(QQuickItem *view, QObject *parent) : WebSurface(parent), m_view(view)
    {
        connect(m_view, SIGNAL(started()), this, SIGNAL(loadStarted()));
        connect(m_view, SIGNAL(ended()), this, SIGNAL(loadEnded()));
        connect(m_view, SIGNAL(failed(QString, QString)), this, SIGNAL(loadFailed(QString, QString)));
        connect(m_view, SIGNAL(progress(int)), this, SIGNAL(progressChanged(int)));
        connect(m_view, SIGNAL(backChanged(bool)), this, SIGNAL(canGoBackChanged(bool)));
        connect(m_view, SIGNAL(statusSeen(int)), this, SIGNAL(httpStatusChanged(int)));
        connect(m_view, SIGNAL(evaluated(int, QVariant)), this, SIGNAL(scriptAnswered(int, QVariant)));
    }
    void load(const QUrl &url) override
    {
        if (m_view && webview::isWebAddress(url))
            m_view->setProperty("url", url);
    }
    void runScript(const QString &script) override
    {
        if (m_view)
            QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script));
    }
    void evaluate(int token, const QString &script) override
    {
        if (m_view)
            QMetaObject::invokeMethod(m_view, "evaluate", Q_ARG(QVariant, token), Q_ARG(QVariant, script));
        else
            WebSurface::evaluate(token, script);
    }
    void goBack() override
    {
        if (m_view)
            QMetaObject::invokeMethod(m_view, "goBack");
    }
    void reload() override
    {
        if (m_view)
            QMetaObject::invokeMethod(m_view, "reload");
    }
    QQuickItem *item() override { return m_view; }

private:
    QPointer<QQuickItem> m_view;
};

// The component's object with its first properties, or null. Not
// createWithInitialProperties: in this Qt it crashes when the creation fails,
// and an engine's view can fail to be made.
QObject *made(QQmlComponent &component, const QVariantMap &initial, QQuickItem *host)
{
    if (!component.isReady())
        return nullptr;
    QObject *object = component.beginCreate(qmlContext(host));
    if (!object)
        return nullptr;
    component.setInitialProperties(object, initial);
    component.completeCreate();
    return object;
}

// Every load fails at once: the engine was not started, or cannot be made.
class UnavailableWebSurface final : public WebSurface {
public:
    UnavailableWebSurface(QString reason, QObject *parent) : WebSurface(parent), m_reason(std::move(reason)) { }
    void load(const QUrl &) override
    {
        QTimer::singleShot(0, this, [this] { Q_EMIT loadFailed(QStringLiteral("unavailable"), m_reason); });
    }
    void runScript(const QString &) override { }

private:
    QString m_reason;
};

} // namespace

WebSurface::~WebSurface() = default;

void WebSurface::evaluate(int token, const QString &)
{
    QTimer::singleShot(0, this, [this, token] { Q_EMIT scriptAnswered(token, QVariant()); });
}

WebSurfaceFactory::~WebSurfaceFactory() = default;

WebSurface *WebSurfaceFactory::create(QQuickItem *host, const WebSurfaceOptions &options)
{
    QQmlEngine *engine = qmlEngine(host);
    if (!webview::engineStarted() || !engine)
        return new UnavailableWebSurface(QStringLiteral("the web engine is not running"), host);
    QQmlComponent component(engine);
    component.setData(WebEngineViewQml, QUrl(QStringLiteral("qrc:/tessaron/webview.qml")));
    QVariantMap initial {{QStringLiteral("cacheBytes"), webview::HttpCacheBytes}};
    if (!options.userAgentSuffix.isEmpty()) {
        QQmlComponent profileComponent(engine);
        profileComponent.setData(WebEngineProfileQml, QUrl(QStringLiteral("qrc:/tessaron/webprofile.qml")));
        QObject *profile = made(profileComponent, {{QStringLiteral("suffix"), options.userAgentSuffix}}, host);
        if (profile) {
            profile->setParent(host);
            initial.insert(QStringLiteral("profile"), QVariant::fromValue(profile));
        }
    }
    QObject *object = made(component, initial, host);
    auto *view = qobject_cast<QQuickItem *>(object);
    if (!view) {
        delete object;
        return new UnavailableWebSurface(component.errorString().trimmed(), host);
    }
    view->setParentItem(host);
    view->setParent(host);
    return new EngineWebSurface(view, host);
}

namespace webview {

bool isWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isWebAddress(const QString &text)
{
    return isWebAddress(QUrl(text.trimmed(), QUrl::StrictMode));
}

// "Started" by the host means prepared: the engine itself loads with the first view.
bool engineStarted()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && application->property(EngineStartedProperty).toBool();
}

} // namespace webview

} // namespace tessaron

#include "moc_websurface.cpp"
