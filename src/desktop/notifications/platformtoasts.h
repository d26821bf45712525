#pragma once

#include <memory>

namespace tessaron {

class SystemToasts;

// The toast facility of the platform the program runs on: the desktop
// notification service on Linux, tray balloons on Windows, none elsewhere.
std::unique_ptr<SystemToasts> createPlatformToasts();

} // namespace tessaron
