#pragma once

#include <QObject>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class RemoteConfigService;

// The festive-season switch, known once remote configuration is ready;
// loading until then (readers treat loading as off).
class DashainSeason : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY changed)
public:
    explicit DashainSeason(std::shared_ptr<RemoteConfigService> service, QObject *parent = nullptr);

    bool isLoading() const { return m_loading; }
    // False while loading.
    bool isEnabled() const { return m_enabled; }
    // The switch, after the service is ready.
    QCoro::Task<bool> value();

Q_SIGNALS:
    void changed();

private:
    void settle();

    std::shared_ptr<RemoteConfigService> m_service;
    bool m_loading = true;
    bool m_enabled = false;
};

} // namespace tessaron
