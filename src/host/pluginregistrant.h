#pragma once

#include <QString>

#include <span>

namespace tessaron {

class EngineHost;

// What a plug-in gets from the engine when it registers: its name and the
// engine (messenger, view) it serves.
struct PluginRegistrar {
    QString name;
    EngineHost *engine = nullptr;
};

struct PluginRegistration {
    const char *name;
    void (*registerWith)(PluginRegistrar &registrar);
};

// The plug-ins in their fixed registration order.
std::span<const PluginRegistration> PluginRegistrations();

} // namespace tessaron
