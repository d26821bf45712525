#pragma once

#include "core/di/providerwatch.h"
#include "core/routers/routerproviders.h"

#include <QPointer>

class QQmlContext;

namespace tessaron {

// QML: AppRouterWatch { id: routerWatch } gives routerWatch.value, the router
// of the view the declaring page sits in (a workspace pane has one of its
// own), else the application's router.
class AppRouterWatch : public ProviderWatchOf<Router> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::Router *value READ value NOTIFY valueChanged)
public:
    explicit AppRouterWatch(QObject *parent = nullptr) : ProviderWatchOf(appRouterProvider, parent) { }

    Router *value() const;
    void componentComplete() override;

    // What a routed page is made in: objects made in `context`, or in a
    // context below it, push on `router`.
    static void markContext(QQmlContext &context, Router *router);
    static Router *routerOf(const QQmlContext *context);

private:
    QPointer<Router> m_scoped;
};

} // namespace tessaron
