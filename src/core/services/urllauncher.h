#pragma once

#include <QUrl>

namespace tessaron {

enum class LaunchMode { platformDefault, externalApplication };

// Opens addresses outside the application.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // True when the address was handed to an application; may throw.
    virtual bool openUrl(const QUrl &url, LaunchMode mode) = 0;
};

// The desktop's handler for each address (browser, mail, telephony).
class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl &url, LaunchMode mode) override;
};

} // namespace tessaron
