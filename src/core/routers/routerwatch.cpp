#include "core/routers/routerwatch.h"

#include "core/routers/router.h"

#include <QQmlContext>
#include <QtQml/qqml.h>

namespace tessaron {

namespace {
// A dynamic property of the context object itself, not a context property:
// QML's name lookups never see it.
constexpr const char *kRouterKey = "_tessaronRouter";
} // namespace

Router *AppRouterWatch::value() const
{
    if (m_scoped)
        return m_scoped.data();
    return ProviderWatchOf::value();
}

void AppRouterWatch::componentComplete()
{
    m_scoped = routerOf(qmlContext(this));
    ProviderWatchOf::componentComplete();
    if (m_scoped)
        Q_EMIT valueChanged(); // bindings read it before the watch was complete
}

void AppRouterWatch::markContext(QQmlContext &context, Router *router)
{
    context.setProperty(kRouterKey, QVariant::fromValue(static_cast<QObject *>(router)));
}

Router *AppRouterWatch::routerOf(const QQmlContext *context)
{
    for (; context; context = context->parentContext()) {
        if (auto *router = qobject_cast<Router *>(context->property(kRouterKey).value<QObject *>()))
            return router;
    }
    return nullptr;
}

} // namespace tessaron

#include "moc_routerwatch.cpp"
