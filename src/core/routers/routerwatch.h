#pragma once

#include "core/di/providerwatch.h"
#include "core/routers/routerproviders.h"

namespace tessaron {

// QML: AppRouterWatch { id: routerWatch } gives routerWatch.value, the
// application's router.
class AppRouterWatch : public ProviderWatchOf<Router> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::Router *value READ value NOTIFY valueChanged)
public:
    explicit AppRouterWatch(QObject *parent = nullptr) : ProviderWatchOf(appRouterProvider, parent) { }
};

} // namespace tessaron
