#include "core/services/urllauncher.h"

#include <QDesktopServices>

namespace tessaron {

bool DesktopUrlLauncher::openUrl(const QUrl &url, LaunchMode)
{
    // The desktop has one way to open an address: its registered handler.
    return QDesktopServices::openUrl(url);
}

} // namespace tessaron
