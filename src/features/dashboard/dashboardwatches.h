#pragma once

#include "core/di/providerwatch.h"
#include "features/dashboard/dashboardproviders.h"

namespace tessaron {

// QML: DashboardControllerWatch { id: controller } gives controller.value.
class DashboardControllerWatch : public ProviderWatchOf<DashboardController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DashboardController *value READ value NOTIFY valueChanged)
public:
    explicit DashboardControllerWatch(QObject *parent = nullptr) : ProviderWatchOf(dashboardControllerProvider, parent)
    {
    }
};

} // namespace tessaron
