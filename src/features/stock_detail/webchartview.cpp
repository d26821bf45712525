#include "features/stock_detail/webchartview.h"

#include "core/base/applogger.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/apiconstant.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QUrlQuery>

namespace tessaron {

namespace {

// Set by the host on the application object once it started the engine.
const char *const EngineStartedProperty = "tessaronWebEngineStarted";

// The web engine's view, made from QML so that nothing links the engine but
// the host that starts it.
const char *const WebEngineViewQml = R"qml(
import QtQuick
import QtWebEngine
WebEngineView {
    signal ended()
    signal failed(string type, string description)
    backgroundColor: "transparent"
    settings.showScrollBars: false
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadSucceededStatus)
            ended()
        else if (info.status === WebEngineView.LoadFailedStatus)
            failed(String(info.errorDomain), info.errorString)
    }
}
)qml";

class EngineWebSurface final : public WebSurface {
public:
    EngineWebSurface(QQuickItem *view, QObject *parent) : WebSurface(parent), m_view(view)
    {
        connect(m_view, SIGNAL(ended()), this, SIGNAL(loadEnded()));
        connect(m_view, SIGNAL(failed(QString, QString)), this, SIGNAL(loadFailed(QString, QString)));
    }
    void load(const QUrl &url) override
    {
        if (m_view)
            m_view->setProperty("url", url);
    }
    void runScript(const QString &script) override
    {
        if (m_view)
            QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script));
    }
    QQuickItem *item() override { return m_view; }

private:
    QPointer<QQuickItem> m_view;
};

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

WebSurfaceFactory::~WebSurfaceFactory() = default;

WebSurface *WebSurfaceFactory::create(QQuickItem *host)
{
    QQmlEngine *engine = qmlEngine(host);
    if (!webchart::engineStarted() || !engine)
        return new UnavailableWebSurface(QStringLiteral("the web engine is not running"), host);
    QQmlComponent component(engine);
    component.setData(WebEngineViewQml, QUrl(QStringLiteral("qrc:/tessaron/webchartview.qml")));
    QObject *made = component.create(qmlContext(host));
    auto *view = qobject_cast<QQuickItem *>(made);
    if (!view) {
        delete made;
        return new UnavailableWebSurface(component.errorString().trimmed(), host);
    }
    view->setParentItem(host);
    view->setParent(host);
    return new EngineWebSurface(view, host);
}

namespace webchart {

QUrl pageUrl(const QUrl &base, const QString &symbol, bool dark)
{
    QUrl url = base;
    // The symbol may come from a link: one path segment, whatever it holds.
    url.setPath(QStringLiteral("/chart/") + QString::fromLatin1(QUrl::toPercentEncoding(symbol)), QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("theme"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    url.setQuery(query);
    return url;
}

QString themeScript(bool dark)
{
    return QStringLiteral("(function () { if (typeof window.setTessaronChartTheme === 'function') "
                          "window.setTessaronChartTheme('%1'); })();")
        .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
}

QString viewportScript()
{
    return QStringLiteral("(function () { try { window.dispatchEvent(new Event('resize')); "
                          "window.dispatchEvent(new Event('orientationchange')); } catch (e) {} })();");
}

QString saveScript()
{
    return QStringLiteral("window.saveTessaronChart && window.saveTessaronChart();");
}

bool engineStarted()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && application->property(EngineStartedProperty).toBool();
}

} // namespace webchart

WebChartView::WebChartView(QQuickItem *parent) : QQuickItem(parent) { }

WebChartView::~WebChartView()
{
    // The page keeps the user's drawings when told before the view goes.
    if (m_surface)
        m_surface->runScript(webchart::saveScript());
}

void WebChartView::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    Q_EMIT symbolChanged();
}

void WebChartView::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    scheduleSync();
}

QUrl WebChartView::address() const
{
    return webchart::pageUrl(QUrl(ApiConstant::baseUrl()), m_symbol, m_dark);
}

void WebChartView::componentComplete()
{
    QQuickItem::componentComplete();
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        m_factory = container->read(webSurfaceFactoryProvider);
    if (!m_factory)
        m_factory = std::make_shared<WebSurfaceFactory>();
    m_surface = m_factory->create(this);
    if (QQuickItem *item = m_surface->item())
        item->setSize(size());
    connect(m_surface, &WebSurface::loadEnded, this, &WebChartView::stopLoading);
    connect(m_surface, &WebSurface::loadFailed, this, [this](const QString &type, const QString &description) {
        AppLogger::d(QStringLiteral("WebView error: ") + type + QLatin1Char(' ') + description);
        stopLoading();
    });
    // Loaded once; theme and size changes go as scripts.
    m_surface->load(address());
    scheduleSync();
}

void WebChartView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_surface && m_surface->item())
        m_surface->item()->setSize(newGeometry.size());
    if (newGeometry.size() != oldGeometry.size())
        scheduleSync();
}

void WebChartView::scheduleSync()
{
    // After the layout settles, like a frame's end: one sync for a burst of changes.
    if (m_syncQueued || !isComponentComplete())
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(this, &WebChartView::sync, Qt::QueuedConnection);
}

void WebChartView::sync()
{
    m_syncQueued = false;
    if (!m_surface)
        return;
    const QSizeF now = size();
    if (!m_sentSize || *m_sentSize != now) {
        m_sentSize = now;
        m_surface->runScript(webchart::viewportScript());
    }
    if (!m_sentDark || *m_sentDark != m_dark) {
        m_sentDark = m_dark;
        m_surface->runScript(webchart::themeScript(m_dark));
    }
}

void WebChartView::stopLoading()
{
    if (!m_loading)
        return;
    m_loading = false;
    Q_EMIT loadingChanged();
}

} // namespace tessaron

#include "moc_webchartview.cpp"
