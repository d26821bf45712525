#pragma once

#include <memory>

namespace tessaron {

class SystemToasts;
class TrayIcon;

// The toast facility of the platform the program runs on: the desktop
// notification service on Linux, the tray icon's messages on Windows (given
// the program's tray icon), none elsewhere.
std::unique_ptr<SystemToasts> createPlatformToasts(std::shared_ptr<TrayIcon> tray = {});

} // namespace tessaron
