/*
 * Builds the chart page's address and scripts, and drives the web surface that shows it.
 * componentComplete creates the surface and loads the address; from then on dark and size changes
 * meet in scheduleSync, which queues a single sync. sync compares both values with the last ones
 * sent and runs a script only for a difference. Before completion there is no surface, so the
 * setters just store their values.
 */
#include "features/stock_detail/webchartview.h"

#include "core/base/applogger.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/apiconstant.h"

#include <QMetaObject>
#include <QQmlEngine>
#include <QUrlQuery>

namespace tessaron {

namespace webchart {

// Path and query of the base are both replaced. The symbol "A/B" gives "/chart/A%2FB";
// TolerantMode keeps that escape, while setPath's default mode would encode its percent sign
// again.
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

// The && makes this a no-op on a page that has no such function, for example one that never
// finished loading.
QString saveScript()
{
    return QStringLiteral("window.saveTessaronChart && window.saveTessaronChart();");
}

} // namespace webchart

WebChartView::WebChartView(QQuickItem *parent) : QQuickItem(parent) { }

WebChartView::~WebChartView()
{
    // The page keeps the user's drawings when told before the view goes.
    if (m_surface)
        m_surface->runScript(webchart::saveScript());
}

// The page loads once, on completion, so a later symbol changes address() but not the page on
// show.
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
    m_surface = m_factory->create(this, {});
    // Geometry may have been set before the surface existed, so the current size is handed over
    // here.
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
    // Cleared before any script runs, so that a change arriving from here on can queue another
    // pass.
    m_syncQueued = false;
    if (!m_surface)
        return;
    const QSizeF now = size();
    // An empty m_sentSize or m_sentDark means nothing was sent yet, so the first pass sends both.
    if (!m_sentSize || *m_sentSize != now) {
        m_sentSize = now;
        m_surface->runScript(webchart::viewportScript());
    }
    if (!m_sentDark || *m_sentDark != m_dark) {
        m_sentDark = m_dark;
        m_surface->runScript(webchart::themeScript(m_dark));
    }
}

// The first end or failure lifts the cover; later ones are ignored, as loading never becomes true
// again.
void WebChartView::stopLoading()
{
    if (!m_loading)
        return;
    m_loading = false;
    Q_EMIT loadingChanged();
}

} // namespace tessaron

#include "moc_webchartview.cpp"
