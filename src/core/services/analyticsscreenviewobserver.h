#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace tessaron {

class AnalyticsBackend;

// The analytics client's screen-view observer: every page that becomes
// visible is reported under its route name, or "unknown_screen". Failures are
// only printed to the console.
class AnalyticsScreenViewObserver {
public:
    explicit AnalyticsScreenViewObserver(std::shared_ptr<AnalyticsBackend> backend);

    // A page was pushed; name and type of the pushed page.
    void didPush(const std::optional<QString> &name, const QString &typeName);
    // A page was popped; name and type of the page that is visible again.
    void didPop(const std::optional<QString> &name, const QString &typeName);
    // A page was replaced; name and type of the new page.
    void didReplace(const std::optional<QString> &name, const QString &typeName);

private:
    void report(const std::optional<QString> &name);

    std::shared_ptr<AnalyticsBackend> m_backend;
};

} // namespace tessaron
