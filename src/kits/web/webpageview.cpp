/*
 * Drives a WebSurface from the item's url and mirrors the surface's signals into properties.
 * Loading begins at componentComplete, which obtains the factory; after that each url change calls
 * start() again. The surface is made at the first accepted address and reused for later ones.
 * Progress, loading, back and status changes share the one stateChanged signal.
 */
#include "kits/web/webpageview.h"

#include "core/base/applogger.h"
#include "core/di/providerwatch.h"
#include "kits/web/websurface.h"

#include <QQmlEngine>

namespace tessaron {

WebPageView::WebPageView(QQuickItem *parent) : QQuickItem(parent) { }

WebPageView::~WebPageView() = default;

void WebPageView::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
    // Before completion the url is only stored, because start() needs m_factory, which
    // componentComplete sets.
    if (isComponentComplete())
        start();
}

void WebPageView::setUserAgentSuffix(const QString &suffix)
{
    if (suffix == m_userAgentSuffix)
        return;
    // Read only when start() creates the surface, so a later value changes the property but not
    // the surface.
    m_userAgentSuffix = suffix;
    Q_EMIT userAgentSuffixChanged();
}

void WebPageView::goBack()
{
    if (m_surface && m_canGoBack)
        m_surface->goBack();
}

void WebPageView::reload()
{
    // Progress and loading are not touched here; they follow from the signals the surface sends.
    if (m_surface)
        m_surface->reload();
}

void WebPageView::componentComplete()
{
    QQuickItem::componentComplete();
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        m_factory = container->read(webSurfaceFactoryProvider);
    // Without a container, or with an empty provider value, the plain WebSurfaceFactory is used,
    // so start() can rely on a factory.
    if (!m_factory)
        m_factory = std::make_shared<WebSurfaceFactory>();
    start();
}

void WebPageView::start()
{
    if (!webview::isWebAddress(m_url)) {
        setState(0, false);
        Q_EMIT refused(m_url);
        return;
    }
    if (!m_surface) {
        m_surface = m_factory->create(this, WebSurfaceOptions {m_userAgentSuffix});
        // The view may have got its size before the surface existed, so geometryChange alone would
        // miss it.
        if (QQuickItem *item = m_surface->item())
            item->setSize(size());
        connect(m_surface, &WebSurface::loadStarted, this, [this] { setState(0, true); });
        // Percent becomes a fraction within 0 to 1: 45 gives 0.45, 120 gives 1. The loading flag
        // is left to the other signals.
        connect(m_surface, &WebSurface::progressChanged, this,
            [this](int percent) { setState(qBound(0, percent, 100) / 100.0, m_loading); });
        connect(m_surface, &WebSurface::loadEnded, this, [this] { setState(m_progress, false); });
        connect(m_surface, &WebSurface::loadFailed, this, [this](const QString &type, const QString &description) {
            AppLogger::d(QStringLiteral("WebView error: ") + type + QLatin1Char(' ') + description);
            // State changes before failed goes out, so its handlers already read loading as false;
            // progress stays where it stopped.
            setState(m_progress, false);
            Q_EMIT failed(type, description);
        });
        connect(m_surface, &WebSurface::canGoBackChanged, this, [this](bool canGoBack) {
            if (canGoBack == m_canGoBack)
                return;
            m_canGoBack = canGoBack;
            Q_EMIT stateChanged();
        });
        connect(m_surface, &WebSurface::httpStatusChanged, this, [this](int status) {
            if (status == m_httpStatus)
                return;
            m_httpStatus = status;
            Q_EMIT stateChanged();
        });
        Q_EMIT surfaceChanged();
    }
    // Reset before load() so that signals sent during that call are not overwritten, and the
    // previous page's status does not linger. Loading is true already before the surface reports
    // its start.
    m_httpStatus = 0;
    m_progress = 0;
    m_loading = true;
    Q_EMIT stateChanged();
    m_surface->load(QUrl(m_url.trimmed()));
}

void WebPageView::setState(double progress, bool loading)
{
    if (progress == m_progress && loading == m_loading)
        return;
    m_progress = progress;
    m_loading = loading;
    Q_EMIT stateChanged();
}

void WebPageView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A surface may have no item to size.
    if (m_surface && m_surface->item())
        m_surface->item()->setSize(newGeometry.size());
}

} // namespace tessaron

#include "moc_webpageview.cpp"
