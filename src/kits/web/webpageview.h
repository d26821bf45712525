#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class WebSurface;
class WebSurfaceFactory;

// A web page filling the item: loads `url` once made and again when it
// changes, but only an http(s) address (anything else is `refused` and never
// reaches the engine); tells its progress, whether it loads, whether it can
// go back and the main page's HTTP status (0 until known).
class WebPageView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // Set before the view is complete; later changes are not applied.
    Q_PROPERTY(QString userAgentSuffix READ userAgentSuffix WRITE setUserAgentSuffix NOTIFY userAgentSuffixChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY stateChanged)
    Q_PROPERTY(int httpStatus READ httpStatus NOTIFY stateChanged)
    Q_PROPERTY(tessaron::WebSurface *surface READ surface NOTIFY surfaceChanged)
public:
    explicit WebPageView(QQuickItem *parent = nullptr);
    ~WebPageView() override;

    const QString &url() const { return m_url; }
    void setUrl(const QString &url);
    const QString &userAgentSuffix() const { return m_userAgentSuffix; }
    void setUserAgentSuffix(const QString &suffix);
    double progress() const { return m_progress; }
    bool loading() const { return m_loading; }
    bool canGoBack() const { return m_canGoBack; }
    int httpStatus() const { return m_httpStatus; }
    WebSurface *surface() const { return m_surface; }

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void urlChanged();
    void userAgentSuffixChanged();
    void stateChanged();
    void surfaceChanged();
    void refused(const QString &url);
    void failed(const QString &type, const QString &description);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void start();
    void setState(double progress, bool loading);

    QString m_url;
    QString m_userAgentSuffix;
    double m_progress = 0;
    bool m_loading = false;
    bool m_canGoBack = false;
    int m_httpStatus = 0;
    QPointer<WebSurface> m_surface;
    std::shared_ptr<WebSurfaceFactory> m_factory;
};

} // namespace tessaron
