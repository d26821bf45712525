/*
 * Passes pops and replacements on to the analytics service as browsed pages. The service owns this
 * observer and is held by reference, so the observer must not be used after it.
 */
#include "core/services/appanalyticsobserver.h"

#include "core/services/analyticsservice.h"

namespace tessaron {

void AppAnalyticsObserver::didPush(const std::optional<QString> &, const QString &) { }

void AppAnalyticsObserver::didPop(const std::optional<QString> &name, const QString &typeName)
{
    report(name, typeName);
}

void AppAnalyticsObserver::didReplace(const std::optional<QString> &name, const QString &typeName)
{
    report(name, typeName);
}

void AppAnalyticsObserver::report(const std::optional<QString> &name, const QString &typeName)
{
    // The type name replaces an empty name only as the screen name.
    const QString screen = name && !name->isEmpty() ? *name : typeName;
    // Never raises; the task finishes on its own.
    auto task = m_analytics.logPageBrowsed(name, screen);
    Q_UNUSED(task);
}

} // namespace tessaron
