#include "host/pluginregistrant.h"

#include <array>

namespace tessaron {

namespace {

// On this platform the plug-ins' work (links, cloud clients, web view, secure
// storage, sharing, tray, URL opening) is done inside the application module
// over Qt; the host keeps only their names and order for the engine.
void registerInApplicationModule(PluginRegistrar &) { }

constexpr std::array<PluginRegistration, 12> Registrations {{
    {"AppLinksPlugin", registerInApplicationModule},
    {"CloudFirestorePlugin", registerInApplicationModule},
    {"FirebaseAuthPlugin", registerInApplicationModule},
    {"FirebaseCorePlugin", registerInApplicationModule},
    {"FirebaseRemoteConfigPlugin", registerInApplicationModule},
    {"FirebaseStoragePlugin", registerInApplicationModule},
    {"WebViewPlugin", registerInApplicationModule},
    {"SecureStoragePlugin", registerInApplicationModule},
    {"PermissionsPlugin", registerInApplicationModule},
    {"SharePlugin", registerInApplicationModule},
    {"TrayPlugin", registerInApplicationModule},
    {"UrlLauncherPlugin", registerInApplicationModule},
}};

} // namespace

std::span<const PluginRegistration> PluginRegistrations()
{
    return Registrations;
}

} // namespace tessaron
