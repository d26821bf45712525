#pragma once

#include "core/di/providercontainer.h"
#include "core/ui/shakedetector.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class Clock;

// Who turns a shake into a report: the feedback feature, once installed.
// This default does nothing.
class ShakeReportSink {
public:
    virtual ~ShakeReportSink() = default;
    // The item whose picture a report takes.
    virtual void shaken(QQuickItem *boundary) { Q_UNUSED(boundary); }
};

inline const Provider<ShakeReportSink> shakeReportSinkProvider {
    "shakeReportSinkProvider", [](Ref &) { return std::make_shared<ShakeReportSink>(); }, ProviderLifetime::KeepAlive};
// No accelerometer here: none by default.
inline const Provider<AccelerometerSource> accelerometerSourceProvider {"accelerometerSourceProvider",
    [](Ref &) { return std::shared_ptr<AccelerometerSource>(); }, ProviderLifetime::KeepAlive};

// The shake detection of the page host. The detector runs only while the
// setting is on and the program is in the foreground; on this platform
// nothing turns the setting on and the host follows no lifecycle, so it
// never starts.
class ShakeReporter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *boundary READ boundary WRITE setBoundary NOTIFY boundaryChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY stateChanged)
    Q_PROPERTY(bool detecting READ detecting NOTIFY stateChanged)
public:
    explicit ShakeReporter(QObject *parent = nullptr);
    ~ShakeReporter() override;

    QQuickItem *boundary() const { return m_boundary; }
    void setBoundary(QQuickItem *boundary);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool detecting() const { return m_detector && m_detector->running(); }

    // What a detected shake does.
    Q_INVOKABLE void reportShake();

Q_SIGNALS:
    void boundaryChanged();
    void stateChanged();

private:
    void syncDetector();
    ProviderContainer *container() const;

    QPointer<QQuickItem> m_boundary;
    bool m_enabled = false;
    bool m_active = true;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<ShakeDetector> m_detector;
};

} // namespace tessaron
