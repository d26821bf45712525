#pragma once

#include <QString>

#include <optional>

namespace tessaron {

class AnalyticsService;

// Reports "page_browsed" for the page a user lands on by going back or by a
// replacement; pushes are not reported. The screen name is the route's name
// when it is not empty, else the route's type name.
class AppAnalyticsObserver {
public:
    explicit AppAnalyticsObserver(AnalyticsService &analytics) : m_analytics(analytics) { }

    void didPush(const std::optional<QString> &name, const QString &typeName);
    // Name and type of the page that is visible again.
    void didPop(const std::optional<QString> &name, const QString &typeName);
    // Name and type of the new page.
    void didReplace(const std::optional<QString> &name, const QString &typeName);

private:
    void report(const std::optional<QString> &name, const QString &typeName);

    AnalyticsService &m_analytics;
};

} // namespace tessaron
