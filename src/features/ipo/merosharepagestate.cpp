#include "features/ipo/merosharepagestate.h"

#include "core/base/applogger.h"
#include "kits/web/websurface.h"

namespace tessaron {

MeroSharePageState::MeroSharePageState(QObject *parent) : QObject(parent) { }

WebSurface *MeroSharePageState::surface() const
{
    return m_surface.data();
}

void MeroSharePageState::setSurface(WebSurface *surface)
{
    if (m_surface == surface)
        return;
    if (m_surface)
        disconnect(m_surface, nullptr, this, nullptr);
    m_surface = surface;
    if (surface) {
        // The surface tells the main page's events only; sub-resources never reach here.
        connect(surface, &WebSurface::loadStarted, this, [this] { onLoadStarted(m_address); });
        connect(surface, &WebSurface::loadEnded, this, [this] { onLoadFinished(m_address); });
        connect(surface, &WebSurface::loadFailed, this,
            [this](const QString &, const QString &description) { onLoadError(description); });
        connect(surface, &WebSurface::httpStatusChanged, this, [this](int status) { onHttpStatus(status); });
    }
    Q_EMIT surfaceChanged();
}

void MeroSharePageState::retry()
{
    if (m_surface)
        m_surface->reload();
}

void MeroSharePageState::onLoadStarted(const QString &address)
{
    AppLogger::d(QStringLiteral("Loading started: ") + address);
    m_loading = true;
    m_error.clear();
    Q_EMIT changed();
}

void MeroSharePageState::onLoadFinished(const QString &address)
{
    AppLogger::d(QStringLiteral("Loading finished: ") + address);
    m_loading = false;
    Q_EMIT changed();
}

void MeroSharePageState::onLoadError(const QString &description)
{
    AppLogger::d(QStringLiteral("WebView Error: ") + description);
    m_loading = false;
    // A reply error said more already; keep its text.
    if (m_error.isEmpty())
        m_error = QString::fromLatin1(ConnectionError);
    Q_EMIT changed();
}

void MeroSharePageState::onHttpStatus(int status)
{
    if (status < 400)
        return;
    AppLogger::d(QStringLiteral("HTTP Error: ") + QString::number(status));
    m_loading = false;
    m_error = QString::fromLatin1(ReplyError);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_merosharepagestate.cpp"
