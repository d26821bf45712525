#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class WebSurface;

// The MeroShare page's state over its web view's events: the spinner while a
// page loads, one of two error texts when the main page fails, and Retry.
class MeroSharePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::WebSurface *surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // What the console lines name.
    Q_PROPERTY(QString address MEMBER m_address)
public:
    static constexpr auto ConnectionError
        = "We couldn't open MeroShare right now. Please check your internet and try again.";
    static constexpr auto ReplyError = "MeroShare is not responding right now. Please try again in a moment.";

    explicit MeroSharePageState(QObject *parent = nullptr);

    WebSurface *surface() const;
    // The web view reports that it was made.
    void setSurface(WebSurface *surface);
    bool loading() const { return m_loading; }
    const QString &errorText() const { return m_error; }

    // Reloads through the web view once there is one; before, nothing.
    Q_INVOKABLE void retry();

    Q_INVOKABLE void onLoadStarted(const QString &address);
    Q_INVOKABLE void onLoadFinished(const QString &address);
    Q_INVOKABLE void onLoadError(const QString &description);
    Q_INVOKABLE void onHttpStatus(int status);

Q_SIGNALS:
    void surfaceChanged();
    void changed();

private:
    QPointer<WebSurface> m_surface;
    bool m_loading = true;
    QString m_error;
    QString m_address;
};

} // namespace tessaron
