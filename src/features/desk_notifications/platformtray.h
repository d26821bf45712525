#pragma once

#include <memory>

namespace tessaron {

class TrayIcon;

// The system tray icon, or one that does nothing when the system has no
// tray (or the program runs without widgets, which the tray menu needs).
std::unique_ptr<TrayIcon> createPlatformTray();

} // namespace tessaron
