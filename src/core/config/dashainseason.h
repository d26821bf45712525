#pragma once

#include "core/state/statenotifier.h"

namespace tessaron {

class RemoteConfigService;

// The festive-season switch, known once remote configuration is ready;
// loading until then. Off while loading or failed.
class DashainSeason : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a notifier comes from its watch")
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY stateChanged)
public:
    explicit DashainSeason(RemoteConfigService &service, QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }

protected:
    QCoro::Task<> load() override;

private:
    RemoteConfigService &m_service;
    LatestCall m_call;
    bool m_enabled = false;
};

} // namespace tessaron
