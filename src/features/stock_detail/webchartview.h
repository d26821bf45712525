#pragma once

#include "kits/web/websurface.h"

#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tessaron {

namespace webchart {

// base + "/chart/" + the symbol as one path segment + "?theme=dark|light".
QUrl pageUrl(const QUrl &base, const QString &symbol, bool dark);
// Calls the page's setTessaronChartTheme('dark'|'light') when it has one.
QString themeScript(bool dark);
// "resize" then "orientationchange" on the page's window, failures ignored.
QString viewportScript();
QString saveScript();

} // namespace webchart

// The full-size web chart of one symbol: loads the page once, with a cover
// until the first load ends or fails; after every layout tells the page a
// new viewport size and a new theme, as scripts, never by reloading; asks the
// page to save its chart when it goes.
class WebChartView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QUrl address READ address NOTIFY symbolChanged)
    Q_PROPERTY(tessaron::WebSurface *surface READ surface CONSTANT)
public:
    explicit WebChartView(QQuickItem *parent = nullptr);
    ~WebChartView() override;

    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool loading() const { return m_loading; }
    QUrl address() const;
    WebSurface *surface() const { return m_surface; }

Q_SIGNALS:
    void symbolChanged();
    void darkChanged();
    void loadingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void scheduleSync();
    void sync();
    void stopLoading();

    QString m_symbol;
    bool m_dark = false;
    bool m_loading = true;
    bool m_syncQueued = false;
    QPointer<WebSurface> m_surface;
    std::shared_ptr<WebSurfaceFactory> m_factory;
    std::optional<QSizeF> m_sentSize;
    std::optional<bool> m_sentDark;
};

} // namespace tessaron
